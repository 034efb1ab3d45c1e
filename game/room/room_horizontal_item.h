#pragma once
// One category tab of the room catalogue: a background (the node's own
// image), the category icon "Image" and the selection highlight "select". A
// click opens the category's list; it registers itself in RoomHorizontal.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/data/shared_types.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace orl {

class RoomHorizontalItem : public eng::Component {
 public:
  static RoomHorizontalItem& Create(eng::Node& node, RoomMoveType category);

  RoomMoveType category = RoomMoveType::Body;

  // Selected: background clear, highlight shown, icon nudged left.
  void SetActive(bool on);
  // Hides the open list and shows this tab's one.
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
