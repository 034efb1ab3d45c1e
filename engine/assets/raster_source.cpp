/*
 * Keeps a picture's premultiplied pixels together with, for each row, the span of columns that are
 * not fully transparent. Building a raster finds the spans, and trimming relies on them to crop
 * the stored pixels to a smaller box; the full canvas is rebuilt by placing that box among zeros.
 * Spans use full-picture coordinates, so they stay valid when the box shrinks or grows back.
 */
#include "engine/assets/raster_source.h"

#include <algorithm>

#include "engine/assets/pixel_ops.h"

namespace eng {
namespace {

// The spans are not filled in here; both callers do that next.
std::shared_ptr<RasterSource> Make(int w, int h, std::vector<uint32_t> pixels) {
  if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return nullptr;
  auto out = std::make_shared<RasterSource>();
  out->width = out->keptWidth = w;
  out->height = out->keptHeight = h;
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
  // One pass: premultiplied, and the spans found on the way.
  rows.assign(static_cast<size_t>(std::max(0, height)), Span{});
  for (int y = keptY; y < keptY + keptHeight; ++y) {
    uint32_t* row = KeptRow(y);
    // An end of 0 means nothing found yet, as a real end is at least 1. A row with dropped columns
    // cannot be opaque. Alphas 0, 128, 255, 0 give begin 1, end 3, not opaque.
    Span span{width, 0, keptWidth == width};
    for (int i = 0; i < keptWidth; ++i) {
      const uint32_t a = raster::AlphaOf(row[i]);
      if (a == 255u) {
        if (span.end == 0) span.begin = keptX + i;
        span.end = keptX + i + 1;
        continue;
      }
      span.opaque = false;
      if (a == 0u) {
        // Leftover colour under zero alpha is wiped, which is what lets Trim() drop such texels
        // without loss.
        row[i] = 0u;
        continue;
      }
      row[i] = raster::Premultiply(row[i]);
      if (span.end == 0) span.begin = keptX + i;
      span.end = keptX + i + 1;
    }
    if (span.end == 0) span.begin = 0;
    rows[static_cast<size_t>(y)] = span;
  }
}

// The pixels are not looked at, so the caller must know that every alpha is 255.
void RasterSource::MarkOpaque() { rows.assign(static_cast<size_t>(std::max(0, height)), Span{0, width, true}); }

// Finds the same spans without altering pixels, for values that are already premultiplied.
// Transparent gaps inside a row stay within its span.
void RasterSource::FindSpans() {
  rows.assign(static_cast<size_t>(std::max(0, height)), Span{});
  for (int y = keptY; y < keptY + keptHeight; ++y) {
    const uint32_t* row = KeptRow(y);
    Span span{width, 0, keptWidth == width};
    for (int i = 0; i < keptWidth; ++i) {
      const uint32_t a = raster::AlphaOf(row[i]);
      if (a != 255u) span.opaque = false;
      if (a == 0u) continue;
      span.begin = std::min(span.begin, keptX + i);
      span.end = keptX + i + 1;
    }
    if (span.end == 0) span.begin = 0;
    rows[static_cast<size_t>(y)] = span;
  }
}

// The spans must be current, or visible texels could be cut off.
void RasterSource::Trim() {
  // The spans hold every texel that is not zero (transparent texels are zero).
  int x0 = width, x1 = 0, y0 = height, y1 = 0;
  for (int y = 0; y < height; ++y) {
    const Span& s = rows[static_cast<size_t>(y)];
    if (s.end <= s.begin) continue;
    x0 = std::min(x0, s.begin);
    x1 = std::max(x1, s.end);
    y0 = std::min(y0, y);
    y1 = y + 1;
  }
  if (x1 <= x0) x0 = x1 = y0 = y1 = 0;  // nothing visible: nothing kept
  else {
    // One texel beyond the visible ones: filtering reads the neighbours of visible texels.
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(width, x1 + 1);
    y1 = std::min(height, y1 + 1);
  }
  const int64_t kept = int64_t{x1 - x0} * (y1 - y0);
  // In a full 100 x 100 canvas, an 80 x 80 figure away from the edges grows to 82 x 82 and is
  // cropped; an 80 x 90 one needs 82 x 92, over three quarters, and is left.
  if (kept * 4 > int64_t{keptWidth} * keptHeight * 3) return;  // saves too little to copy
  std::vector<uint32_t> box(static_cast<size_t>(kept));
  for (int y = y0; y < y1; ++y)
    std::copy_n(KeptRow(y) + (x0 - keptX), x1 - x0, box.begin() + static_cast<std::ptrdiff_t>(y - y0) * (x1 - x0));
  pixels = std::move(box);
  // The copy above still finds its rows through the old box, so these fields change only
  // afterwards.
  keptX = x0;
  keptY = y0;
  keptWidth = x1 - x0;
  keptHeight = y1 - y0;
}

std::vector<uint32_t> RasterSource::FullPixels() const {
  if (!isTrimmed()) return pixels;
  std::vector<uint32_t> full(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
  for (int y = keptY; y < keptY + keptHeight; ++y)
    std::copy_n(KeptRow(y), keptWidth, full.begin() + static_cast<std::ptrdiff_t>(y) * width + keptX);
  return full;
}

void RasterSource::Untrim() {
  if (!isTrimmed()) return;
  pixels = FullPixels();
  keptX = keptY = 0;
  keptWidth = width;
  keptHeight = height;
}

// Rounding makes this inexact at low alpha: red 100 at alpha 10 is stored as 4 and comes back as
// 102.
std::vector<uint32_t> RasterSource::StraightPixels() const {
  std::vector<uint32_t> out = FullPixels();
  std::transform(out.begin(), out.end(), out.begin(), raster::Unpremultiply);
  return out;
}

}  // namespace eng
