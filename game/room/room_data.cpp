/*
 * Looks lists, tabs and buttons up in the weak-handle maps; the lookups are const, so asking for
 * an unregistered category or id adds no entry.
 */
#include "game/room/room_data.h"

#include "game/base/handle_lookup.h"
#include "game/room/room_grid_item.h"
#include "game/room/room_horizontal_item.h"
#include "game/room/room_vertical_item.h"

namespace orl {

RoomVerticalItem* RoomData::List(RoomMoveType category) const { return LookupHandle(RoomVerticalGroup, category); }
RoomHorizontalItem* RoomData::Tab(RoomMoveType category) const { return LookupHandle(RoomHorizontal, category); }
RoomGridItem* RoomData::GridItem(int32_t id) const { return LookupHandle(RoomAllGridItem, id); }

}  // namespace orl
