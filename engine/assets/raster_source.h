#pragma once
// A picture's pixels in the one form they are kept in, the form the software
// rasterizer draws from: premultiplied RGBA32 (bytes r, g, b, a in memory),
// and for every row the columns that are not fully transparent, so drawing
// can skip empty margins and whole empty rows. A trimmed source keeps only
// the box around its visible texels (and one texel beyond, so filtering never
// reads outside it); every texel outside that box is transparent, zero.
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

struct RasterSource {
  struct Span {
    int32_t begin = 0, end = 0;  // columns [begin, end) hold every visible pixel of the row
    bool opaque = false;         // every pixel of the row is fully opaque
  };

  int width = 0, height = 0;  // the picture's size in texels
  // The part kept in memory, in texels of the picture.
  int keptX = 0, keptY = 0, keptWidth = 0, keptHeight = 0;
  std::vector<uint32_t> pixels;  // premultiplied, keptWidth * keptHeight values, rows top first
  std::vector<Span> rows;        // one per row of the picture

  bool isTrimmed() const { return keptWidth != width || keptHeight != height; }
  // Row y's kept texels, from column keptX on; y within the kept rows.
  uint32_t* KeptRow(int y) { return pixels.data() + static_cast<size_t>(y - keptY) * static_cast<size_t>(keptWidth); }
  const uint32_t* KeptRow(int y) const {
    return pixels.data() + static_cast<size_t>(y - keptY) * static_cast<size_t>(keptWidth);
  }
  bool Keeps(int x, int y) const {
    return x >= keptX && x < keptX + keptWidth && y >= keptY && y < keptY + keptHeight;
  }
  // Texel (x, y) of the picture, zero outside the kept box.
  uint32_t Texel(int x, int y) const { return Keeps(x, y) ? KeptRow(y)[x - keptX] : 0u; }

  // Straight-alpha pixels (w * h of them) premultiplied in place; null for empty sizes.
  static std::shared_ptr<RasterSource> FromStraight(int w, int h, std::vector<uint32_t> straight);
  // Pixels already premultiplied; null for empty sizes.
  static std::shared_ptr<RasterSource> FromPremultiplied(int w, int h, std::vector<uint32_t> premultiplied);

  // Premultiplies straight-alpha pixels written into an untrimmed source (fully
  // transparent texels become zero) and finds the spans.
  void PremultiplyInPlace();
  // The spans of pixels known to be all opaque.
  void MarkOpaque();
  // Finds the rows' spans again after the (premultiplied) pixels changed.
  void FindSpans();
  // Keeps only the box around the visible texels, when that saves a good part
  // of the memory. For pixels whose transparent texels are zero, as
  // PremultiplyInPlace leaves them.
  void Trim();
  // Keeps every texel again (before writing into the pixels).
  void Untrim();
  // All width * height texels, premultiplied or with straight alpha.
  std::vector<uint32_t> FullPixels() const;
  std::vector<uint32_t> StraightPixels() const;
};

}  // namespace eng
