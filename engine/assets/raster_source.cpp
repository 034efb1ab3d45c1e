#include "engine/assets/raster_source.h"

#include <algorithm>

#include "engine/assets/pixel_ops.h"

namespace eng {
namespace {

std::shared_ptr<RasterSource> Make(int w, int h, std::vector<uint32_t> pixels) {
  if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return nullptr;
  auto out = std::make_shared<RasterSource>();
  out->width = w;
  out->height = h;
  out->pixels = std::move(pixels);
  return out;
}

}  // namespace

std::shared_ptr<RasterSource> RasterSource::FromStraight(int w, int h, std::vector<uint32_t> straight) {
  auto out = Make(w, h, std::move(straight));
  if (out) out->PremultiplyInPlace();
  return out;
}

std::shared_ptr<RasterSource> RasterSource::FromPremultiplied(int w, int h, std::vector<uint32_t> premultiplied) {
  auto out = Make(w, h, std::move(premultiplied));
  if (out) out->FindSpans();
  return out;
}

void RasterSource::PremultiplyInPlace() {
  std::transform(pixels.begin(), pixels.end(), pixels.begin(), raster::Premultiply);
  FindSpans();
}

void RasterSource::FindSpans() {
  rows.assign(static_cast<size_t>(std::max(0, height)), Span{});
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = Row(y);
    Span span{width, 0, true};
    for (int x = 0; x < width; ++x) {
      const uint32_t a = raster::AlphaOf(row[x]);
      if (a != 255u) span.opaque = false;
      if (a == 0u) continue;
      if (x < span.begin) span.begin = x;
      span.end = x + 1;
    }
    if (span.end == 0) span.begin = 0;
    rows[static_cast<size_t>(y)] = span;
  }
}

std::vector<uint32_t> RasterSource::StraightPixels() const {
  std::vector<uint32_t> out(pixels.size());
  std::transform(pixels.begin(), pixels.end(), out.begin(), raster::Unpremultiply);
  return out;
}

}  // namespace eng
