#pragma once
// The cross-promotion panel: a strip of the promoted games' icons at the
// bottom and, in the centre, the selected game's description with a button
// to its store page. MatrixManager, the module's manager component, makes it;
// there is one panel at a time, and its icons and detail views are its own.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/matrix/matrix_base.h"
#include "game/matrix/matrix_data.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace Dress_Matrix {

class MatrixPanel;

// One icon of the strip (not a component): its images, its row, and its
// detail view once it has been selected.
class IconITem {
 public:
  IconITem(eng::Node& iconObject, ItemData row, MatrixPanel& panel);

  // Highlights this icon and shows its detail view (made on first selection).
  void OnClick();
  // Removes the highlight.
  void OnCancel();

  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Image> iconbg;
  eng::Handle<eng::Node> view;
  eng::Handle<eng::Node> CenterContent;
  ItemData row;

 private:
  void MakeView();
  eng::Handle<MatrixPanel> panel_;
};

// On the root of the panel layout: the panel's icons and detail views.
class MatrixPanel : public eng::Component {
 public:
  static constexpr std::string_view kStripContent = "BottomContent/Scroll View/Viewport/Content";
  static constexpr std::string_view kCenter = "CenterContent";

  // Adds an icon for `row` to the strip; `select` selects it.
  IconITem& AddIcon(const ItemData& row, bool select);
  // Selects icon `index`: the others lose their highlight.
  void Select(size_t index);
  // Destroys the panel and lets the module's unused assets go.
  void Close();

  const std::vector<std::unique_ptr<IconITem>>& icons() const { return icons_; }
  // The detail views made so far, in the order they were made.
  std::vector<eng::Handle<eng::Node>> views;

 private:
  std::vector<std::unique_ptr<IconITem>> icons_;
};

class MatrixManager : public MonoSingleton<MatrixManager> {
 public:
  static constexpr std::string_view kTypeName = "MatrixManager";

  bool IsShowBanner = false;

  // Makes and fills the panel under `parent`, or, while one is open, brings
  // that one to the front. Null when `game` promotes nothing.
  MatrixPanel* ShowMatrixPanel(GameName game, eng::Node& parent);
  // The open panel, if any.
  MatrixPanel* OpenPanel() const { return open_.Get(); }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  eng::Handle<MatrixPanel> open_;
};

// The promoted game whose detail view has its texts drawn into its art: its
// description and button label are left empty.
inline constexpr GameName kArtTextGame = GameName::TeaPartyTales;
// The module's text on the store button.
inline constexpr int32_t kDownloadText = 10004;

}  // namespace Dress_Matrix
