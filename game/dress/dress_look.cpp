/*
 * Turns the worn-item registry into a DressLook and back, and decides which catalogue buttons
 * count as owned. PutOnLook first takes off what the look lacks, then puts on what is not yet
 * worn, both through DressItemMgr, and sets the hair colour last. OwnedItems and OwnsLook share
 * one ownership test, so a look made of listed items with one body passes.
 */
#include "game/dress/dress_look.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_item_mgr.h"
#include "game/dress/dress_role.h"

namespace orl {

namespace {

// Ownership is read from the button's own active flag, which DressItem::Lock sets; whether its
// column is open plays no part.
bool IsOwned(const DressItem& button) {
  if (!button.node().activeSelf()) return false;
  return button.m_table.BigEquipTypeID == BigEquipType::Body || !IsTakeOffButton(button);
}

}  // namespace

DressLook CurrentLook() {
  DressLook look;
  for (const auto& [category, slots] : DressData::Instance().DressThumbItemDict) {
    for (const auto& [slot, worn] : slots) {
      const DressItem* item = worn.Get();
      if (!item) continue;
      if (category == BigEquipType::Body) look.body = item->m_table.ID;
      else look.items.push_back(item->m_table.ID);
    }
  }
  // The order matters: PutOnLook runs a binary search on this list, and two looks compare equal
  // only if their ids stand in the same order.
  std::sort(look.items.begin(), look.items.end());
  if (const DressRole* role = DressRole::Instance()) look.hairColor = role->HairColorID();
  return look;
}

void PutOnLook(const DressLook& look) {
  DressData& dress = DressData::Instance();
  DressItemMgr& rules = DressItemMgr::Instance();
  // Off first, so that nothing the look keeps is replaced by what it drops.
  std::vector<DressItem*> off;
  // Items are only collected here, because TakeOff erases from the maps this loop walks.
  for (const auto& [category, slots] : dress.DressThumbItemDict) {
    if (category == BigEquipType::Body) continue;
    for (const auto& [slot, worn] : slots)
      if (DressItem* item = worn.Get(); item && !std::binary_search(look.items.begin(), look.items.end(), item->m_table.ID))
        off.push_back(item);
  }
  for (DressItem* item : off) rules.TakeOff(*item);

  // Guards the CreateByData calls below, which would take off an item that is already on. The slot
  // must hold this very button; another item in it means a replacement is due.
  auto wearing = [&dress](const DressItem& item) {
    const auto category = dress.DressThumbItemDict.find(item.m_table.BigEquipTypeID);
    if (category == dress.DressThumbItemDict.end()) return false;
    const auto slot = category->second.find(item.m_table.SmallEquipType);
    return slot != category->second.end() && slot->second.Get() == &item;
  };
  if (DressItem* body = dress.GridItem(look.body); body && !wearing(*body)) rules.CreateByData(*body);
  for (int32_t id : look.items)
    if (DressItem* item = dress.GridItem(id); item && !wearing(*item)) rules.CreateByData(*item);
  if (DressRole* role = DressRole::Instance()) role->SetHairColorID(look.hairColor);
}

std::vector<const DressItem*> OwnedItems() {
  std::vector<const DressItem*> owned;
  for (const auto& [id, button] : DressData::Instance().DressAllGridItem)
    if (const DressItem* item = button.Get(); item && IsOwned(*item)) owned.push_back(item);
  return owned;
}

bool OwnsLook(const DressLook& look) {
  const DressData& dress = DressData::Instance();
  // An id without a button fails, and so does a body id among the items or an item id given as the
  // body.
  auto owned = [&dress](int32_t id, bool body) {
    const DressItem* item = dress.GridItem(id);
    return item && IsOwned(*item) && (item->m_table.BigEquipTypeID == BigEquipType::Body) == body;
  };
  if (!owned(look.body, true)) return false;
  // An empty item list passes, so an owned body alone is an owned look.
  return std::all_of(look.items.begin(), look.items.end(), [&](int32_t id) { return owned(id, false); });
}

}  // namespace orl
