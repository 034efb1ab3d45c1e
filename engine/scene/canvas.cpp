#include "engine/scene/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace eng {

float CanvasScaler::ScaleFactor() const {
  const float w = std::log2(std::max(1, Screen::width) / referenceResolution.x);
  const float h = std::log2(std::max(1, Screen::height) / referenceResolution.y);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::pow(2.0f, w + (h - w) * m);
}

void Canvas::Awake() {
  node().canvas_ = this;
  node().rect().Invalidate();
}
void Canvas::OnDestroy() {
  if (node().canvas_ == this) node().canvas_ = nullptr;
  node().rect().Invalidate();
}

bool Canvas::isRootCanvas() const {
  for (Node* n = node().parent(); n; n = n->parent())
    if (n->canvas_) return false;
  return true;
}

float Canvas::scaleFactor() const {
  const auto* scaler = node().GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactor() : 1.0f;
}

Vec2 Canvas::canvasSize() const {
  const float s = scaleFactor();
  return {Screen::width / s, Screen::height / s};
}

Camera* Canvas::camera() const { return worldCamera ? worldCamera : Camera::main(); }

Affine Canvas::WorldMatrix() const {
  const Camera* cam = camera();
  const float unitsPerPixel = cam ? cam->WorldUnitsPerPixel() : 10.0f / std::max(1, Screen::height);
  const Vec3 c = cam ? cam->node().rect().position() : Vec3{};
  const float s = scaleFactor() * unitsPerPixel;
  return Affine::TRS({c.x, c.y}, 0, {s, s});
}

}  // namespace eng
