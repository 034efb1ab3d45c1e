/*
 * Makes the three room components known to the engine's registry and maps the moveType names in
 * layout data to RoomMoveType values.
 */
#include "game/room/room_registration.h"

#include "engine/assets/component_registry.h"
#include "game/room/room_move_item.h"
#include "game/room/room_role.h"

namespace orl {

void RegisterRoomComponents() {
  // Set on the first call, so a repeated call returns before it reaches the registry again.
  static bool done = false;
  if (done) return;
  done = true;
  eng::ComponentRegistry::Register<RoomMoveItem>("RoomMoveItem", [](RoomMoveItem& item, eng::FieldReader& f) {
    f.Enum("moveType", item.moveType,
           {{"Body", RoomMoveType::Body},
            {"Bg", RoomMoveType::Bg},
            {"Decorate", RoomMoveType::Decorate},
            {"Chat", RoomMoveType::Chat},
            {"Word", RoomMoveType::Word}});
  });
  // The two dolls register without a field reader.
  eng::ComponentRegistry::Register<RoomRole>("RoomRole");
  eng::ComponentRegistry::Register<RoomGridRole>("RoomGridRole");
}

}  // namespace orl
