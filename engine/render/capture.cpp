/*
 * Both captures make an off-screen target, lay out the scene, draw it with a fresh DrawPass and
 * read the pixels back; without a target they return before touching the layout.
 */
#include "engine/render/capture.h"

#include "engine/render/draw_pass.h"
#include "engine/render/renderer.h"
#include "engine/ui/layout_rebuilder.h"

namespace eng {

std::shared_ptr<Picture> CaptureScene(Scene& scene, int width, int height) {
  auto target = Renderer::Offscreen(width, height);
  if (!target) return nullptr;
  LayoutRebuilder::RebuildAll(scene);  // the picture shows the laid-out scene
  DrawPass pass;
  pass.Draw(scene, *target);
  return target->ReadPixels();
}

std::shared_ptr<Picture> CaptureNode(Scene& scene, const Node& node, int width, int height) {
  auto target = Renderer::Offscreen(width, height);
  if (!target) return nullptr;
  // Must come before DrawAlone, which scales the node's current rect to the target.
  LayoutRebuilder::RebuildAll(scene);
  DrawPass pass;
  pass.DrawAlone(node, *target, Color{0, 0, 0, 0});
  return target->ReadPixels();
}

}  // namespace eng
