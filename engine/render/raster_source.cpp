/*
 * Copies an RGBA32 surface into tightly packed premultiplied rows and records the visible columns
 * of each row in the same pass over its pixels.
 */
#include "engine/render/raster_source.h"

#include <cstring>

#include "engine/render/pixel_ops.h"

namespace eng {

std::shared_ptr<const RasterSource> RasterSource::FromSurface(const SDL_Surface* surface) {
  if (!surface || !surface->pixels || surface->w <= 0 || surface->h <= 0) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
  auto out = std::make_shared<RasterSource>();
  out->width = surface->w;
  out->height = surface->h;
  const size_t w = static_cast<size_t>(surface->w);
  out->pixels.resize(w * static_cast<size_t>(surface->h));
  out->rows.resize(static_cast<size_t>(surface->h));
  for (int y = 0; y < surface->h; ++y) {
    // Steps by pitch, since surface rows may be padded.
    const auto* in = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    uint32_t* row = out->pixels.data() + static_cast<size_t>(y) * w;
    std::memcpy(row, in, w * 4);
    // Starts inverted so the first visible pixel sets `begin`: alphas 0, 0, 9, 255, 0 give [2, 4),
    // not opaque.
    Span span{surface->w, 0, true};
    for (int x = 0; x < surface->w; ++x) {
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
    // A row with nothing visible still has `begin` at the width; this makes it [0, 0).
    if (span.end == 0) span.begin = 0;
    out->rows[static_cast<size_t>(y)] = span;
  }
  return out;
}

}  // namespace eng
