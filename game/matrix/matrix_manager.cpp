/*
 * Builds the promotion panel and handles its clicks. The manager keeps one panel open at a time
 * and adds an icon for each row; the panel passes a click to the chosen icon, which makes its
 * detail view on the first selection and shows the same view later. The views are listed in the
 * panel, which is how one icon hides those of the others. The promotion rows live as long as the
 * manager: its creation reads them and its destruction clears them.
 */
#include "game/matrix/matrix_manager.h"

#include "engine/assets/layout.h"
#include "engine/host/open_url.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/required.h"
#include "game/matrix/const_center.h"
#include "game/matrix/matrix_assets.h"

namespace Dress_Matrix {

// The data is moved into row first, so the body must read row and not data.
IconITem::IconITem(eng::Node& iconObject, ItemData data, MatrixPanel& panel) : row(std::move(data)), panel_(&panel) {
  CenterContent = &orl::RequireChild(panel.node(), MatrixPanel::kCenter, ConstCenter::Path_MatrixPanel);
  auto& image = orl::RequireComponent<eng::Image>(iconObject, "icon", ConstCenter::Path_IconItem);
  image.sprite = AssetManager::Instance().GetSpriteFromAB(ConstCenter::Path_matrix_icon, row.rotate_Game);
  image.SetEnabled(image.sprite != nullptr);  // a missing icon leaves the image empty
  icon = &image;
  iconbg = &orl::RequireComponent<eng::Image>(iconObject, "iconbg", ConstCenter::Path_IconItem);
}

// Only the highlight goes; the detail view stays until an OnClick hides the views.
void IconITem::OnCancel() {
  if (iconbg) iconbg->SetEnabled(false);
}

void IconITem::OnClick() {
  if (!panel_) return;
  if (iconbg) iconbg->SetEnabled(true);
  // All views are hidden first, this icon's own included, so just the chosen one is active
  // afterwards.
  for (auto& other : panel_->views)
    if (other) other->SetActive(false);
  if (view) {
    view->SetActive(true);
    return;
  }
  MakeView();
}

void IconITem::MakeView() {
  if (!CenterContent) return;
  const std::string path = ConstCenter::Path_Prefabs + row.rotate_Game;
  eng::Node* made = eng::Layouts::Instantiate(*AssetManager::Instance().Layout(path), *CenterContent);
  view = made;
  // The view is listed before its parts are looked up, so it can still be hidden if a missing part
  // throws below.
  panel_->views.push_back(made);

  auto& description = orl::RequireComponent<eng::Text>(*made, "bg/Text", path);
  auto& label = orl::RequireComponent<eng::Text>(*made, "DownLoadBtn/Text", path);
  // For this game both texts are emptied and no text id is looked up.
  if (row.rotate_Game == orl::GameKey(kArtTextGame)) {
    description.text.clear();
    label.text.clear();
  } else {
    TextManager::SetTextContent(description, row.rotate_language);
    TextManager::SetTextContent(label, kDownloadText);
  }

  // The address is copied into the listener, so the button needs neither the row nor the icon
  // later. Without a store page or a link it is empty and the click does nothing.
  const std::string store = row.app_Google ? DataManager::Instance().StoreLink(row) : std::string();
  orl::RequireComponent<eng::Button>(*made, "DownLoadBtn", path).onClick.AddListener([store] {
    if (!store.empty()) eng::OpenUrl(store);
  });
  orl::RequireComponent<eng::Button>(*made, "bg/close", path)
      .onClick.AddListener([panel = panel_] {
        if (panel) panel->Close();
      });
}

IconITem& MatrixPanel::AddIcon(const ItemData& row, bool select) {
  eng::Node& strip = orl::RequireChild(node(), kStripContent, ConstCenter::Path_MatrixPanel);
  eng::Node* object = eng::Layouts::Instantiate(*AssetManager::Instance()._IconItem(), strip);
  icons_.push_back(std::make_unique<IconITem>(*object, row, *this));
  // The listener keeps a handle and an index: the handle tells whether the panel still exists, and
  // the index stays right because icons are only appended.
  const size_t index = icons_.size() - 1;
  orl::RequireComponent<eng::Button>(*object, "icon", ConstCenter::Path_IconItem)
      .onClick.AddListener([panel = eng::Handle<MatrixPanel>(this), index] {
        if (panel) panel->Select(index);
      });
  if (select) icons_.back()->OnClick();
  return *icons_.back();
}

void MatrixPanel::Select(size_t index) {
  if (index >= icons_.size()) return;
  // Highlights are cleared before the click; the other way round would clear the chosen icon's
  // too.
  for (auto& icon : icons_) icon->OnCancel();
  icons_[index]->OnClick();
}

void MatrixPanel::Close() {
  eng::Destroy(&node());
  // Detail layouts are loaded again at the next opening, while the strip and panel layouts are
  // reused.
  AssetManager::Instance().ReleaseUnused();
}

void MatrixManager::OnCreated() { JsonManager::Init(); }

void MatrixManager::OnDestroyed() {
  // Init appends promotion rows, so without this a second manager would list each game twice. The
  // check avoids making a DataManager just to empty it.
  if (DataManager::HasInstance()) DataManager::Instance()._DicItemData.clear();
}

MatrixPanel* MatrixManager::ShowMatrixPanel(GameName game, eng::Node& parent) {
  // An open panel comes to the front as it is, even when another game is asked for.
  if (MatrixPanel* open = open_.Get()) {
    open->node().SetAsLastSibling();
    return open;
  }
  const std::vector<ItemData> rows = DataManager::Instance().ShownRows(game);
  if (rows.empty()) return nullptr;  // nothing to show, and no view to close it from
  eng::Node* root = eng::Layouts::Instantiate(*AssetManager::Instance()._MatrixPanel(), parent);
  auto* panel = root->AddComponent<MatrixPanel>();
  open_ = panel;
  // The first row is selected at once, so the panel opens with a detail view and its close button.
  for (size_t i = 0; i < rows.size(); ++i) panel->AddIcon(rows[i], i == 0);
  return panel;
}

}  // namespace Dress_Matrix
