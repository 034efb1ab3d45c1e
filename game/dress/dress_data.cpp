#include "game/dress/dress_data.h"

#include "game/dress/dress_horizontal_item.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_vertical_item.h"

namespace orl {

namespace {
template <class Map>
auto* Lookup(const Map& map, const typename Map::key_type& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second.Get();
}
}  // namespace

DressItem* DressData::GridItem(int32_t id) const { return Lookup(DressAllGridItem, id); }
DressVerticalItem* DressData::Column(BigEquipType category) const { return Lookup(DressVerticalGroup, category); }
DressHorizontalItem* DressData::Tab(BigEquipType category) const { return Lookup(DressHorizontal, category); }

}  // namespace orl
