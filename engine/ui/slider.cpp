/*
 * Keeps one float within its limits and mirrors it in the anchors of the fill and handle nodes. A
 * press or drag becomes a fraction of the track, then a value, and every write of the value ends
 * in Set. Set stores first, moves the visuals next and notifies last, so a listener finds the
 * slider already up to date. Start places the visuals without notifying.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"

namespace eng {

namespace {
bool Reversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
int Axis(Slider::Direction d) {
  return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
}  // namespace

bool Slider::Usable() const { return isActiveAndEnabled() && interactable && CanvasGroup::InteractableFor(node()); }

bool Slider::Set(float v, bool notify) {
  // minValue may be above maxValue, while std::clamp needs its bounds in order.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN would pass through the clamp and then differ from value_ on each call; infinities of
  // either sign also become the lower bound.
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs for an unchanged value too, so setting the same value again picks up new limits or a new
  // direction.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(*this, value_);
  return changed;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Swapped limits work: from 10 to 0, a value of 4 gives (4 -
  // 10) / (0 - 10) = 0.6.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::Start() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int axis = Axis(direction);
  const bool rev = Reversed(direction);
  if (Node* fill = fillRect.Get()) {
    Vec2 mn{0, 0}, mx{1, 1};
    // At n = 0.3, LeftToRight spans 0 to 0.3 and RightToLeft 0.7 to 1; the other axis stays full.
    if (axis == 0) { if (rev) mn.x = 1 - n; else mx.x = n; }
    else { if (rev) mn.y = 1 - n; else mx.y = n; }
    if (fill->rect().anchorMin() != mn || fill->rect().anchorMax() != mx) fill->rect().SetAnchors(mn, mx);
  }
  if (Node* handle = handleRect.Get()) {
    Vec2 mn{0, 0}, mx{1, 1};
    const float at = rev ? 1 - n : n;
    if (axis == 0) { mn.x = mx.x = at; } else { mn.y = mx.y = at; }
    if (handle->rect().anchorMin() != mn || handle->rect().anchorMax() != mx) handle->rect().SetAnchors(mn, mx);
  }
}

void Slider::FollowPointer(const PointerEventData& data) {
  // The track is the handle's (or else the fill's) parent, or the slider itself.
  const Node* track = &node();
  if (Node* h = handleRect.Get(); h && h->parent()) track = h->parent();
  else if (Node* f = fillRect.Get(); f && f->parent()) track = f->parent();
  Vec2 local;
  const Camera* cam = data.pressEventCamera ? data.pressEventCamera : CameraFor(node());
  if (!ScreenPointToLocal(*track, data.position, cam, local)) return;
  const Rect r = track->rect().rect();
  const int axis = Axis(direction);
  const float size = axis == 0 ? r.width : r.height;
  if (size <= 0) return;
  float n = axis == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
  n = std::clamp(n, 0.0f, 1.0f);
  // On a track 200 wide starting at x -100, a pointer at 50 gives 0.75, which RightToLeft turns
  // into 0.25.
  if (Reversed(direction)) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) { if (Usable()) FollowPointer(data); }
void Slider::OnBeginDrag(PointerEventData& data) { if (Usable()) FollowPointer(data); }
void Slider::OnDrag(PointerEventData& data) { if (Usable()) FollowPointer(data); }

}  // namespace eng
