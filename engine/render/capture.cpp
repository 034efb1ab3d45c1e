#include "engine/render/capture.h"

#include "engine/ui/layout_rebuilder.h"

#include "engine/render/draw_pass.h"
#include "engine/render/renderer.h"

namespace eng {

std::shared_ptr<Picture> CaptureScene(const Scene& scene, int width, int height) {
  auto target = Renderer::Offscreen(width, height);
  if (!target) return nullptr;
  LayoutRebuilder::RebuildAll(const_cast<Scene&>(scene));  // layout is derived state
  DrawPass pass;
  pass.Draw(scene, *target);
  return target->ReadPixels();
}

}  // namespace eng
