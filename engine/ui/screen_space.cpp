/*
 * Converts points between screen, world and a node's local space, using the given camera or,
 * without one, a fixed view centred on the world origin. Callers usually get the camera from
 * CameraFor, which looks for the outermost canvas above the node.
 */
#include "engine/ui/screen_space.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace eng {

Canvas* RootCanvasOf(const Node& node) {
  Canvas* root = nullptr;
  // Does not stop at the first canvas, so an outer one replaces any nested canvas found before it.
  for (const Node* n = &node; n; n = n->parent())
    if (auto* c = n->GetComponent<Canvas>()) root = c;
  return root;
}

const Camera* CameraFor(const Node& node) {
  if (Canvas* c = RootCanvasOf(node)) return c->camera();
  return Camera::main();
}

namespace {
float UnitsPerPixel(const Camera* camera) {
  // At a screen height of 1000 this is 0.01 units per pixel; the max avoids dividing by zero.
  return camera ? camera->WorldUnitsPerPixel() : 10.0f / static_cast<float>(std::max(1, Screen::height));
}
}  // namespace

Vec2 WorldToScreen(Vec2 world, const Camera* camera) {
  if (camera) return camera->WorldToScreenPoint(Vec3{world, 0}).xy();
  const float u = UnitsPerPixel(camera);
  return {world.x / u + Screen::width * 0.5f, world.y / u + Screen::height * 0.5f};
}

Vec2 ScreenToWorld(Vec2 screen, const Camera* camera) {
  if (camera) return camera->ScreenToWorldPoint(Vec3{screen, 0}).xy();
  const float u = UnitsPerPixel(camera);
  return {(screen.x - Screen::width * 0.5f) * u, (screen.y - Screen::height * 0.5f) * u};
}

bool ScreenPointToLocal(const Node& node, Vec2 screen, const Camera* camera, Vec2& local) {
  const Affine m = node.rect().LocalToWorld();
  // A collapsed transform has no inverse; `local` is then left untouched.
  if (std::fabs(m.Determinant()) < 1e-12f) return false;
  local = m.Inverse().Apply(ScreenToWorld(screen, camera));
  return true;
}

Rect ScreenBounds(const Node& node, const Camera* camera) {
  Vec3 corners[4];
  node.rect().GetWorldCorners(corners);
  Vec2 lo = WorldToScreen(corners[0].xy(), camera), hi = lo;
  // All four corners are needed, since under rotation any of them can be the outermost.
  for (int i = 1; i < 4; ++i) {
    const Vec2 s = WorldToScreen(corners[i].xy(), camera);
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace eng
