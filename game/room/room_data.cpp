#include "game/room/room_data.h"

#include "game/room/room_grid_item.h"
#include "game/room/room_horizontal_item.h"
#include "game/room/room_vertical_item.h"

namespace orl {

namespace {
template <class Map>
auto* Lookup(const Map& map, const typename Map::key_type& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second.Get();
}
}  // namespace

RoomVerticalItem* RoomData::List(RoomMoveType category) const { return Lookup(RoomVerticalGroup, category); }
RoomHorizontalItem* RoomData::Tab(RoomMoveType category) const { return Lookup(RoomHorizontal, category); }
RoomGridItem* RoomData::GridItem(int32_t id) const { return Lookup(RoomAllGridItem, id); }

}  // namespace orl
