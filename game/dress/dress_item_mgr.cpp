/*
 * Keeps DressThumbItemDict, the worn items by category and then sub-slot, in step with the doll
 * and the button frames. A tap either clears a category or takes off clashing items of other
 * categories and starts WearStep, which wears, swaps or removes the tapped item after its waits.
 * CreateByData and TakeOff change the outfit within the call. The entry points that change the
 * outfit set lookChanged first, even if nothing turns out to change.
 */
#include "game/dress/dress_item_mgr.h"

#include <iterator>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/time/sequence.h"
#include "game/core/game_root.h"
#include "game/data/common_data.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"

namespace orl {

namespace {

void SelectTakeOff(BigEquipType category, bool selected) {
  if (DressItem* takeOff = TakeOffButton(category)) takeOff->DeleteID(selected);
}

void NoteLookChanged() { DressData::Instance().lookChanged = true; }

// Looks without inserting, where operator[] would add an empty category. The code here erases
// slots but leaves their category in place, so a map that is found may be empty.
DressData::SlotMap* CategoryMap(BigEquipType category) {
  auto& worn = DressData::Instance().DressThumbItemDict;
  auto it = worn.find(category);
  return it == worn.end() ? nullptr : &it->second;
}

// The wear step of one tap. Everything is looked up again after every wait:
// the dress screen may have closed (its buttons are then gone and DressData
// was discarded).
// `inFlight` is only held: DressItemMgr counts the running steps by it.
eng::Sequence WearStep(eng::Handle<DressItem> tapped, std::shared_ptr<int> /*inFlight*/) {
  co_await eng::EndOfFrame{};
  DressItem* b = tapped.Get();
  if (!b) co_return;
  // Category and sub-slot are copied so that they stay usable after the later waits, when the
  // button may be gone.
  const BigEquipType c = b->m_table.BigEquipTypeID;
  const int16_t s = b->m_table.SmallEquipType;
  auto& worn = DressData::Instance().DressThumbItemDict;

  auto found = worn.find(c);
  if (found == worn.end()) {
    worn[c][s] = b;
    b->OnSelect();
    if (c != BigEquipType::Body) SelectTakeOff(c, false);
    co_return;
  }
  auto& slots = found->second;
  auto slot = slots.find(s);
  // A slot whose handle is empty counts as free: its button no longer exists, so there is nothing
  // to take off.
  if (slot == slots.end() || !slot->second) {
    slots[s] = b;
    b->OnSelect();
    SelectTakeOff(c, false);
    co_return;
  }
  DressItem* w = slot->second.Get();
  if (w == b) {
    // A second tap on a worn item takes it off; the body stays.
    if (c == BigEquipType::Body) co_return;
    w->OnDisSelect();
    co_await eng::NextFrame{};
    if (!tapped) co_return;
    // The map is looked up afresh, because a reference taken before the wait may belong to a
    // discarded registry.
    DressData::SlotMap* now = CategoryMap(c);
    if (!now) co_return;
    now->erase(s);
    if (now->empty()) SelectTakeOff(c, true);
    co_return;
  }
  // Another item of the same category and sub-slot: a replacement.
  w->OnDisSelect();
  // The old entry goes before the wait, so for that frame the slot is free and CurrentLook reports
  // neither item. The slots reference must not be used after the wait.
  slots.erase(s);
  co_await eng::NextFrame{};
  b = tapped.Get();
  if (!b) co_return;
  DressData::Instance().DressThumbItemDict[c][s] = b;
  b->OnSelect();
}

}  // namespace

DressItem* TakeOffButton(BigEquipType category) {
  const auto& paths = CommonData::Instance().DressPath;
  // Using find keeps an unknown category from adding a row to DressPath, whose size BuildCatalogue
  // takes as its number of categories.
  auto path = paths.find(static_cast<int>(category));
  if (path == paths.end()) return nullptr;
  return DressData::Instance().GridItem(path->second.DeleteID);
}

bool IsTakeOffButton(const DressItem& button) {
  const auto& paths = CommonData::Instance().DressPath;
  auto path = paths.find(static_cast<int>(button.m_table.BigEquipTypeID));
  return path != paths.end() && path->second.DeleteID == button.m_table.ID;
}

void DressItemMgr::OnClickDressItem(DressItem& button) {
  NoteLookChanged();
  const BigEquipType c = button.m_table.BigEquipTypeID;
  const int16_t s = button.m_table.SmallEquipType;
  // The body has no take-off action, so a Body button whose ID equals DeleteID goes on to be worn.
  if (c != BigEquipType::Body && IsTakeOffButton(button)) {
    ClearByType(c);
    return;
  }
  // Items of other categories in the same sub-slot come off now; they leave
  // the registry once the scan is over.
  struct Taken {
    BigEquipType category;
    int16_t slot;
  };
  std::vector<Taken> taken;
  for (auto& [category, slots] : DressData::Instance().DressThumbItemDict) {
    // The tapped item's own category is left to WearStep, which must tell a second tap from a
    // swap. For a tap on sub-slot 3, a worn item with sub-slot 3 in another category comes off
    // here, while one with sub-slot 4 stays.
    if (category == c) continue;
    for (auto& [slot, worn] : slots) {
      DressItem* w = worn.Get();
      if (w && w->m_table.SmallEquipType == s) {
        w->OnDisSelect();
        taken.push_back({category, slot});
      }
    }
  }
  for (const Taken& t : taken)
    if (DressData::SlotMap* slots = CategoryMap(t.category)) slots->erase(t.slot);

  // The step keeps its copy of the pointer until it ends. One running step makes the use count 2,
  // so WearInFlight returns true; with none it is back to 1.
  eng::StartSequence(GameRoot::SequenceHost(), WearStep(&button, wearsInFlight_));
}

void DressItemMgr::ClearByType(BigEquipType category) {
  NoteLookChanged();
  // Done before the early return, so the take-off button is selected even when nothing was ever
  // worn in the category. DressPanel::OnShow relies on this for a fresh screen.
  SelectTakeOff(category, true);
  DressData::SlotMap* slots = CategoryMap(category);
  if (!slots) return;
  // The loop walks a copy because entries are erased from the live map, which is looked up again
  // for each item.
  const DressData::SlotMap copy = *slots;
  for (const auto& [slot, worn] : copy) {
    DressItem* w = worn.Get();
    if (!w || w->m_table.BigEquipTypeID == BigEquipType::Body) continue;
    w->OnDisSelect();
    if (DressData::SlotMap* now = CategoryMap(category)) now->erase(slot);
  }
}

void DressItemMgr::ClearAll(bool includeBody) {
  NoteLookChanged();
  // Copied for the same reason as in ClearByType. Entries whose button is gone are passed over and
  // stay in the registry, where the wear code treats them as free slots.
  const auto copy = DressData::Instance().DressThumbItemDict;
  for (const auto& [category, slots] : copy) {
    for (const auto& [slot, worn] : slots) {
      DressItem* w = worn.Get();
      if (!w) continue;
      if (w->m_table.BigEquipTypeID != BigEquipType::Body || includeBody) {
        w->OnDisSelect();
        if (DressData::SlotMap* now = CategoryMap(category)) now->erase(slot);
      }
    }
  }
}

// Handles the same cases as WearStep, but without waits. Calling it for an item already worn takes
// that item off, unless it is a body, so a caller that wants the item on must first check that it
// is not worn, as PutOnLook does.
void DressItemMgr::CreateByData(DressItem& b) {
  NoteLookChanged();
  const BigEquipType c = b.m_table.BigEquipTypeID;
  const int16_t s = b.m_table.SmallEquipType;
  auto& worn = DressData::Instance().DressThumbItemDict;
  auto found = worn.find(c);
  if (found == worn.end()) {
    worn[c][s] = &b;
    b.OnSelect();
    if (c != BigEquipType::Body) SelectTakeOff(c, false);
    return;
  }
  auto& slots = found->second;
  auto slot = slots.find(s);
  if (slot == slots.end() || !slot->second) {
    slots[s] = &b;
    b.OnSelect();
    SelectTakeOff(c, false);
    return;
  }
  DressItem* w = slot->second.Get();
  if (w != &b) {
    w->ByReplace();
    // Overwriting the slot in place never leaves the category empty, so the take-off button's
    // frame needs no change.
    slots[s] = &b;
    b.OnSelect();
    return;
  }
  if (c == BigEquipType::Body) return;
  w->OnDisSelect();
  slots.erase(s);
  if (slots.empty()) SelectTakeOff(c, true);
}

void DressItemMgr::TakeOff(DressItem& worn) {
  NoteLookChanged();
  const BigEquipType c = worn.m_table.BigEquipTypeID;
  worn.OnDisSelect();
  DressData::SlotMap* slots = CategoryMap(c);
  if (!slots) return;
  // Entries are matched by button and not by sub-slot, so a slot that already holds another item
  // is kept. erase returns the next iterator, which is why the loop header does not advance.
  for (auto it = slots->begin(); it != slots->end();) {
    it = it->second.Get() == &worn ? slots->erase(it) : std::next(it);
  }
  if (slots->empty() && c != BigEquipType::Body) SelectTakeOff(c, true);
}

}  // namespace orl
