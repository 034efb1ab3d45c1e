#pragma once
// The hair colour swatches shown while a hair tab is open: one button per
// hair colour of the colour table (after the mixer button "Grid/Draw"); a tap
// tints the doll's hair.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class CanvasGroup;
class Node;
}  // namespace eng

namespace orl {

class ColorPanel : public eng::Component {
 public:
  static ColorPanel* instance();

  // Visible, interactable and hit-testable, or none of these.
  void Show(bool on);
  eng::Node* Grid() const { return grid_.Get(); }

  void Awake() override;
  void Start() override;

 private:
  eng::Handle<eng::Node> grid_;
  eng::Handle<eng::CanvasGroup> group_;
};

}  // namespace orl
