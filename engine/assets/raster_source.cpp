#include "engine/render/raster_source.h"

#include <cstring>

#include "engine/assets/pixel_buffer.h"
#include "engine/render/pixel_ops.h"

namespace eng {

std::shared_ptr<const RasterSource> RasterSource::FromPixels(const PixelBuffer& pixels) {
  if (pixels.empty() || pixels.width <= 0 || pixels.height <= 0) return nullptr;
  auto out = std::make_shared<RasterSource>();
  out->width = pixels.width;
  out->height = pixels.height;
  const size_t w = static_cast<size_t>(pixels.width);
  out->pixels.resize(w * static_cast<size_t>(pixels.height));
  out->rows.resize(static_cast<size_t>(pixels.height));
  for (int y = 0; y < pixels.height; ++y) {
    uint32_t* row = out->pixels.data() + static_cast<size_t>(y) * w;
    std::memcpy(row, pixels.Row(y), w * 4);
    Span span{pixels.width, 0, true};
    for (int x = 0; x < pixels.width; ++x) {
      const uint32_t a = raster::AlphaOf(row[x]);
      if (a != 255u) span.opaque = false;
      if (a == 0u) {
        row[x] = 0;
        continue;
      }
      row[x] = raster::Premultiply(row[x]);
      if (x < span.begin) span.begin = x;
      span.end = x + 1;
    }
    if (span.end == 0) span.begin = 0;
    out->rows[static_cast<size_t>(y)] = span;
  }
  return out;
}

}  // namespace eng
