#pragma once
// A dimming mask over its whole rect with one hole, to point the player at a
// control. The hole is a circle or a rounded rectangle around a target node;
// it follows the target and glides to a new one (centre, size and rounding
// approach their goals critically damped, over `smoothTime`).
//
// Pointer hits: the mask takes every point of its rect except those inside
// the hole that also lie on the target, so a tap there reaches the control
// under the mask and every other tap is swallowed. A hole larger than its
// target (a circle around a square button, the padding) shows the target's
// surroundings without letting taps through to them.
#include <memory>

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphic.h"

namespace eng {

class Node;
class Picture;

class FocusMask : public Graphic {
 public:
  enum class Shape { Circle = 0, Rect = 1 };

  // The hole in the mask's local space: a rectangle of half sizes `half`
  // with corners rounded by `corner` (a circle: both halves and the corner
  // equal the radius). Points on its edge are inside.
  struct Hole {
    Vec2 centre{};
    Vec2 half{};
    float corner = 0;
    bool Contains(Vec2 local) const;
    bool Empty() const { return half.x <= 0 || half.y <= 0; }
  };

  // Seconds in which the hole closes most of the way to its goal.
  float smoothTime = 0.2f;
  // Rounding of a rectangular hole (layout units), and the margin the hole
  // keeps around its target.
  float cornerRadius = 24.0f;
  float padding = 10.0f;

  // Puts the hole around `target`: a circle through the corners of the
  // target's rect (plus the padding), or the rect itself with rounded corners.
  // From no hole it opens at the target's centre, else it glides from where it is.
  void FocusOn(Node& target, Shape shape);
  // No hole: the whole rect is dimmed and every tap swallowed.
  void FillScreen();

  Node* target() const { return target_.Get(); }
  Shape shape() const { return shape_; }
  const Hole& hole() const { return hole_; }
  const Hole& goal() const { return goal_; }

  // Whether a tap at `local` (the mask's space) goes through to the target.
  bool PassesThrough(Vec2 local) const;
  bool IsRaycastHit(Vec2 screenPoint, const Camera* camera) const override;

  // `node`'s rect as seen in the mask's local space (the bounding box of its
  // corners), wherever it sits in the scene; empty when it cannot be seen.
  Rect LocalBoundsOf(const Node& node) const;

  // Moves the hole `dt` seconds toward its goal (Update does it every frame).
  void Step(float dt);
  void Update() override;

  // What the draw pass fills: up to four bands around the hole and its four
  // rounded corners (local rects). A corner patch shows CornerPicture(), its
  // arc's centre at the patch's (flipX ? left : right, flipY ? top : bottom) corner.
  struct Patch {
    Rect rect;
    bool corner = false;
    bool flipX = false, flipY = false;
  };
  int Patches(Patch out[8]) const;
  // Opaque outside a quarter circle whose centre is the picture's lower-right
  // corner, clear inside, with a smooth edge; shared by every mask.
  static const Picture& CornerPicture();

 private:
  Hole GoalFor(const Node& target) const;

  Handle<Node> target_;
  Shape shape_ = Shape::Rect;
  Hole hole_{};
  Hole goal_{};
  // Speeds of the smooth approach: centre x, y, half x, y, corner.
  float velocity_[5] = {};
};

// Critically damped approach of `current` to `goal` over about `smoothTime`
// seconds, never overshooting; `velocity` carries the state between calls.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float dt);

}  // namespace eng
