/*
 * Decides by category what a tapped catalogue row does. A background goes straight to the room
 * panel, while the other kinds choose a layout that CreateObject copies into the room before the
 * picture and the position are set. CreateObject also serves the saved dolls, which pass their own
 * layout and save id.
 */
#include "game/room/room_item_mgr.h"

#include "engine/assets/layout.h"
#include "engine/scene/node.h"
#include "game/core/loader.h"
#include "game/base/content_error.h"
#include "game/core/required.h"
#include "game/room/room_grid_item.h"
#include "game/room/room_move_item.h"
#include "game/room/room_panel.h"

namespace orl {

namespace {
constexpr const char* kItemLayout = "Prefabs/Room/RoomItem";
constexpr const char* kChatLayout = "Prefabs/Room/RoomChatItem";
}  // namespace

RoomMoveItem* RoomItemMgr::CreateObject(const std::string& layout, RoomMoveType type, int32_t id) {
  RoomPanel* panel = RoomPanel::Instance();
  eng::Node* content = panel ? panel->Content() : nullptr;
  if (!content) return nullptr;
  eng::Node* node = eng::Layouts::Instantiate(*RequirePrefab(layout), *content);
  node->SetAsLastSibling();
  RoomMoveItem* item = node->GetComponent<RoomMoveItem>();
  if (!item) throw ContentError(layout, "the root has no RoomMoveItem");
  // The drag and click handlers of the object branch on this kind, so it is set before the player
  // can touch the object.
  item->moveType = type;
  item->SaveDataID = id;
  return item;
}

void RoomItemMgr::OnClickRoomItem(RoomGridItem& button) {
  const RoomJsonObject& row = button.m_table;
  const char* layout = nullptr;
  switch (row.categoryId) {
    case RoomMoveType::Bg:
      if (RoomPanel* panel = RoomPanel::Instance()) panel->SetBGID(row.ID);
      return;
    case RoomMoveType::Decorate:
    case RoomMoveType::Word:
      layout = kItemLayout;
      break;
    case RoomMoveType::Chat:
      layout = kChatLayout;
      break;
    // Dolls enter the room through CreateRoomDoll, so a Body row creates nothing here.
    case RoomMoveType::Body:
    default:
      return;
  }
  // Null when no room is open; the full-size picture is then not loaded either.
  if (RoomMoveItem* item = CreateObject(layout, row.categoryId, row.ID)) {
    item->SetSprite(LoaderManager::Instance().loader().GetABSprite(std::to_string(row.ID)));
    item->SetOffset();
  }
}

}  // namespace orl
