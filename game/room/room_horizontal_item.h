#pragma once
// One category tab of the room catalogue: a background (the node's own
// image), the category icon "Image" and the selection highlight "select". A
// click opens the category's list; it registers itself in RoomHorizontal.
#include "engine/scene/component.h"
#include "game/catalogue/category_tab_look.h"
#include "game/data/shared_types.h"

namespace orl {

class RoomHorizontalItem : public eng::Component {
 public:
  static RoomHorizontalItem& Create(eng::Node& node, RoomMoveType category);

  RoomMoveType category = RoomMoveType::Body;

  // Selected: background clear, highlight shown, icon nudged left.
  void SetActive(bool on);
  // Hides the open list and shows this tab's one.
  void OnClickTab();

  eng::Image* background() const { return look_.background.Get(); }
  eng::Image* icon() const { return look_.icon.Get(); }
  eng::Image* select() const { return look_.select.Get(); }

 private:
  CategoryTabLook look_;
};

}  // namespace orl
