#pragma once
// Clips the drawing and the pointer hits of its node and subtree to the node's
// rect (as an axis-aligned screen rectangle).
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace eng {

class Node;

class RectMask2D : public Component {
 public:
  static constexpr uint32_t kKind = kind::kRectMask;
  RectMask2D() { kinds_ |= kKind; }
  // Screen rectangle (pixels, y up) that the enabled masks on `node` and its
  // ancestors leave visible. False when no mask applies (`screen` untouched);
  // true with the intersection in `screen` (possibly empty: width or height 0).
  static bool ClipRect(const Node& node, Rect& screen);

  // This mask's own rect on screen.
  Rect ScreenRect() const;
};

}  // namespace eng
