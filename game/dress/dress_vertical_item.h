#pragma once
// One category column of the catalogue: a scrolling list whose
// "Viewport/Content" holds the category's item buttons. Shown and hidden
// through its canvas group; it registers itself in DressVerticalGroup.
// Showing it lets its listed buttons decode their thumbnails.
#include "engine/scene/component.h"
#include "game/catalogue/category_column.h"
#include "game/data/shared_types.h"

namespace eng {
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
  // As the last SetCanvasActive left it, or as the layout shows it before that.
  bool IsShown() const { return shown_; }

 private:
  CategoryColumn column_;
  bool shown_ = false;
};

}  // namespace orl
