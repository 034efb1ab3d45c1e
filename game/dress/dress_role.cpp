#include "game/dress/dress_role.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/layout.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/base/instance_slot.h"
#include "game/core/loader.h"
#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/data/language_manager.h"
#include "game/data/local_data_manager.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_item_mgr.h"
#include "game/doll/role_item.h"

namespace orl {

namespace {

constexpr const char* kItemTemplate = "Prefabs/Role/RoleItem";
constexpr const char* kAddImageTemplate = "Prefabs/Role/AddImage";
constexpr const char* kSavePrefix = "//BodyDir/BodySave_";
constexpr int kNickNameText = 10022;

ILoader& Loader() { return LoaderManager::Instance().loader(); }

// A layer container's name read as an integer (containers are named by their layer).
bool LayerOf(const eng::Node& node, long& layer) {
  const std::string& name = node.name();
  if (name.empty()) return false;
  char* end = nullptr;
  layer = std::strtol(name.c_str(), &end, 10);
  return end && *end == '\0';
}

void Tint(eng::Image* image, const eng::Color& color) {
  if (image) image->color = color;
}

}  // namespace

DressRole* DressRole::Instance() { return InstanceSlot<DressRole>::Get(); }

void DressRole::Awake() {
  InstanceSlot<DressRole>::Set(this);
  itemTemplate_ = Loader().LoadPrefab(kItemTemplate);
  addImageTemplate_ = Loader().LoadPrefab(kAddImageTemplate);
}

eng::Node* DressRole::LayerContainer(int layer) {
  const std::string name = std::to_string(layer);
  if (auto it = layers_.find(name); it != layers_.end() && it->second) return it->second.Get();
  // Children are kept in ascending layer order: insert before the first higher one.
  eng::Node& root = node();
  int index = static_cast<int>(root.childCount());
  for (size_t i = 0; i < root.childCount(); ++i) {
    long other = 0;
    if (LayerOf(*root.child(i), other) && other > layer) {
      index = static_cast<int>(i);
      break;
    }
  }
  eng::Node* container = root.CreateChild(name);
  container->rect().SetLocalPosition({0, 0, 0});
  container->rect().SetLocalScale({1, 1, 1});
  container->SetSiblingIndex(index);
  layers_[name] = container;
  return container;
}

RoleItem* DressRole::NewPicture(eng::Node& container) {
  if (!itemTemplate_) throw ContentError(kItemTemplate, "layout not found");
  eng::Node* picture = eng::Layouts::Instantiate(*itemTemplate_, container);
  RoleItem* item = picture->GetComponent<RoleItem>();
  if (!item) item = picture->AddComponent<RoleItem>();
  item->onDestroyed = [](RoleItem& gone) {
    if (!DressData::HasInstance()) return;
    auto& pictures = DressData::Instance().RoleItemDict;
    // Only this picture's own entry: a new picture of the same id may have taken it over.
    auto it = pictures.find(gone.m_table.ID);
    if (it != pictures.end() && (it->second.Get() == &gone || !it->second)) pictures.erase(it);
  };
  return item;
}

void DressRole::CreateItem(int id) {
  const DressJsonObject& row = CommonData::Instance().DressTableData[id];
  auto& pictures = DressData::Instance().RoleItemDict;
  eng::Node* container = LayerContainer(row.layerIndex01);

  RoleItem* picture = nullptr;
  for (size_t i = 0; i < container->childCount() && !picture; ++i)
    picture = container->child(i)->GetComponent<RoleItem>();
  if (picture) {
    // Another item of this layer: its picture is taken over.
    if (auto old = pictures.find(picture->m_table.ID); old != pictures.end() && old->second == picture)
      pictures.erase(old);
  } else {
    picture = NewPicture(*container);
  }
  picture->m_table = row;
  picture->SetSprite(Loader().GetABSprite(std::to_string(id)));
  pictures[id] = picture;

  switch (row.BigEquipTypeID) {
    case BigEquipType::BackHair:
      AddHairLight(*picture);
      backHair_ = picture->image();
      Tint(backHair_.Get(), HairColor());
      break;
    case BigEquipType::FrontHair:
      frontHair_ = picture->image();
      AddHairLight(*picture);
      Tint(frontHair_.Get(), HairColor());
      break;
    case BigEquipType::Body:
      SetBodyColorID(row.colorId);
      break;
    default:
      break;
  }
  if (row.SmallEquipType == CommonData::Instance().GlobalInt("handSmall")) AddSkinLine(*picture);
}

void DressRole::RemoveItem(int id) {
  auto& pictures = DressData::Instance().RoleItemDict;
  auto it = pictures.find(id);
  if (it == pictures.end()) return;
  RoleItem* picture = it->second.Get();
  pictures.erase(it);
  if (picture) eng::Destroy(&picture->node());
}

eng::Image* DressRole::FirstChildImage(eng::Node& picture, bool& created) {
  created = picture.childCount() == 0;
  if (created) {
    if (!addImageTemplate_) throw ContentError(kAddImageTemplate, "layout not found");
    eng::Node* overlay = eng::Layouts::Instantiate(*addImageTemplate_, picture);
    overlay->SetAsFirstSibling();
    return overlay->GetComponent<eng::Image>();
  }
  return picture.child(0)->GetComponent<eng::Image>();
}

namespace {
// Shows `name` on the overlay at its natural size, or disables the overlay when there is none.
void ShowOverlay(eng::Image* overlay, const std::string& name) {
  if (!overlay) return;
  auto picture = Loader().GetABSprite(name);
  if (!picture) {
    overlay->SetEnabled(false);
    return;
  }
  overlay->SetEnabled(true);
  overlay->sprite = picture;
  overlay->SetNativeSize();
}
}  // namespace

void DressRole::AddHairLight(RoleItem& picture) {
  bool created = false;
  eng::Image* overlay = FirstChildImage(picture.node(), created);
  ShowOverlay(overlay, std::to_string(picture.m_table.ID) + "light");
}

void DressRole::AddSkinLine(RoleItem& picture) {
  bool created = false;
  eng::Image* overlay = FirstChildImage(picture.node(), created);
  if (created && overlay) {
    const auto& skin = CommonData::Instance().BodyColor[bodyColorID_];
    overlay->color = ColorFromLabel(skin.colorLabel);
    handOverlay_ = overlay;
  }
  ShowOverlay(overlay, std::to_string(picture.m_table.ID) + "line");
}

void DressRole::SetBodyColorID(int id) {
  bodyColorID_ = id;
  const eng::Color skin = ColorFromLabel(CommonData::Instance().BodyColor[id].colorLabel);
  Tint(handOverlay_.Get(), skin);
}

eng::Color DressRole::HairColor() const { return ColorFromLabel(hairColorID_.value_or("")); }

void DressRole::SetHairColorID(std::optional<std::string> digits) {
  hairColorID_ = std::move(digits);
  const eng::Color hair = HairColor();
  Tint(frontHair_.Get(), hair);
  Tint(backHair_.Get(), hair);
}

bool DressRole::SaveRole() {
  std::vector<RoleItem*> pictures;
  node().GetComponentsInChildren(pictures, true);
  LocalRoleData record;
  record.SaveNameID = CommonData::Instance().currentSaveID;
  record.BodyColor = bodyColorID_;
  record.HairColor = hairColorID_;
  for (RoleItem* p : pictures) record.roleData.push_back(p->m_table.ID);
  record.NickName = Lang(kNickNameText, record.SaveNameID);
  return LocalDataManager::Instance().SaveData(record, kSavePrefix);
}

void DressRole::CreateBuyLocalData(int saveId) {
  auto record =
      LocalDataManager::Instance().ReadData<LocalRoleData>("/BodyDir/BodySave_" + std::to_string(saveId) + ".data");
  if (!record) return;
  SetHairColorID(record->HairColor);
  for (int id : record->RoleDataIDList())
    if (DressItem* button = DressData::Instance().GridItem(id)) DressItemMgr::Instance().CreateByData(*button);
}

void DressRole::CreateByBook(int bookId) {
  const auto& book = CommonData::Instance().BookTable[bookId];
  for (int id : book.group.suitId)
    if (DressItem* button = DressData::Instance().GridItem(id)) DressItemMgr::Instance().CreateByData(*button);
}

}  // namespace orl
