/*
 * Keeps a shared list of enabled cameras, whose front is the main one, and converts between screen
 * pixels and world units. Both conversions put the screen centre at the node's position and pass z
 * through unchanged.
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace eng {
namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::main() { return Cameras().empty() ? nullptr : Cameras().front(); }

// Appending means a camera that is disabled and enabled again goes behind the others.
void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }

float Camera::WorldUnitsPerPixel() const {
  // Size 5 on a screen 1000 pixels high gives 0.01.
  return 2.0f * orthographicSize / static_cast<float>(std::max(1, Screen::height));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 p = node().rect().position();
  const float u = WorldUnitsPerPixel();
  return {p.x + (screen.x - Screen::width * 0.5f) * u, p.y + (screen.y - Screen::height * 0.5f) * u,
          screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 p = node().rect().position();
  const float u = WorldUnitsPerPixel();
  return {(world.x - p.x) / u + Screen::width * 0.5f, (world.y - p.y) / u + Screen::height * 0.5f,
          world.z};
}

}  // namespace eng
