/*
 * Tests a screen point against the node's rect and works out the tint and opacity a graphic is
 * drawn with.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"

namespace eng {

bool Graphic::IsRaycastHit(Vec2 screenPoint, const Camera* camera) const {
  const Camera* cam = camera ? camera : CameraFor(node());
  Vec2 local;
  if (!ScreenPointToLocal(node(), screenPoint, cam, local)) return false;
  return node().rect().rect().Contains(local);
}

Color Graphic::DrawColor() const {
  Color c = color * crossFadeColor;
  // Multiplied in: a tint alpha of 0.8 under an effective alpha of 0.5 gives 0.4.
  c.a *= EffectiveAlpha();
  return c;
}

float Graphic::EffectiveAlpha() const { return CanvasGroup::AlphaFor(node()); }

}  // namespace eng
