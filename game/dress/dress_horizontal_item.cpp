/*
 * Builds the category tabs and switches the dress screen between categories. Create registers a
 * tab under its category and routes its clicks to OnClickTab, which uses the shared
 * currentOpenGroup to close the old column and tab before opening its own. The colour swatches and
 * the doll's position follow the chosen category.
 */
#include "game/dress/dress_horizontal_item.h"

#include "game/catalogue/tab_name.h"
#include "game/data/common_data.h"
#include "game/dress/color_panel.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_panel.h"
#include "game/dress/dress_vertical_item.h"

namespace orl {

namespace {
constexpr float kHairDollX = -180.0f;
constexpr float kDollX = -100.0f;
// Category 3, for example, takes its name from text 12713.
constexpr int kDressTabNames = 12710;  // + the category: its name
}  // namespace

DressHorizontalItem& DressHorizontalItem::Create(eng::Node& node, BigEquipType category) {
  DressHorizontalItem& tab = *node.AddComponent<DressHorizontalItem>();
  tab.category = category;
  DressData::Instance().DressHorizontal[category] = &tab;
  ForwardTabClicks(node, tab);
  TabName::Attach(node, kDressTabNames + static_cast<int>(category));
  tab.look_ = CategoryTabLook::Find(node);
  // A tab without an icon image is allowed and loads no icon; otherwise the category's number
  // selects the row of DressPath.
  if (tab.look_.icon)
    tab.look_.LoadIcon("dresscommon", CommonData::Instance().DressPath[static_cast<int>(category)].picName);
  return tab;
}

void DressHorizontalItem::SetBGActive(bool on) { look_.Apply(on); }

void DressHorizontalItem::OnClickTab() {
  DressData& data = DressData::Instance();
  // The old column and tab must be switched off before currentOpenGroup changes, since it is what
  // identifies them. Clicking the tab already open switches it off and on again, so it ends up
  // selected.
  if (DressVerticalItem* open = data.Column(data.currentOpenGroup)) open->SetCanvasActive(false);
  if (DressHorizontalItem* openTab = data.Tab(data.currentOpenGroup)) openTab->SetBGActive(false);
  data.currentOpenGroup = category;
  if (DressVerticalItem* column = data.Column(category)) column->SetCanvasActive(true);
  SetBGActive(true);

  DressPanel* panel = DressPanel::Instance();
  // Both hair categories show the swatches and move the doll to -180, 80 units further than the
  // -100 used for the rest, where the swatches are hidden.
  if (category == BigEquipType::FrontHair || category == BigEquipType::BackHair) {
    if (ColorPanel* colors = ColorPanel::instance()) colors->Show(true);
    if (panel) panel->SetPlayerPosAni(kHairDollX);
  } else {
    if (panel) panel->SetPlayerPosAni(kDollX);
    if (ColorPanel* colors = ColorPanel::instance()) colors->Show(false);
  }
}

}  // namespace orl
