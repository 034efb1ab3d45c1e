#pragma once
// One category tab of the catalogue's tab strip: a background, the category
// icon "Image" and the selection highlight "select". A click opens the
// category; it registers itself in DressHorizontal.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/data/shared_types.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace orl {

class DressHorizontalItem : public eng::Component {
 public:
  static DressHorizontalItem& Create(eng::Node& node, BigEquipType category);

  BigEquipType category = BigEquipType::Body;

  // Selected: background clear, highlight shown, icon nudged left.
  void SetBGActive(bool on);
  void OnClickTab();

  eng::Image* background() const { return background_.Get(); }
  eng::Image* icon() const { return icon_.Get(); }
  eng::Image* select() const { return select_.Get(); }

 private:
  eng::Handle<eng::Image> background_;
  eng::Handle<eng::Image> icon_;
  eng::Handle<eng::Image> select_;
};

}  // namespace orl
