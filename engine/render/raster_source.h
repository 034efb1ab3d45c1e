#pragma once
// A picture prepared for the software rasterizer: its pixels premultiplied,
// and for every row the columns that are not fully transparent, so drawing
// can skip empty margins and whole empty rows.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

struct RasterSource {
  struct Span {
    int32_t begin = 0, end = 0;  // columns [begin, end) hold every visible pixel of the row
    bool opaque = false;         // every pixel of the row is fully opaque
  };

  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // premultiplied RGBA32, rows top first, no padding
  std::vector<Span> rows;

  const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }

  // Null for a missing surface, an empty one or one not in RGBA32.
  static std::shared_ptr<const RasterSource> FromSurface(const SDL_Surface* surface);
};

}  // namespace eng
