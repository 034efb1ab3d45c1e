#pragma once
// The registries the dress-up screen shares: its columns, tabs and item
// buttons, what the doll wears and which pictures are on the doll. The dress
// panel discards the instance when it is destroyed, so every opening starts
// empty with the Body tab open. Entries are weak handles: a registry never
// keeps a destroyed button or picture alive, and a lookup of one yields null.
#include <cstdint>
#include <map>

#include "engine/scene/object.h"
#include "game/base/singleton.h"
#include "game/data/shared_types.h"

namespace orl {

class DressVerticalItem;
class DressHorizontalItem;
class DressItem;
class RoleItem;

class DressData : public SingleTon<DressData> {
 public:
  // Emptied when the scene reloads.
  static constexpr SingletonLife kLife = SingletonLife::Scene;

  // Sub-slot (SmallEquipType) -> the button of the item worn in it.
  using SlotMap = std::map<int16_t, eng::Handle<DressItem>>;

  std::map<BigEquipType, eng::Handle<DressVerticalItem>> DressVerticalGroup;
  std::map<BigEquipType, eng::Handle<DressHorizontalItem>> DressHorizontal;
  BigEquipType currentOpenGroup = BigEquipType::Body;
  std::map<int32_t, eng::Handle<DressItem>> DressAllGridItem;
  // The items now worn: per category, per sub-slot.
  std::map<BigEquipType, SlotMap> DressThumbItemDict;
  // The pictures now on the doll, by item id.
  std::map<int32_t, eng::Handle<RoleItem>> RoleItemDict;
  // Set by every dressing change (items, body, hair colour); the dress tools
  // take the look into the undo history once the change has settled.
  bool lookChanged = false;

  // The button of item `id`, or null when there is none (or it is gone).
  DressItem* GridItem(int32_t id) const;
  DressVerticalItem* Column(BigEquipType category) const;
  DressHorizontalItem* Tab(BigEquipType category) const;
};

}  // namespace orl
