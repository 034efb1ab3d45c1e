#pragma once
// A picture prepared for the software rasterizer: its pixels premultiplied,
// and for every row the columns that are not fully transparent, so drawing
// can skip empty margins and whole empty rows.
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

struct PixelBuffer;

struct RasterSource {
  struct Span {
    int32_t begin = 0, end = 0;  // columns [begin, end) hold every visible pixel of the row
    bool opaque = false;         // every pixel of the row is fully opaque
  };

  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // premultiplied RGBA32, rows top first, no padding
  std::vector<Span> rows;

  const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }

  // Null for empty pixels.
  static std::shared_ptr<const RasterSource> FromPixels(const PixelBuffer& pixels);
};

}  // namespace eng
