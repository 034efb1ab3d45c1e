#pragma once
// The doll of the dress-up screen: a stack of layer containers (children of
// this node, named by their layer number, in ascending order), each holding at
// most one item picture. Hair layers get the hair tint and an untinted
// highlight; hand items get a skin-tinted line. Saves the doll to its save
// file and rebuilds it from one or from a suit of the suit book.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "game/doll/doll_colour.h"

namespace eng {
class Image;
class Node;
struct LayoutTemplate;
}  // namespace eng

namespace orl {

class RoleItem;

class DressRole : public eng::Component {
 public:
  // The doll of the open dress screen, or null.
  static DressRole* Instance();

  void CreateItem(int id);
  void RemoveItem(int id);

  int BodyColorID() const { return bodyColorID_; }
  void SetBodyColorID(int id);
  const std::optional<std::string>& HairColorID() const { return hairColorID_; }
  void SetHairColorID(std::optional<std::string> digits);

  // Writes the doll to "BodyDir/BodySave_<currentSaveID>.data".
  bool SaveRole();
  // Rebuilds the doll from save file `saveId`; an unreadable file changes nothing.
  void CreateBuyLocalData(int saveId);
  // Puts on every item of book `bookId`.
  void CreateByBook(int bookId);

  eng::Image* handOverlay() const { return handOverlay_.Get(); }
  eng::Image* frontHairImage() const { return frontHair_.Get(); }
  eng::Image* backHairImage() const { return backHair_.Get(); }

  void Awake() override;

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
