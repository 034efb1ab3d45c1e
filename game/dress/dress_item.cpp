/*
 * Builds one catalogue button and shows on it what the outfit rules decide. Create copies the
 * table row, registers the button under its ID and wires the click, which goes to DressItemMgr;
 * the manager answers through OnSelect, OnDisSelect, ByReplace or DeleteID. These change the
 * frame, and all but DeleteID also change the doll if there is one. The thumbnail is requested
 * once, by the first ShowThumbnail call that finds the button visible.
 */
#include "game/dress/dress_item.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/base/guarded.h"
#include "game/core/loader.h"
#include "game/core/sound_effects.h"
#include "game/data/common_data.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item_mgr.h"
#include "game/dress/dress_role.h"
#include "game/dress/dress_vertical_item.h"

namespace orl {

namespace {
constexpr const char* kCommonArchive = "dresscommon";
constexpr const char* kSelectFrame = "dressItemSelect";
constexpr const char* kUnSelectFrame = "dressItemUnSelect";
}  // namespace

DressItem& DressItem::Create(eng::Node& node, const DressJsonObject& row) {
  DressItem& item = *node.AddComponent<DressItem>();
  item.m_table = row;
  item.frame_ = node.GetComponent<eng::Image>();
  // The map holds one button per ID, so a second row with the same ID would take over this entry.
  DressData::Instance().DressAllGridItem[row.ID] = &item;

  if (auto* button = node.GetComponent<eng::Button>()) {
    button->onClick.AddListener(WhileAlive(item, &DressItem::OnClickItem));
  }
  if (eng::Node* show = node.Find("showImage")) item.thumbnail_ = show->GetComponent<eng::Image>();
  item.thumbnailArchive_ = CommonData::Instance().DressPath[static_cast<int>(row.BigEquipTypeID)].picName;
  if (DressVerticalItem* column = node.GetComponentInParent<DressVerticalItem>()) {
    item.column_ = column;
    item.inColumn_ = true;
  }
  // Hiding has to come before the ShowThumbnail call below: CanBeSeen then fails and nothing is
  // loaded until Lock(true).
  if (row.isShowStore) item.Lock(false);
  if (row.aminType != AnimType::None)
    if (eng::Node* badge = item.AnimIcon()) badge->SetActive(true);
  item.ShowThumbnail();
  return item;
}

// inColumn_ tells a button that never had a column, which counts as shown, from one whose column
// is gone, which does not.
bool DressItem::CanBeSeen() const {
  if (!node().activeSelf()) return false;
  if (!inColumn_) return true;
  const DressVerticalItem* column = column_.Get();
  return column && column->IsShown();
}

void DressItem::ShowThumbnail() {
  if (thumbnailRequested_ || !CanBeSeen()) return;
  thumbnailRequested_ = true;
  if (eng::Image* image = thumbnail_.Get())
    image->sprite = LoaderManager::Instance().loader().GetSpriteFromAB(thumbnailArchive_, std::to_string(m_table.ID));
}

eng::Node* DressItem::AnimIcon() {
  if (!animIcon_) animIcon_ = node().Find("anim");
  return animIcon_.Get();
}

void DressItem::Lock(bool visible) {
  node().SetActive(visible);
  // The node must be active by now, because CanBeSeen tests its active flag.
  if (visible) ShowThumbnail();
}

void DressItem::OnClickItem() {
  // Something goes on the doll (a take-off button only takes off).
  const auto& path = CommonData::Instance().DressPath[static_cast<int>(m_table.BigEquipTypeID)];
  // A Body button sounds even if its ID equals DeleteID, since the manager does not treat it as a
  // take-off button either.
  if (m_table.ID != path.DeleteID || m_table.BigEquipTypeID == BigEquipType::Body) PlaySound(SoundEffect::Wear);
  DressItemMgr::Instance().OnClickDressItem(*this);
}

void DressItem::SetFrame(bool selected) {
  frameSelected_ = selected;
  if (eng::Image* frame = frame_.Get())
    frame->sprite = LoaderManager::Instance().loader().GetSpriteFromAB(kCommonArchive,
                                                                      selected ? kSelectFrame : kUnSelectFrame);
}

void DressItem::OnSelect() {
  SetFrame(true);
  if (DressRole* role = DressRole::Instance()) role->CreateItem(m_table.ID);
}

void DressItem::OnDisSelect() {
  SetFrame(false);
  if (DressRole* role = DressRole::Instance()) role->RemoveItem(m_table.ID);
}

void DressItem::ByReplace() { OnDisSelect(); }

void DressItem::DeleteID(bool selected) { SetFrame(selected); }

}  // namespace orl
