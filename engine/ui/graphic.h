#pragma once
// Base of everything drawn on a canvas (images, texts): a colour tint, whether
// the pointer can hit it, and the opacity the canvas groups above it impose.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace eng {

class Camera;

class Graphic : public Component {
 public:
  static constexpr uint32_t kKind = kind::kGraphic;
  Graphic() { kinds_ |= kKind; }
  Color color = Color::White();
  // Takes part in raycasts (pointer hits) when set.
  bool raycastTarget = true;

  // Whether the screen point (pixels, y up) falls inside this graphic's rect,
  // seen through `camera` (null: the canvas's own camera). Masks and canvas
  // groups are the raycaster's business, not this test's.
  virtual bool IsRaycastHit(Vec2 screenPoint, const Camera* camera) const;

  // Tint that transitions (a button's colour states) lay over `color`
  // without touching it; game code owns `color`.
  Color crossFadeColor = Color::White();

  // What to draw with: color x crossFadeColor, alpha x EffectiveAlpha().
  Color DrawColor() const;

  // Product of the alphas of the enabled canvas groups on this node and its
  // ancestors, stopping after a group that ignores its parents.
  float EffectiveAlpha() const;
};

}  // namespace eng
