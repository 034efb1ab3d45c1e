#pragma once
// Draws the scene's canvases: root canvases by sorting order (then scene
// order), and inside each the active, enabled graphics in hierarchy order, so
// later siblings cover earlier ones. Images are stretched or nine-sliced and
// tinted; focus masks dim all but their hole; texts are drawn from their
// cached rasterization; canvas-group alpha multiplies in; rect masks clip.
//
// The target may have any size: the screen (Screen::width x height) is mapped
// onto the whole target, as a camera rendering into a texture of that size.
#include <vector>

#include "engine/scene/math.h"

namespace eng {

class Canvas;
class FocusMask;
class Image;
class Node;
class Renderer;
class Scene;
class Text;

class DrawPass {
 public:
  struct Stats {
    int graphicsDrawn = 0;
    int graphicsClippedAway = 0;
  };

  // Clears the target to `background` and draws every root canvas.
  void Draw(const Scene& scene, Renderer& target, Color background = {0, 0, 0, 1});
  // Clears the target to `background` and draws `node` and its subtree alone,
  // the node's rect mapped onto the whole target (what a camera framing that
  // one object sees). Nothing is drawn for an inactive node.
  void DrawAlone(const Node& node, Renderer& target, Color background);
  const Stats& lastStats() const { return stats_; }

 private:
  struct Clip {
    bool active = false;
    int x = 0, y = 0, w = 0, h = 0;  // target pixels, top-left origin
    bool operator==(const Clip&) const = default;
  };
  void CollectRootCanvases(const Node& node);
  // Readies the target for a pass; false when it has no pixels.
  bool Begin(Renderer& target, Color background);
  void DrawNode(const Node& node, Renderer& target, Clip clip);
  void DrawImage(const Image& image, const Affine& toTarget, Renderer& target);
  void DrawText(Text& text, const Affine& toTarget, Renderer& target);
  void DrawFocusMask(const FocusMask& mask, const Affine& toTarget, Renderer& target);
  void ApplyClip(const Clip& clip, Renderer& target);

  std::vector<Canvas*> canvases_;
  Affine worldToTarget_{};
  Affine screenToTarget_{};  // screen pixels (y up) to target pixels (y down), for mask clips
  Clip applied_{};
  Stats stats_{};
};

}  // namespace eng
