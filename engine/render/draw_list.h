#pragma once
// What an off-screen frame consists of: the starting state (a clear colour,
// or a snapshot of earlier drawing) and every quad drawn on it, in order.
// Comparing this frame's list with the one already in the framebuffer tells
// whether anything needs rasterizing at all, only the quads added since, or
// only the boxes of pixels where quads changed, appeared or disappeared.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/software_rasterizer.h"
#include "engine/scene/math.h"

namespace eng {

class Picture;
struct RasterSource;

struct DrawCommand {
  // The prepared pixels (null: a plain quad). Held, so its identity cannot be
  // reused by another picture while a list refers to it; a picture gets a new
  // one whenever its pixels change.
  std::shared_ptr<const RasterSource> source;
  // A picture still to decode; the frame's pictures are decoded together
  // (on several threads) before it is rasterized, and `source` set.
  std::shared_ptr<const Picture> undecoded;
  uint64_t pictureVersion = 0;
  Vec2 p[4]{};
  Vec2 uv[4]{};
  uint32_t tint = 0;  // straight RGBA32 bytes
  PixelBox clip;

  // Draws the same pixels: same picture and pixels, tint and clip, corners
  // within a thousandth of a pixel.
  bool Matches(const DrawCommand& o) const;
  // Draws exactly the same: Matches with the very same corners.
  bool Equals(const DrawCommand& o) const;
  // The target pixels the quad may touch (its bounds within its clip).
  PixelBox Bounds() const;
};

struct DrawList {
  struct Base {
    uint32_t clearColor = 0;  // premultiplied
    uint64_t snapshot = 0;    // non-zero: earlier drawing folded into the framebuffer
    bool operator==(const Base&) const = default;
  };
  Base base;
  std::vector<DrawCommand> commands;

  void Reset(Base b) {
    base = b;
    commands.clear();
  }
  bool Matches(const DrawList& o) const {
    return commands.size() == o.commands.size() && IsPrefixOf(o);
  }
  // Same base, and the commands of this list match the first ones of `longer`.
  bool IsPrefixOf(const DrawList& longer) const;

  // Where `next` (same base) differs from this list, the one the framebuffer
  // shows: boxes covering the quads that changed in any way, appeared or
  // disappeared, merged where they touch (one box beyond `maxBoxes`). Outside
  // them every pixel sees exactly the same quads in the same order, so
  // redrawing `next` in the boxes gives the pixels of a full redraw.
  std::vector<PixelBox> ChangedBoxes(const DrawList& next, size_t maxBoxes) const;
};

}  // namespace eng
