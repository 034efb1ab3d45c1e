/*
 * Builds a doll from pictures stacked in layer containers, where the picture of one item is taken
 * over by the next item of the same layer. CreateItem finds or makes the container, reuses or
 * makes its RoleItem, registers it under the item's id and adds the overlays and tints that its
 * type needs. Hair and skin colours are remembered as well as applied, so an item created after a
 * colour change gets it too. Registry entries follow m_table.ID, which is why an old entry is
 * removed before the row is replaced.
 */
#include "game/doll/layered_doll.h"

#include <cstdlib>
#include <string>

#include "engine/assets/layout.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/base/content_error.h"
#include "game/core/loader.h"
#include "game/data/common_data.h"
#include "game/doll/doll_colour.h"
#include "game/doll/role_item.h"

namespace orl {

namespace {

constexpr const char* kItemTemplate = "Prefabs/Role/RoleItem";
constexpr const char* kAddImageTemplate = "Prefabs/Role/AddImage";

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

// A picture that cannot be found switches the image off, so a reused overlay does not go on
// showing the previous item's picture; the next one found switches it on again.
void ShowDollPicture(eng::Image* image, const std::string& name) {
  if (!image) return;
  auto picture = Loader().GetABSprite(name);
  if (!picture) {
    image->SetEnabled(false);
    return;
  }
  image->SetEnabled(true);
  image->sprite = picture;
  image->SetNativeSize();
}

// A template that fails to load is reported only when it is needed, by NewPicture or
// FirstChildImage.
void LayeredDoll::Awake() {
  itemTemplate_ = Loader().LoadPrefab(kItemTemplate);
  addImageTemplate_ = Loader().LoadPrefab(kAddImageTemplate);
}

eng::Node* LayeredDoll::LayerContainer(int layer) {
  const std::string name = std::to_string(layer);
  if (auto it = layers_.find(name); it != layers_.end() && it->second) return it->second.Get();
  // Children are kept in ascending layer order: insert before the first higher one.
  eng::Node& root = node();
  // Starts at the end, for the case that no layer is higher. With layers 10, 20 and 30, a new
  // layer 25 stops at 30 and gets index 2.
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

RoleItem* LayeredDoll::NewPicture(eng::Node& container) {
  if (!itemTemplate_) throw ContentError(kItemTemplate, "layout not found");
  eng::Node* picture = eng::Layouts::Instantiate(*itemTemplate_, container);
  RoleItem* item = picture->GetComponent<RoleItem>();
  if (!item) item = picture->AddComponent<RoleItem>();
  WatchPicture(*item);
  return item;
}

void LayeredDoll::WatchPicture(RoleItem& picture) {
  // The doll is held by handle because a picture's end may be reported after the doll itself is
  // gone.
  picture.onDestroyed = [doll = eng::Handle<LayeredDoll>(this)](RoleItem& gone) {
    if (doll) Forget(doll->Registry(), gone);
  };
}

// Erases only an entry that still points to `gone` or to nothing: the id may have been given to a
// newer picture in the meantime.
void LayeredDoll::Forget(Pictures& pictures, const RoleItem& gone) {
  auto it = pictures.find(gone.m_table.ID);
  if (it != pictures.end() && (it->second.Get() == &gone || !it->second)) pictures.erase(it);
}

void LayeredDoll::CreateItem(int id) {
  const DressJsonObject& row = CommonData::Instance().DressTableData[id];
  Pictures& pictures = Registry();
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

void LayeredDoll::RemoveItem(int id) {
  Pictures& pictures = Registry();
  auto it = pictures.find(id);
  if (it == pictures.end()) return;
  RoleItem* picture = it->second.Get();
  // Erased before the destruction, so the id is free at once and a later Forget finds no entry, or
  // a newer one to leave alone.
  pictures.erase(it);
  if (picture) eng::Destroy(&picture->node());
}

// Relies on child 0 being the overlay. `created` tells the caller whether it is new; a picture
// taken over from another item brings its old overlay along.
eng::Image* LayeredDoll::FirstChildImage(eng::Node& picture, bool& created) {
  created = picture.childCount() == 0;
  if (created) {
    if (!addImageTemplate_) throw ContentError(kAddImageTemplate, "layout not found");
    eng::Node* overlay = eng::Layouts::Instantiate(*addImageTemplate_, picture);
    overlay->SetAsFirstSibling();
    return overlay->GetComponent<eng::Image>();
  }
  return picture.child(0)->GetComponent<eng::Image>();
}

void LayeredDoll::AddHairLight(RoleItem& picture) {
  bool created = false;
  eng::Image* overlay = FirstChildImage(picture.node(), created);
  ShowDollPicture(overlay, std::to_string(picture.m_table.ID) + "light");
}

void LayeredDoll::AddSkinLine(RoleItem& picture) {
  bool created = false;
  eng::Image* overlay = FirstChildImage(picture.node(), created);
  if (created && overlay) {
    const auto& skin = CommonData::Instance().BodyColor[bodyColorID_];
    overlay->color = ColorFromLabel(skin.colorLabel);
    handOverlay_ = overlay;
  }
  ShowDollPicture(overlay, std::to_string(picture.m_table.ID) + "line");
}

// Storing the id serves a hand created later, tinting the overlay serves one that is already
// there, so body and hand may come in either order.
void LayeredDoll::SetBodyColorID(int id) {
  bodyColorID_ = id;
  const eng::Color skin = ColorFromLabel(CommonData::Instance().BodyColor[id].colorLabel);
  Tint(handOverlay_.Get(), skin);
}

eng::Color LayeredDoll::HairColor() const { return ColorFromLabel(hairColorID_.value_or("")); }

void LayeredDoll::SetHairColorID(std::optional<std::string> digits) {
  hairColorID_ = std::move(digits);
  const eng::Color hair = HairColor();
  Tint(frontHair_.Get(), hair);
  Tint(backHair_.Get(), hair);
}

}  // namespace orl
