/*
 * Works out the wanted size on each constrained axis, from the preferred size or the layout
 * group's padding, and resizes the node only when that differs from its present size.
 */
#include "engine/ui/content_size_fitter.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/layout_group.h"

namespace eng {

namespace {
float MinSizeOf(const Node& node, int axis) {
  // Children may shrink to nothing; a group keeps its padding.
  if (const auto* g = node.GetComponent<LayoutGroup>(); g && g->enabled())
    return axis == 0 ? static_cast<float>(g->padding.left + g->padding.right)
                     : static_cast<float>(g->padding.top + g->padding.bottom);
  return 0;
}
}  // namespace

bool ContentSizeFitter::Fit() {
  RectTransform& rt = node().rect();
  const Rect r = rt.rect();
  // Starts as the current size, so an unconstrained axis is passed back unchanged to SetSize.
  Vec2 size{r.width, r.height};
  const FitMode modes[2] = {horizontalFit, verticalFit};
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    const float want = modes[axis] == FitMode::PreferredSize ? PreferredSizeOf(node(), axis) : MinSizeOf(node(), axis);
    (axis == 0 ? size.x : size.y) = want;
  }
  // Ignores rounding noise: a width of 100.0004 against a wanted 100 reports no change and leaves
  // the rect alone.
  if (std::fabs(size.x - r.width) < 0.001f && std::fabs(size.y - r.height) < 0.001f) return false;
  rt.SetSize(size);
  return true;
}

}  // namespace eng
