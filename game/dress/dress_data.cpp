/*
 * Looks up buttons, columns and tabs by key in the shared registries; the result may be null and
 * is best fetched anew for each use, since the handles are weak.
 */
#include "game/dress/dress_data.h"

#include "game/base/handle_lookup.h"
#include "game/dress/dress_horizontal_item.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_vertical_item.h"

namespace orl {

DressItem* DressData::GridItem(int32_t id) const { return LookupHandle(DressAllGridItem, id); }
DressVerticalItem* DressData::Column(BigEquipType category) const { return LookupHandle(DressVerticalGroup, category); }
DressHorizontalItem* DressData::Tab(BigEquipType category) const { return LookupHandle(DressHorizontal, category); }

}  // namespace orl
