/*
 * Turns the screen size into a canvas scale, then into the canvas's size and its matrix into world
 * space. The scaler compares the screen with its reference resolution, and the canvas multiplies
 * that factor by the camera's units per pixel. Nothing is cached here, so each call follows the
 * current screen and camera.
 */
#include "engine/scene/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace eng {

float CanvasScaler::EffectiveMatch() const {
  if (screenMatchMode == ScreenMatchMode::MatchWidthOrHeight) return std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Width over height of the screen against the reference, cross-multiplied.
  const float screenWide = static_cast<float>(std::max(1, Screen::width)) * referenceResolution.y;
  const float referenceWide = static_cast<float>(std::max(1, Screen::height)) * referenceResolution.x;
  return screenWide > referenceWide ? 1.0f : 0.0f;
}

float CanvasScaler::ScaleFactor() const {
  const float byWidth = static_cast<float>(std::max(1, Screen::width)) / referenceResolution.x;
  const float byHeight = static_cast<float>(std::max(1, Screen::height)) / referenceResolution.y;
  const float m = EffectiveMatch();
  if (m <= 0.0f) return byWidth;
  if (m >= 1.0f) return byHeight;
  // Blending the logarithms gives a geometric mean: ratios 2 and 1 at match 0.5 give about 1.41,
  // not 1.5.
  return std::pow(2.0f, std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * m);
}

void Canvas::Awake() {
  node().canvas_ = this;
  node().rect().Invalidate();
}
void Canvas::OnDestroy() {
  // Clears the pointer only while it is still this canvas, so another one registered on the node
  // stays.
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
  // Without a camera, falls back to the 10 world units of height that a default camera shows.
  const float unitsPerPixel = cam ? cam->WorldUnitsPerPixel() : 10.0f / std::max(1, Screen::height);
  const Vec3 c = cam ? cam->node().rect().position() : Vec3{};
  const float s = scaleFactor() * unitsPerPixel;
  return Affine::TRS({c.x, c.y}, 0, {s, s});
}

}  // namespace eng
