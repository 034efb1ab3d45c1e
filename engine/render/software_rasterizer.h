#pragma once
// Draws pictures into an RGBA32 framebuffer on the CPU: any affine placement
// (rotation, scale, flips, translation) of a picture region, a uniform tint
// and alpha, clipping to a pixel box. Pixels are premultiplied inside and
// straight when read out.
//
// Coverage: a pixel is drawn when its centre lies inside the quad (left and
// top edges inclusive), so quads sharing an edge neither overlap nor leave a
// gap. Pictures shown at one texel per pixel take the nearest texel (exact
// copies, crisp text); scaled or turned ones are filtered bilinearly, clamped
// to the drawn region so nine-slice parts never bleed into each other.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/scene/math.h"

namespace eng {

struct RasterSource;

// A half-open box of target pixels, x0 <= x < x1 and y0 <= y < y1, top-left origin.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool operator==(const PixelBox&) const = default;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  PixelBox Intersect(const PixelBox& o) const {
    return {x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1, y1 < o.y1 ? y1 : o.y1};
  }
};

// The smallest upright rectangle holding the quad's corners (target pixels).
struct QuadExtent {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
};
QuadExtent ExtentOf(const Vec2 p[4]);

// Whether the quad's bounds come near the box at all; a quad that does not
// draws nothing in it.
bool QuadReaches(const Vec2 p[4], PixelBox box);

class SoftwareRasterizer {
 public:
  enum class Sampling {
    Smooth,   // bilinear wherever the picture is scaled or turned
    Nearest,  // always the nearest texel
  };

  SoftwareRasterizer(int width, int height);  // transparent to begin with

  int width() const { return width_; }
  int height() const { return height_; }
  PixelBox bounds() const { return {0, 0, width_, height_}; }
  Sampling sampling = Sampling::Smooth;

  // Every pixel (of the box) becomes the colour (premultiplied, from raster::Premultiply).
  void Clear(uint32_t premultiplied);
  void Clear(uint32_t premultiplied, PixelBox box);

  // The quad with corners p[0..3] (target pixels; any parallelogram, other
  // shapes as two triangles 0-1-2 and 0-2-3) showing the source region with
  // normalised corners uv[0..3], times the straight-alpha tint. A null source
  // draws the plain tint. Draws touching disjoint clip boxes may run on
  // different threads at once.
  void DrawQuad(const RasterSource* source, const Vec2 p[4], const Vec2 uv[4], SDL_Color tint, PixelBox clip);
  // The same quad written only inside `region`: every pixel there gets exactly
  // the value the draw above gives it, so a frame can be redrawn in parts.
  void DrawQuad(const RasterSource* source, const Vec2 p[4], const Vec2 uv[4], SDL_Color tint, PixelBox clip,
                PixelBox region);

  const std::vector<uint32_t>& premultipliedPixels() const { return pixels_; }
  // The framebuffer as straight-alpha RGBA32.
  std::vector<uint32_t> StraightPixels() const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace eng
