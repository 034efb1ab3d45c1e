#pragma once
// The placement of a node inside its parent's rectangle, with the semantics of
// a UI rect transform: anchors (normalised points of the parent rectangle), a
// pivot (normalised point of the own rectangle), the anchored position (pivot
// relative to the anchor reference point) and the size delta (own size minus
// the anchors' span). Layout units are reference pixels of the root canvas.
//
// The own rectangle and the world matrix are cached: a transform recomputes
// them only after it changed or something above it did (each computed state
// carries a stamp, and a transform remembers the stamp of its parent's state
// it was computed from). Root canvases, which follow the screen and the
// camera, are compared with their sources on every use.
#include <cstdint>

#include "engine/scene/math.h"

namespace eng {

class Node;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform {
 public:
  explicit RectTransform(Node& owner) : owner_(owner) {}

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v) { anchorMin_ = v; Changed(); }
  void SetAnchorMax(Vec2 v) { anchorMax_ = v; Changed(); }
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; Changed(); }
  void SetPivot(Vec2 v) { pivot_ = v; Changed(); }
  void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; Changed(); }
  void SetSizeDelta(Vec2 v) { sizeDelta_ = v; Changed(); }
  // Size along one axis, keeping the anchors (for stretched anchors this changes sizeDelta).
  void SetSize(Vec2 size);

  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  // The own rectangle in local space (relative to the pivot).
  Rect rect() const;

  // Position of the pivot in the parent's local space (z kept separately).
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 s) { scale_ = s; Changed(); }
  float localRotationZ() const { return rotationZ_; }  // degrees, counter-clockwise
  void SetLocalRotationZ(float degrees) { rotationZ_ = degrees; Changed(); }

  // World space: the canvas's world transform applied (see Canvas).
  Affine LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 position() const;  // world position of the pivot
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 out[4]) const;

  // Local transform relative to the parent's local space.
  Affine LocalMatrix() const;

  // Bumps whenever this transform changed (renderers and layout use it).
  unsigned version() const { return version_; }

  // Forgets the cached rectangle and matrix (the node became or stopped being a root canvas).
  void Invalidate() { cachedStamp_ = 0; }

 private:
  friend class Node;
  void Changed() {
    ++version_;
    cachedStamp_ = 0;
  }
  Rect ParentRect() const;
  // Brings the cached rectangle and world matrix up to date; the stamp of that state.
  uint64_t Refresh() const;

  Node& owner_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  float z_ = 0;
  Vec3 scale_{1, 1, 1};
  float rotationZ_ = 0;
  unsigned version_ = 0;

  mutable Rect cachedRect_{};
  mutable Affine cachedWorld_{};
  mutable uint64_t cachedStamp_ = 0;  // 0: to be computed
  mutable uint64_t parentStamp_ = 0;  // the parent's state the cache was computed from
};

}  // namespace eng
