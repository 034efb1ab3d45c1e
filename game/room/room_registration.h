#pragma once
// Registers the room screen's components under the names layouts use:
// RoomMoveItem, RoomRole, RoomGridRole.
namespace orl {
void RegisterRoomComponents();
}
