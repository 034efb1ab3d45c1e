#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/screen_space.h"

namespace eng {

namespace {
// The node's rect corners in `space`'s local coordinates (null: world).
void RectIn(const Node& node, const Node* space, Vec2& mn, Vec2& mx) {
  Vec3 corners[4];
  node.rect().GetWorldCorners(corners);
  const Affine toSpace = space ? space->rect().WorldToLocal() : Affine{};
  mn = mx = toSpace.Apply(corners[0].xy());
  for (int i = 1; i < 4; ++i) {
    const Vec2 p = toSpace.Apply(corners[i].xy());
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
}
}  // namespace

const Node* ScrollRect::View() const {
  if (Node* v = viewport.Get()) return v;
  return &node();
}

bool ScrollRect::GetBounds(Bounds& view, Bounds& contentBounds) const {
  const Node* c = content.Get();
  if (!c) return false;
  const Node* space = c->parent();
  RectIn(*View(), space, view.min, view.max);
  RectIn(*c, space, contentBounds.min, contentBounds.max);
  // Content smaller than the view stays where its pivot puts it.
  const Vec2 pivot = c->rect().pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float& cmin = axis ? contentBounds.min.y : contentBounds.min.x;
    float& cmax = axis ? contentBounds.max.y : contentBounds.max.x;
    const float vsize = axis ? view.max.y - view.min.y : view.max.x - view.min.x;
    const float excess = vsize - (cmax - cmin);
    if (excess > 0) {
      const float p = axis ? pivot.y : pivot.x;
      cmin -= excess * p;
      cmax += excess * (1 - p);
    }
  }
  return true;
}

Vec2 ScrollRect::ClampOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds view, cb;
  if (!GetBounds(view, cb)) return offset;
  cb.min = cb.min + delta;
  cb.max = cb.max + delta;
  if (horizontal) {
    if (cb.min.x > view.min.x) offset.x = view.min.x - cb.min.x;
    else if (cb.max.x < view.max.x) offset.x = view.max.x - cb.max.x;
  }
  if (vertical) {
    if (cb.max.y < view.max.y) offset.y = view.max.y - cb.max.y;
    else if (cb.min.y > view.min.y) offset.y = view.min.y - cb.min.y;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 anchored) {
  Node* c = content.Get();
  if (!c) return;
  const Vec2 now = c->rect().anchoredPosition();
  if (!horizontal) anchored.x = now.x;
  if (!vertical) anchored.y = now.y;
  if (anchored == now) return;
  c->rect().SetAnchoredPosition(anchored);
}

bool ScrollRect::LocalPointer(const PointerEventData& data, Vec2& out) const {
  const Camera* cam = data.pressEventCamera ? data.pressEventCamera : CameraFor(node());
  return ScreenPointToLocal(*View(), data.position, cam, out);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  Node* c = content.Get();
  if (!c || !LocalPointer(data, pointerStart_)) return;
  // The drag starts from the press, so the threshold distance is not lost.
  PointerEventData press = data;
  press.position = data.pressPosition;
  LocalPointer(press, pointerStart_);
  contentStart_ = c->rect().anchoredPosition();
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  Node* c = content.Get();
  if (!dragging_ || !c) return;
  Vec2 local;
  if (!LocalPointer(data, local)) return;
  Vec2 position = contentStart_ + (local - pointerStart_);
  position = position + ClampOffset(position - c->rect().anchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  Node* c = content.Get();
  if (!c) return;
  // Steps: y towards the screen's top, x towards its right. Wheeling away from
  // the user shows what is above, tilting right what is to the right: the
  // content moves the other way.
  const Vec2 steps = data.scrollDelta;
  Vec2 delta{-steps.x, -steps.y};
  // A list that scrolls one way only takes the wheel's stronger axis, the
  // plain wheel moving a strip on as it moves a column down.
  if (vertical && !horizontal) delta = {0, std::fabs(steps.x) > std::fabs(steps.y) ? steps.x : -steps.y};
  if (horizontal && !vertical) delta = {std::fabs(steps.y) > std::fabs(steps.x) ? steps.y : -steps.x, 0};
  delta = delta * (scrollSensitivity * kWheelStep);
  Vec2 position = c->rect().anchoredPosition() + delta;
  position = position + ClampOffset(position - c->rect().anchoredPosition());
  velocity_ = {};
  SetContentPosition(position);
}

void ScrollRect::ScrollToShow(const Node& target) {
  Node* c = content.Get();
  if (!c) return;
  Vec2 viewMin, viewMax, targetMin, targetMax;
  RectIn(*View(), c->parent(), viewMin, viewMax);
  RectIn(target, c->parent(), targetMin, targetMax);
  Vec2 delta{};
  if (horizontal) {
    if (targetMin.x < viewMin.x) delta.x = viewMin.x - targetMin.x;
    else if (targetMax.x > viewMax.x) delta.x = viewMax.x - targetMax.x;
  }
  if (vertical) {
    if (targetMax.y > viewMax.y) delta.y = viewMax.y - targetMax.y;
    else if (targetMin.y < viewMin.y) delta.y = viewMin.y - targetMin.y;
  }
  velocity_ = {};
  SetContentPosition(c->rect().anchoredPosition() + delta + ClampOffset(delta));
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
  havePrev_ = false;
}

void ScrollRect::LateUpdate() {
  Node* c = content.Get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  const Vec2 now = c->rect().anchoredPosition();
  if (dragging_) {
    if (havePrev_ && dt > 0 && inertia) {
      const Vec2 v = (now - prevPosition_) / dt;
      velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10.0f);
    }
  } else if (dt > 0) {
    Vec2 offset = ClampOffset({});
    // A float's last bits of difference between the bounds are no overshoot:
    // correcting them moves the content back and forth by as much every frame.
    constexpr float kSettled = 1e-3f;  // layout units
    if (std::fabs(offset.x) < kSettled) offset.x = 0;
    if (std::fabs(offset.y) < kSettled) offset.y = 0;
    if (offset.x != 0 || offset.y != 0) {
      // Out of bounds (the content or the view changed size): back inside at once.
      SetContentPosition(now + offset);
      if (offset.x != 0) velocity_.x = 0;
      if (offset.y != 0) velocity_.y = 0;
    } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
      velocity_ = velocity_ * std::pow(decelerationRate, dt);
      if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
      if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
      Vec2 position = now + velocity_ * dt;
      const Vec2 clamp = ClampOffset(position - now);
      if (clamp.x != 0) velocity_.x = 0;
      if (clamp.y != 0) velocity_.y = 0;
      SetContentPosition(position + clamp);
    } else if (!inertia) {
      velocity_ = {};
    }
  }
  prevPosition_ = c->rect().anchoredPosition();
  havePrev_ = true;
  const Vec2 n = normalizedPosition();
  if (n != lastNormalized_) {
    lastNormalized_ = n;
    onValueChanged.Invoke(*this, n);
  }
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds view, cb;
  if (!GetBounds(view, cb)) return {};
  Vec2 out{};
  const float hx = (cb.max.x - cb.min.x) - (view.max.x - view.min.x);
  const float hy = (cb.max.y - cb.min.y) - (view.max.y - view.min.y);
  out.x = hx > 0.001f ? (view.min.x - cb.min.x) / hx : (view.min.x > cb.min.x ? 1.0f : 0.0f);
  out.y = hy > 0.001f ? (view.min.y - cb.min.y) / hy : (view.min.y > cb.min.y ? 1.0f : 0.0f);
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  Node* c = content.Get();
  Bounds view, cb;
  if (!c || !GetBounds(view, cb)) return;
  const float hx = (cb.max.x - cb.min.x) - (view.max.x - view.min.x);
  const float hy = (cb.max.y - cb.min.y) - (view.max.y - view.min.y);
  Vec2 shift{};
  // Wanted content min = view min - p * hidden size.
  if (hx > 0) shift.x = (view.min.x - std::clamp(p.x, 0.0f, 1.0f) * hx) - cb.min.x;
  if (hy > 0) shift.y = (view.min.y - std::clamp(p.y, 0.0f, 1.0f) * hy) - cb.min.y;
  // The shift is in the content's parent space, which anchoredPosition uses too.
  SetContentPosition(c->rect().anchoredPosition() + shift);
  velocity_ = {};
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

}  // namespace eng
