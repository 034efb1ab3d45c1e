/*
 * Ties one saved doll to its cell in the Body list. Create stores the record, draws the small
 * doll, fills in the name and connects the controls, and the later events work on that stored
 * record. Editing the name writes it back to the file, a tap places a copy, and deletion goes
 * through the room panel when there is one.
 */
#include "game/room/room_grid_body_item.h"

#include <string>

#include "engine/assets/layout.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/base/guarded.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/base/content_error.h"
#include "game/core/required.h"
#include "game/data/saved_dolls.h"
#include "game/dress/dress_panel.h"
#include "game/room/room_dolls.h"
#include "game/room/room_move_item.h"
#include "game/room/room_panel.h"
#include "game/room/room_role.h"
#include "game/services/analytics.h"

namespace orl {

namespace {
constexpr const char* kCellLayout = "Prefabs/Room/RoomGridBodyItem";
constexpr const char* kSmallDollLayout = "Prefabs/Role/RoomGridRole";

eng::Node& ChildOf(eng::Node& cell, const char* path) { return RequireChild(cell, path, kCellLayout); }

template <class T>
T& ComponentOf(eng::Node& cell, const char* path) {
  return RequireComponent<T>(cell, path, kCellLayout);
}
}  // namespace

RoomGridBodyItem& RoomGridBodyItem::Create(eng::Node& cell, LocalRoleData record) {
  RoomGridBodyItem& item = *cell.AddComponent<RoomGridBodyItem>();
  // Comes first, because the small doll and the name field below read item.record_; the parameter
  // is moved from here and ends with this call.
  item.record_ = std::move(record);

  // 1. The small still doll.
  eng::Node* small = eng::Layouts::Instantiate(*RequirePrefab(kSmallDollLayout), ChildOf(cell, "Player"));
  // Without a RoomGridRole the cell only lacks its picture; the name field and the two buttons
  // below are fetched as required parts.
  if (auto* role = small->GetComponent<RoomGridRole>()) role->CreateRole(&item.record_);

  // 2, 3. The name: shown as saved, stored on every change.
  eng::InputField& field = ComponentOf<eng::InputField>(cell, "InputField");
  item.nameField_ = &field;
  // Filled without notifying and before the listener is added, so building the list does not
  // rewrite the save files.
  field.SetTextWithoutNotify(item.record_.NickName);
  field.onValueChanged.AddListener(WhileAlive(item, &RoomGridBodyItem::OnNameChanged));
  field.onEndEdit.AddListener([](const std::string&) { TrackEvent("PlayerNameEditorBtn"); });

  // 4. The buttons.
  if (auto* button = cell.GetComponent<eng::Button>())
    button->onClick.AddListener(WhileAlive(item, &RoomGridBodyItem::PlaceInRoom));
  ComponentOf<eng::Button>(cell, "Delete").onClick.AddListener(WhileAlive(item, &RoomGridBodyItem::AskDelete));
  ComponentOf<eng::Button>(cell, "Edit").onClick.AddListener(WhileAlive(item, &RoomGridBodyItem::Edit));
  return item;
}

void RoomGridBodyItem::OnNameChanged(const std::string& text) {
  // The record changes first because the whole record is written, and a copy placed later is built
  // from it too.
  record_.NickName = text;
  WriteSavedDoll(record_);
}

void RoomGridBodyItem::AskDelete() {
  // Without a room panel there is nothing to ask the player with, so the doll is deleted at once.
  if (RoomPanel* panel = RoomPanel::Instance()) panel->AskDeleteDoll(*this);
  else Delete();
}

void RoomGridBodyItem::Delete() {
  // Copied before the destroy, because record_ belongs to a component on that very node.
  const int32_t id = record_.SaveNameID;
  eng::Destroy(&node());
  DeleteSavedDoll(id);
}

void RoomGridBodyItem::Edit() {
  // Copied first, since closing the room can take this cell and its record with it.
  const int32_t id = record_.SaveNameID;
  PanelController::Instance().Close(RoomPanel::kTypeName);
  PanelController::Instance().Open<DressPanel>({DressOpenType::Edit, id});
}

void RoomGridBodyItem::PlaceInRoom() {
  // Each tap makes another copy, one cascade step further on; with no room open nothing is made.
  if (RoomMoveItem* doll = CreateRoomDoll(record_)) doll->SetOffset();
}

}  // namespace orl
