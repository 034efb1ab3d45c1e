#include "engine/render/capture.h"

#include "engine/render/draw_pass.h"
#include "engine/render/renderer.h"

namespace eng {

std::shared_ptr<Picture> CaptureScene(const Scene& scene, int width, int height) {
  auto target = Renderer::Offscreen(width, height);
  if (!target) return nullptr;
  DrawPass pass;
  pass.Draw(scene, *target);
  return target->ReadPixels();
}

}  // namespace eng
