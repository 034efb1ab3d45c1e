/*
 * Turns anchors, pivot, size delta, rotation and scale into a local rectangle and a world matrix,
 * and solves the reverse for setters. Derived values are read through Refresh, which for an
 * ordinary node brings the parent up to date first. Setters end in Changed, which zeroes the
 * stamp; descendants aren't notified but notice on their next read that the parent's stamp differs
 * from the one they kept.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/canvas.h"
#include "engine/scene/node.h"

namespace eng {
namespace {
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
bool IsRootCanvas(const Node& n) { return n.GetComponent<Canvas>() && n.GetComponent<Canvas>()->isRootCanvas(); }
bool Same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
bool Same(const Affine& m, const Affine& n) {
  return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}
// One counter serves all transforms, so stamps of different parents never coincide and moving to
// another parent can't look like an unchanged state. Counting starts at 1, leaving 0 for "not
// computed" and "no parent".
uint64_t NextStamp() {
  static uint64_t stamp = 0;
  return ++stamp;
}
}  // namespace

uint64_t RectTransform::Refresh() const {
  if (owner_.canvas_ && IsRootCanvas(owner_)) {
    // Follows the screen and the camera: compared with them every time.
    const Vec2 size = owner_.canvas_->canvasSize();
    const Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Affine world = owner_.canvas_->WorldMatrix();
    // A non-zero parentStamp_ means the cache dates from when this node was an ordinary child. The
    // stamp is renewed just on a real difference, so descendants keep their caches while the
    // screen and camera stand still.
    if (cachedStamp_ == 0 || parentStamp_ != 0 || !Same(r, cachedRect_) || !Same(world, cachedWorld_)) {
      cachedRect_ = r;
      cachedWorld_ = world;
      parentStamp_ = 0;
      cachedStamp_ = NextStamp();
    }
    return cachedStamp_;
  }
  const Node* p = owner_.parent();
  // The recursion climbs to the top on each read, so even a cache hit costs one step per ancestor.
  // It also makes the parent's cached fields below safe to read directly.
  const uint64_t parentStamp = p ? p->rect_.Refresh() : 0;
  if (cachedStamp_ != 0 && parentStamp == parentStamp_) return cachedStamp_;
  const Rect pr = p ? p->rect_.cachedRect_ : Rect{};
  // With anchors (0,0) to (1,1), a parent of 800 x 600 and a size delta of (-20,-20), the size is
  // 780 x 580. A centred pivot then puts the lower-left corner at (-390,-290).
  const Vec2 size = (anchorMax_ - anchorMin_).Scale(pr.Size()) + sizeDelta_;
  cachedRect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  // localPosition() and LocalMatrix() from the parent's cached rectangle.
  const Vec2 position =
      p ? pr.Min() + Lerp(anchorMin_, anchorMax_, pivot_).Scale(pr.Size()) + anchoredPosition_ : anchoredPosition_;
  const Affine local = Affine::TRS(position, rotationZ_, {scale_.x, scale_.y});
  cachedWorld_ = p ? p->rect_.cachedWorld_ * local : local;
  parentStamp_ = parentStamp;
  cachedStamp_ = NextStamp();
  return cachedStamp_;
}

Rect RectTransform::ParentRect() const {
  const Node* p = owner_.parent();
  return p ? p->rect().rect() : Rect{};
}

Rect RectTransform::rect() const {
  Refresh();
  return cachedRect_;
}

void RectTransform::SetSize(Vec2 size) {
  const Rect pr = ParentRect();
  // Solves the size formula of Refresh for the delta: if the anchors span 400 of the parent's
  // width, a width of 500 stores 100.
  sizeDelta_ = size - (anchorMax_ - anchorMin_).Scale(pr.Size());
  Changed();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_.Scale(pivot_); }
Vec2 RectTransform::offsetMax() const {
  return anchoredPosition_ + sizeDelta_.Scale(Vec2{1, 1} - pivot_);
}
// Moves the lower-left corner and leaves offsetMax in place. With position 0, size delta 100 and
// pivot 0.5 the offsets are -50 and 50; setting the minimum to -30 gives size delta 80 and
// position 10, so the maximum is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vec2 v) {
  const Vec2 delta = v - offsetMin();
  sizeDelta_ = sizeDelta_ - delta;
  anchoredPosition_ = anchoredPosition_ + delta.Scale(Vec2{1, 1} - pivot_);
  Changed();
}
void RectTransform::SetOffsetMax(Vec2 v) {
  const Vec2 delta = v - offsetMax();
  sizeDelta_ = sizeDelta_ + delta;
  anchoredPosition_ = anchoredPosition_ + delta.Scale(pivot_);
  Changed();
}

Vec3 RectTransform::localPosition() const {
  if (!owner_.parent()) return {anchoredPosition_, z_};
  const Rect pr = ParentRect();
  const Vec2 ref = pr.Min() + Lerp(anchorMin_, anchorMax_, pivot_).Scale(pr.Size());
  return {ref + anchoredPosition_, z_};
}

void RectTransform::SetLocalPosition(Vec3 p) {
  z_ = p.z;
  if (!owner_.parent()) {
    anchoredPosition_ = p.xy();
  } else {
    const Rect pr = ParentRect();
    const Vec2 ref = pr.Min() + Lerp(anchorMin_, anchorMax_, pivot_).Scale(pr.Size());
    // Exact counterpart of localPosition: subtracts the same anchor reference point that is added
    // there.
    anchoredPosition_ = p.xy() - ref;
  }
  Changed();
}

Affine RectTransform::LocalMatrix() const {
  return Affine::TRS(localPosition().xy(), rotationZ_, {scale_.x, scale_.y});
}

Affine RectTransform::LocalToWorld() const {
  Refresh();
  return cachedWorld_;
}

Vec3 RectTransform::position() const {
  const Affine m = LocalToWorld();
  return {m.tx, m.ty, z_};
}

void RectTransform::SetPosition(Vec3 world) {
  if (owner_.canvas_ && IsRootCanvas(owner_)) return;  // placed by its camera
  const Node* p = owner_.parent();
  // The parent's inverse brings the world point into the space that SetLocalPosition expects; z
  // isn't transformed.
  const Vec2 local = p ? p->rect().LocalToWorld().Inverse().Apply(world.xy()) : world.xy();
  SetLocalPosition({local, world.z});
}

Vec3 RectTransform::lossyScale() const {
  const Vec2 s = LocalToWorld().ScaleFactors();
  // The z factor is the node's own, as the 2D matrix carries none from its ancestors.
  return {s.x, s.y, scale_.z};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  const Rect r = rect();
  const Affine m = LocalToWorld();
  const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height},
                           {r.x + r.width, r.y}};
  for (int i = 0; i < 4; ++i) out[i] = Vec3{m.Apply(corners[i]), z_};
}

}  // namespace eng
