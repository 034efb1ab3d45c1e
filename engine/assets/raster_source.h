#pragma once
// A picture's pixels in the one form they are kept in, the form the software
// rasterizer draws from: premultiplied RGBA32 (bytes r, g, b, a in memory),
// rows top first without padding, and for every row the columns that are not
// fully transparent, so drawing can skip empty margins and whole empty rows.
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
  std::vector<uint32_t> pixels;  // premultiplied, width * height values
  std::vector<Span> rows;

  uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
  const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }

  // Straight-alpha pixels (w * h of them) premultiplied in place; null for empty sizes.
  static std::shared_ptr<RasterSource> FromStraight(int w, int h, std::vector<uint32_t> straight);
  // Pixels already premultiplied; null for empty sizes.
  static std::shared_ptr<RasterSource> FromPremultiplied(int w, int h, std::vector<uint32_t> premultiplied);

  // Premultiplies straight-alpha pixels written into `pixels`, then finds the spans.
  void PremultiplyInPlace();
  // Finds the rows' spans again after the (premultiplied) pixels changed.
  void FindSpans();
  // The pixels with straight alpha.
  std::vector<uint32_t> StraightPixels() const;
};

}  // namespace eng
