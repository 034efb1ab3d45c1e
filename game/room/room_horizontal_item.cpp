/*
 * Builds the category tabs and switches the room catalogue between its lists. Tabs and lists meet
 * only through RoomData, where currentOpenGroup names the pair that is open.
 */
#include "game/room/room_horizontal_item.h"

#include "game/catalogue/tab_name.h"
#include "game/data/common_data.h"
#include "game/room/room_data.h"
#include "game/room/room_vertical_item.h"

namespace orl {

namespace {
constexpr const char* kCommonArchive = "roomcommon";
constexpr int kRoomTabNames = 12730;  // + the category: its name
}  // namespace

RoomHorizontalItem& RoomHorizontalItem::Create(eng::Node& node, RoomMoveType category) {
  RoomHorizontalItem& tab = *node.AddComponent<RoomHorizontalItem>();
  tab.category = category;
  RoomData::Instance().RoomHorizontal[category] = &tab;
  ForwardTabClicks(node, tab);
  // The text id is the base plus the category value, so category 2 gets text 12732.
  TabName::Attach(node, kRoomTabNames + static_cast<int>(category));
  tab.look_ = CategoryTabLook::Find(node);
  if (tab.look_.icon)
    tab.look_.LoadIcon(kCommonArchive, CommonData::Instance().RoomPath[static_cast<int>(category)].picName);
  return tab;
}

void RoomHorizontalItem::SetActive(bool on) { look_.Apply(on); }

void RoomHorizontalItem::OnClickTab() {
  RoomData& data = RoomData::Instance();
  // The old pair is closed while currentOpenGroup still names it. A click on the tab already open
  // hides its list and shows it again.
  if (RoomVerticalItem* open = data.List(data.currentOpenGroup)) open->SetCanvasActive(false);
  if (RoomHorizontalItem* openTab = data.Tab(data.currentOpenGroup)) openTab->SetActive(false);
  data.currentOpenGroup = category;
  // A category without a list still becomes the open one, with just its tab highlighted.
  if (RoomVerticalItem* list = data.List(category)) list->SetCanvasActive(true);
  SetActive(true);
}

}  // namespace orl
