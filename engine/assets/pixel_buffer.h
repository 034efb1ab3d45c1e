#pragma once
// Pixels in memory: width x height 32-bit RGBA values, each holding the bytes
// r, g, b, a in that order in memory (straight alpha), rows top first with no
// padding. Pictures hold their pixels in one; fonts draw text into one.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct PixelBuffer {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // width * height values

  PixelBuffer() = default;
  // Transparent pixels; the sizes must not be negative.
  PixelBuffer(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0u) {}

  bool empty() const { return pixels.empty(); }
  uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
  const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
};

}  // namespace eng
