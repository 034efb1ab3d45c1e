#pragma once
// One category list of the room catalogue: a scrolling list whose
// "Viewport/Content" holds the category's item buttons (or, for Body, the
// saved-doll cells below the "AddBG/Add" head). Shown and hidden through its
// canvas group; it registers itself in RoomVerticalGroup.
#include "engine/scene/component.h"
#include "game/catalogue/category_column.h"
#include "game/data/shared_types.h"

namespace eng {
class Node;
}  // namespace eng

namespace orl {

class RoomVerticalItem : public eng::Component {
 public:
  // Builds the list on `node` (a list layout copy); for Body also binds the
  // head's "Add" button to starting a new doll.
  static RoomVerticalItem& Create(eng::Node& node, RoomMoveType category);

  RoomMoveType category = RoomMoveType::Body;

  // Where the buttons or cells are created ("Viewport/Content").
  eng::Node& CreateTransform() const;
  // Visible, interactable and hit-testable, or none of these.
  void SetCanvasActive(bool on);
  bool IsShown() const;

 private:
  CategoryColumn column_;
};

}  // namespace orl
