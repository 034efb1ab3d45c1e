/*
 * Finds the visible screen area of a node by walking up its ancestors and intersecting the screen
 * rectangles of the enabled masks, held as edges until the end.
 */
#include "engine/ui/rect_mask.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/screen_space.h"

namespace eng {

Rect RectMask2D::ScreenRect() const { return ScreenBounds(node(), CameraFor(node())); }

bool RectMask2D::ClipRect(const Node& node, Rect& screen) {
  bool clipped = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const Node* n = &node; n; n = n->parent()) {
    const auto* mask = n->GetComponent<RectMask2D>();
    if (!mask || !mask->enabled()) continue;
    const Rect r = mask->ScreenRect();
    if (!clipped) {
      x0 = r.x; y0 = r.y; x1 = r.x + r.width; y1 = r.y + r.height;
      clipped = true;
    } else {
      x0 = std::max(x0, r.x); y0 = std::max(y0, r.y);
      x1 = std::min(x1, r.x + r.width); y1 = std::min(y1, r.y + r.height);
    }
  }
  // Masks that do not overlap leave crossed edges: 0 to 100 and 150 to 200 give 100 - 150 = -50,
  // clamped to width 0.
  if (clipped) screen = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  return clipped;
}

}  // namespace eng
