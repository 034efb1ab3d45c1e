/*
 * Connects the saved dolls with the room screen: records become cells of the Body list, a record
 * becomes a movable doll in the room, and the add button leaves for the dress screen. A placed
 * doll is made by RoomItemMgr like other room objects and then dressed here from its record.
 */
#include "game/room/room_dolls.h"

#include <string>

#include "engine/assets/layout.h"
#include "engine/scene/node.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/core/required.h"
#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/data/event_temp_data.h"
#include "game/dress/dress_panel.h"
#include "game/room/room_grid_body_item.h"
#include "game/room/room_item_mgr.h"
#include "game/room/room_move_item.h"
#include "game/room/room_panel.h"
#include "game/room/room_role.h"
#include "game/services/analytics.h"

namespace orl {

namespace {
constexpr const char* kCellLayout = "Prefabs/Room/RoomGridBodyItem";
constexpr const char* kDollLayout = "Prefabs/Role/RoomRole";
}  // namespace

void BuildDollList(eng::Node& content) {
  const auto cell = RequirePrefab(kCellLayout);
  // Cells appear in the order ReadSavedDolls returns; each record is moved into its cell, which
  // keeps its own copy from then on.
  for (LocalRoleData& record : ReadSavedDolls())
    RoomGridBodyItem::Create(*eng::Layouts::Instantiate(*cell, content), std::move(record));
}

RoomMoveItem* CreateRoomDoll(const LocalRoleData& record) {
  RoomMoveItem* doll = RoomItemMgr::CreateObject(kDollLayout, RoomMoveType::Body, record.SaveNameID);
  // Null only means that no room is open; a layout without the needed component throws instead.
  if (!doll) return nullptr;
  RoomRole* role = doll->node().GetComponent<RoomRole>();
  if (!role) throw ContentError(kDollLayout, "the root has no RoomRole");
  role->CreateRole(&record);
  return doll;
}

void OnAddDoll() {
  PanelController::Instance().Close(RoomPanel::kTypeName);
  auto& data = CommonData::Instance();
  // Reset before the panel opens, because the value is passed on and could otherwise still be the
  // id of an earlier doll.
  data.currentSaveID = 0;
  PanelController::Instance().Open<DressPanel>({DressOpenType::Create, data.currentSaveID});
  TrackEvent("CreatePlayerBtn");
  auto& counters = EventTempData::Instance();
  counters.SetCreateNewPlayerNum(counters.CreateNewPlayerNum() + 1);
}

}  // namespace orl
