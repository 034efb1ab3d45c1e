#pragma once
// Saved dolls in the room screen: reading them from "BodyDir", the Body
// list's cells (newest first), a doll placed into the room, and the list's
// "Add" button that starts a new doll.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/local_data.h"

namespace eng {
class Node;
}

namespace orl {

class RoomMoveItem;

// Every readable doll record in "BodyDir" (created when missing), newest first.
// Dolls are numbered in the order they were made, so newest first is the
// highest save number first; file times are not used, because every save
// replaces its file and would move an edited or renamed doll to the top.
// Files that are not doll records are skipped.
std::vector<LocalRoleData> SavedDollsNewestFirst();

// The record of doll `id`, or none when its file is missing or unreadable.
std::optional<LocalRoleData> ReadSavedDoll(int32_t id);

// Fills the Body list's content with one cell per saved doll, newest first,
// below the list's "AddBG" head.
void BuildDollList(eng::Node& content);

// A full-size copy of the doll as the last child of the room's Content, of kind
// Body with the doll's save id; not yet placed. Null when no room screen is open.
RoomMoveItem* CreateRoomDoll(const LocalRoleData& record);

// The Body list's "Add" button: leave the room for the dress screen with a new doll.
void OnAddDoll();

}  // namespace orl
