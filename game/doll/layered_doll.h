#pragma once
// A doll drawn as a stack of layer containers: the children of its node, named
// by their layer number and kept in ascending order, each holding at most one
// item picture. An item put on takes over the picture of its layer; hair
// layers get the hair tint under an untinted highlight, hand items a
// skin-tinted line. The dress screen's doll and the quiz dolls are built on it;
// each keeps its pictures in a registry of its own.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

namespace eng {
class Image;
class Node;
struct LayoutTemplate;
}  // namespace eng

namespace orl {

class RoleItem;

// Shows the item picture `name` on `image` at its natural size, or switches
// the image off when there is no such picture.
void ShowDollPicture(eng::Image* image, const std::string& name);

class LayeredDoll : public eng::Component {
 public:
  // Item id -> its picture on the doll.
  using Pictures = std::map<int32_t, eng::Handle<RoleItem>>;

  // Puts the picture of item `id` on (a row missing from the dress table is a
  // content error).
  void CreateItem(int id);
  // Takes the picture of item `id` off; an id without a picture is ignored.
  void RemoveItem(int id);

  int BodyColorID() const { return bodyColorID_; }
  // Skin colour: a colour row id; re-tints the hand line.
  void SetBodyColorID(int id);
  const std::optional<std::string>& HairColorID() const { return hairColorID_; }
  // Hair colour digits RRGGBB; re-tints both hair layers (not their highlights).
  void SetHairColorID(std::optional<std::string> digits);

  eng::Image* handOverlay() const { return handOverlay_.Get(); }
  eng::Image* frontHairImage() const { return frontHair_.Get(); }
  eng::Image* backHairImage() const { return backHair_.Get(); }

  void Awake() override;

 protected:
  // Where this doll keeps its pictures.
  virtual Pictures& Registry() = 0;
  // Hears of a picture this doll made being destroyed; by default the doll,
  // while it lives, takes it out of its registry.
  virtual void WatchPicture(RoleItem& picture);
  // Takes `gone` out of `pictures`, unless a newer picture of its id holds the entry.
  static void Forget(Pictures& pictures, const RoleItem& gone);

 private:
  eng::Node* LayerContainer(int layer);
  RoleItem* NewPicture(eng::Node& container);
  eng::Image* FirstChildImage(eng::Node& picture, bool& created);
  void AddHairLight(RoleItem& picture);
  void AddSkinLine(RoleItem& picture);
  eng::Color HairColor() const;

  std::shared_ptr<const eng::LayoutTemplate> itemTemplate_;
  std::shared_ptr<const eng::LayoutTemplate> addImageTemplate_;
  std::map<std::string, eng::Handle<eng::Node>> layers_;
  int bodyColorID_ = 1;
  std::optional<std::string> hairColorID_;
  eng::Handle<eng::Image> handOverlay_;
  eng::Handle<eng::Image> frontHair_;
  eng::Handle<eng::Image> backHair_;
};

}  // namespace orl
