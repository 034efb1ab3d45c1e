/*
 * Moves the dress screen's doll between her save file, the suit book and the catalogue. Saving
 * gathers the ids of the pictures under her node into a record. Rebuilding goes through the
 * catalogue instead: each id is looked up as an item button and handed to DressItemMgr, so an id
 * without a button is skipped. Hair colour travels beside the items and is set on the doll
 * directly.
 */
#include "game/dress/dress_role.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "game/base/instance_slot.h"
#include "game/data/common_data.h"
#include "game/data/language_manager.h"
#include "game/data/saved_dolls.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_item_mgr.h"
#include "game/doll/role_item.h"

namespace orl {

namespace {

constexpr int kNickNameText = 10022;

}  // namespace

DressRole* DressRole::Instance() { return InstanceSlot<DressRole>::Get(); }

void DressRole::Awake() {
  InstanceSlot<DressRole>::Set(this);
  LayeredDoll::Awake();
}

LayeredDoll::Pictures& DressRole::Registry() { return DressData::Instance().RoleItemDict; }

void DressRole::WatchPicture(RoleItem& picture) {
  // The callback captures nothing of the doll, so it can still run once she is gone.
  picture.onDestroyed = [](RoleItem& gone) {
    if (DressData::HasInstance()) Forget(DressData::Instance().RoleItemDict, gone);
  };
}

bool DressRole::SaveRole() {
  std::vector<RoleItem*> pictures;
  node().GetComponentsInChildren(pictures, true);
  LocalRoleData record;
  record.SaveNameID = CommonData::Instance().currentSaveID;
  record.BodyColor = BodyColorID();
  record.HairColor = HairColorID();
  for (RoleItem* p : pictures) record.roleData.push_back(p->m_table.ID);
  record.NickName = savedName_ ? *savedName_ : Lang(kNickNameText, record.SaveNameID);
  return WriteSavedDoll(record);
}

void DressRole::CreateBuyLocalData(int saveId) {
  auto record = ReadSavedDoll(saveId);
  if (!record) return;
  // Kept for the next SaveRole, which would otherwise write the default name over hers.
  savedName_ = record->NickName;
  SetHairColorID(record->HairColor);
  for (int id : record->RoleDataIDList())
    if (DressItem* button = DressData::Instance().GridItem(id)) DressItemMgr::Instance().CreateByData(*button);
}

std::string DressRole::NewDollHairColor() {
  auto& data = CommonData::Instance();
  return data.BodyColor[data.GlobalInt("DefaultHairColorID")].colorLabel;
}

void DressRole::DyeHair(std::string digits) {
  SetHairColorID(std::move(digits));
  // Lets DressTools record the new colour as a step that can be undone.
  if (DressData::HasInstance()) DressData::Instance().lookChanged = true;
}

void DressRole::CreateByBook(int bookId) {
  const auto& book = CommonData::Instance().BookTable[bookId];
  // A book without a hair colour leaves the hair as it is.
  if (!book.hairColor.empty()) SetHairColorID(book.hairColor);
  for (int id : book.group.suitId)
    if (DressItem* button = DressData::Instance().GridItem(id)) DressItemMgr::Instance().CreateByData(*button);
}

}  // namespace orl
