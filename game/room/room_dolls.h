#pragma once
// Saved dolls in the room screen: reading them from "BodyDir", the Body
// list's cells (newest first), a doll placed into the room, and the list's
// "Add" button that starts a new doll.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/local_data.h"
#include "game/data/saved_dolls.h"

namespace eng {
class Node;
}

namespace orl {

class RoomMoveItem;

// Fills the Body list's content with one cell per saved doll (ReadSavedDolls),
// newest first, below the list's "AddBG" head. Dolls are numbered in the order
// they were made, so newest first is the highest number first; file times are
// not used, because every save replaces its file and would move an edited or
// renamed doll to the top.
void BuildDollList(eng::Node& content);

// A full-size copy of the doll as the last child of the room's Content, of kind
// Body with the doll's save id; not yet placed. Null when no room screen is open.
RoomMoveItem* CreateRoomDoll(const LocalRoleData& record);

// The Body list's "Add" button: leave the room for the dress screen with a new doll.
void OnAddDoll();

}  // namespace orl
