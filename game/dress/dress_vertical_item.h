#pragma once
// One category column of the catalogue: a scrolling list whose
// "Viewport/Content" holds the category's item buttons. Shown and hidden
// through its canvas group; it registers itself in DressVerticalGroup.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/data/shared_types.h"

namespace eng {
class CanvasGroup;
class Node;
}  // namespace eng

namespace orl {

class DressVerticalItem : public eng::Component {
 public:
  static DressVerticalItem& Create(eng::Node& node, BigEquipType category);

  BigEquipType category = BigEquipType::Body;

  // Where the item buttons are created ("Viewport/Content").
  eng::Node& CreateTransform() const;
  // Visible, interactable and hit-testable, or none of these.
  void SetCanvasActive(bool on);

 private:
  eng::Handle<eng::Node> createTransform_;
  eng::Handle<eng::CanvasGroup> group_;
};

}  // namespace orl
