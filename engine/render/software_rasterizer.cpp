#include "engine/render/software_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/assets/pixel_ops.h"
#include "engine/assets/raster_source.h"

namespace eng {
namespace {

using raster::BlendInto;
using raster::Lerp;
using raster::Tint;

constexpr double kFixedOne = 65536.0;  // texel coordinates step in 16.16 fixed point

// Texel coordinates (s, t in texels, not normalised) as an affine function of
// the target position: s = s0 + dsdx * x + dsdy * y.
struct Mapping {
  double s0 = 0, t0 = 0, dsdx = 0, dsdy = 0, dtdx = 0, dtdy = 0;
};

// The affine map taking corner a to ua, b to ub and c to uc; false when the
// corners are (nearly) in one line.
bool MapTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, double w, double h, Mapping& m) {
  const double e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
  const double det = e1x * e2y - e1y * e2x;
  if (!(std::fabs(det) > 1e-9)) return false;
  const double ds1 = (ub.x - ua.x) * w, ds2 = (uc.x - ua.x) * w;
  const double dt1 = (ub.y - ua.y) * h, dt2 = (uc.y - ua.y) * h;
  m.dsdx = (e2y * ds1 - e1y * ds2) / det;
  m.dsdy = (e1x * ds2 - e2x * ds1) / det;
  m.dtdx = (e2y * dt1 - e1y * dt2) / det;
  m.dtdy = (e1x * dt2 - e2x * dt1) / det;
  m.s0 = ua.x * w - m.dsdx * a.x - m.dsdy * a.y;
  m.t0 = ua.y * h - m.dtdx * a.x - m.dtdy * a.y;
  return true;
}

bool Near(double v, double target, double tolerance) { return std::fabs(v - target) <= tolerance; }

// One texel per pixel, axis-aligned (flips allowed): nearest texels copy exactly.
bool OneToOne(const Mapping& m) {
  constexpr double kTol = 1e-3;
  return Near(std::fabs(m.dsdx), 1, kTol) && Near(m.dsdy, 0, kTol) && Near(m.dtdx, 0, kTol) &&
         Near(std::fabs(m.dtdy), 1, kTol);
}

int64_t ToFixed(double v) {
  constexpr double kLimit = 1e9;  // far beyond any picture; keeps the conversion defined
  return static_cast<int64_t>(std::llround(std::clamp(v, -kLimit, kLimit) * kFixedOne));
}

int ClampInt(int64_t v, int lo, int hi) { return static_cast<int>(v < lo ? lo : (v > hi ? hi : v)); }

// The source region a draw may read: whole texels covered by the uv rect,
// within the texels the source keeps. Every texel a trimmed source drops is
// zero, as is the kept box's border wherever it lies inside the picture, so
// reads clamped to the kept box give exactly the picture's texels.
struct Region {
  const RasterSource* src = nullptr;
  int sLo = 0, sHi = 0, tLo = 0, tHi = 0;  // inclusive texel bounds
  bool empty = false;                      // no kept texel in it: the draw shows nothing

  uint32_t At(int x, int y) const { return src->KeptRow(y)[x - src->keptX]; }
};

Region RegionOf(const RasterSource& src, const Vec2 uv[4]) {
  float u0 = uv[0].x, u1 = uv[0].x, v0 = uv[0].y, v1 = uv[0].y;
  for (int i = 1; i < 4; ++i) {
    u0 = std::min(u0, uv[i].x);
    u1 = std::max(u1, uv[i].x);
    v0 = std::min(v0, uv[i].y);
    v1 = std::max(v1, uv[i].y);
  }
  constexpr double kTol = 1e-3;  // a region edge within this of a texel edge is on it
  auto lo = [&](double v, int size) { return std::clamp(static_cast<int>(std::floor(v * size + kTol)), 0, size - 1); };
  auto hi = [&](double v, int size) { return std::clamp(static_cast<int>(std::ceil(v * size - kTol)) - 1, 0, size - 1); };
  Region r;
  r.src = &src;
  r.sLo = lo(u0, src.width);
  r.sHi = std::max(r.sLo, hi(u1, src.width));
  r.tLo = lo(v0, src.height);
  r.tHi = std::max(r.tLo, hi(v1, src.height));
  if (src.isTrimmed()) {
    r.sLo = std::max(r.sLo, src.keptX);
    r.sHi = std::min(r.sHi, src.keptX + src.keptWidth - 1);
    r.tLo = std::max(r.tLo, src.keptY);
    r.tHi = std::min(r.tHi, src.keptY + src.keptHeight - 1);
    r.empty = r.sLo > r.sHi || r.tLo > r.tHi;
  }
  return r;
}

uint32_t SampleNearest(const Region& r, int64_t s, int64_t t) {
  const int x = ClampInt(s >> 16, r.sLo, r.sHi);
  const int y = ClampInt(t >> 16, r.tLo, r.tHi);
  return r.At(x, y);
}

// s and t here are already shifted by half a texel (texel centres at whole numbers).
uint32_t SampleBilinear(const Region& r, int64_t s, int64_t t) {
  const int64_t si = s >> 16, ti = t >> 16;
  const auto fx = static_cast<uint32_t>((s >> 8) & 0xff);
  const auto fy = static_cast<uint32_t>((t >> 8) & 0xff);
  const int x0 = ClampInt(si, r.sLo, r.sHi), x1 = ClampInt(si + 1, r.sLo, r.sHi);
  const int y0 = ClampInt(ti, r.tLo, r.tHi), y1 = ClampInt(ti + 1, r.tLo, r.tHi);
  const uint32_t top = Lerp(r.At(x0, y0), r.At(x1, y0), fx);
  if (fy == 0) return top;
  return Lerp(top, Lerp(r.At(x0, y1), r.At(x1, y1), fx), fy);
}

// A span of pixels in any direction through the picture.
template <bool kBilinear, bool kTinted>
void ShadeSpan(uint32_t* dst, int n, int64_t s, int64_t t, int64_t ds, int64_t dt, const Region& r, const Tint& tint) {
  for (int i = 0; i < n; ++i, s += ds, t += dt) {
    uint32_t c = kBilinear ? SampleBilinear(r, s, t) : SampleNearest(r, s, t);
    if constexpr (kTinted) c = tint.Apply(c);
    BlendInto(dst[i], c);
  }
}

// A span along one picture row (or, bilinear, between two rows): the row
// pointers and vertical weight stay fixed.
template <bool kBilinear, bool kTinted>
void ShadeRowSpan(uint32_t* dst, int n, int64_t s, int64_t ds, const uint32_t* row0, const uint32_t* row1, uint32_t fy,
                  const Region& r, const Tint& tint) {
  const int kx = r.src->keptX;  // rows hold the kept texels from this column on
  for (int i = 0; i < n; ++i, s += ds) {
    uint32_t c;
    if constexpr (kBilinear) {
      const int64_t si = s >> 16;
      const auto fx = static_cast<uint32_t>((s >> 8) & 0xff);
      const int x0 = ClampInt(si, r.sLo, r.sHi), x1 = ClampInt(si + 1, r.sLo, r.sHi);
      c = Lerp(row0[x0 - kx], row0[x1 - kx], fx);
      if (fy != 0) c = Lerp(c, Lerp(row1[x0 - kx], row1[x1 - kx], fx), fy);
    } else {
      c = row0[ClampInt(s >> 16, r.sLo, r.sHi) - kx];
    }
    if constexpr (kTinted) c = tint.Apply(c);
    BlendInto(dst[i], c);
  }
}

template <bool kBilinear>
void ShadeRowSpanTint(uint32_t* dst, int n, int64_t s, int64_t ds, const uint32_t* row0, const uint32_t* row1,
                      uint32_t fy, const Region& r, const Tint& tint) {
  if (tint.identity) ShadeRowSpan<kBilinear, false>(dst, n, s, ds, row0, row1, fy, r, tint);
  else ShadeRowSpan<kBilinear, true>(dst, n, s, ds, row0, row1, fy, r, tint);
}

// Everything a quad's rows need.
struct QuadJob {
  uint32_t* pixels = nullptr;
  int stride = 0;
  Mapping m;
  Region region;
  Tint tint;
  uint32_t solid = 0;  // premultiplied colour of a plain quad
  bool plain = false;
  bool bilinear = false;
};

// Narrows [i0, i1) (pixel offsets from the span start, where s = sStart and
// grows by ds per pixel) to the pixels that can read visible texels [begin, end).
void NarrowToVisible(double sStart, double ds, int begin, int end, const Region& r, int& i0, int& i1) {
  // Clamped reads beyond the region's edges repeat its edge texels.
  const double lo = r.sLo >= begin ? -std::numeric_limits<double>::infinity() : begin - 1.0;
  const double hi = r.sHi < end ? std::numeric_limits<double>::infinity() : end + 1.0;
  if (ds == 0) {
    if (sStart < lo || sStart >= hi) i1 = i0;
    return;
  }
  double a = (lo - sStart) / ds, b = (hi - sStart) / ds;
  if (a > b) std::swap(a, b);
  if (std::isfinite(a)) i0 = std::max(i0, static_cast<int>(std::clamp(std::floor(a), -1.0, 1e9)));
  if (std::isfinite(b)) i1 = std::min(i1, static_cast<int>(std::clamp(std::ceil(b) + 1, -1.0, 1e9)));
}

// Row y from xa to xb of a quad whose run on this row starts at xs (<= xa):
// the texel walk starts at xs, so a pixel's value does not depend on where
// the written part of the run begins.
void ShadeRow(const QuadJob& job, int y, int xs, int xa, int xb) {
  uint32_t* dst = job.pixels + static_cast<ptrdiff_t>(y) * job.stride + xs;
  int n = xb - xs;
  if (job.plain) {
    dst += xa - xs;
    n = xb - xa;
    if (raster::AlphaOf(job.solid) == 255u) std::fill(dst, dst + n, job.solid);
    else
      for (int i = 0; i < n; ++i) dst[i] = raster::Over(job.solid, dst[i]);
    return;
  }
  const Mapping& m = job.m;
  const Region& r = job.region;
  const double cx = xs + 0.5, cy = y + 0.5;
  const double s = m.s0 + m.dsdx * cx + m.dsdy * cy;
  const double t = m.t0 + m.dtdx * cx + m.dtdy * cy;
  const double half = job.bilinear ? 0.5 : 0.0;
  int64_t fs = ToFixed(s - half), ft = ToFixed(t - half);
  const int64_t ds = ToFixed(m.dsdx), dt = ToFixed(m.dtdx);

  if (dt != 0) {  // turned: every pixel walks both picture axes
    dst += xa - xs;
    fs += ds * (xa - xs);
    ft += dt * (xa - xs);
    n = xb - xa;
    if (job.bilinear) {
      if (job.tint.identity) ShadeSpan<true, false>(dst, n, fs, ft, ds, dt, r, job.tint);
      else ShadeSpan<true, true>(dst, n, fs, ft, ds, dt, r, job.tint);
    } else {
      if (job.tint.identity) ShadeSpan<false, false>(dst, n, fs, ft, ds, dt, r, job.tint);
      else ShadeSpan<false, true>(dst, n, fs, ft, ds, dt, r, job.tint);
    }
    return;
  }

  // Along one picture row: fixed rows, and the row's transparent margins skipped.
  const RasterSource& src = *r.src;
  const int ti = ClampInt(ft >> 16, r.tLo, r.tHi);
  const int ti1 = job.bilinear ? ClampInt((ft >> 16) + 1, r.tLo, r.tHi) : ti;
  const uint32_t fy = job.bilinear && ti1 != ti ? static_cast<uint32_t>((ft >> 8) & 0xff) : 0u;
  const RasterSource::Span& span0 = src.rows[static_cast<size_t>(ti)];
  RasterSource::Span span = span0;
  if (fy != 0) {
    const RasterSource::Span& span1 = src.rows[static_cast<size_t>(ti1)];
    if (span1.end > span1.begin) {
      span.begin = span.end > span.begin ? std::min(span.begin, span1.begin) : span1.begin;
      span.end = std::max(span.end, span1.end);
    }
    span.opaque = span0.opaque && span1.opaque;
  }
  if (span.end <= span.begin) return;  // nothing visible on these rows
  int i0 = xa - xs, i1 = n;
  if (span.begin > r.sLo || span.end <= r.sHi) NarrowToVisible(s, m.dsdx, span.begin, span.end, r, i0, i1);
  if (i1 <= i0) return;
  dst += i0;
  fs += ds * i0;
  n = i1 - i0;

  const uint32_t* row0 = src.KeptRow(ti);  // kept texels, from column keptX
  const uint32_t* row1 = src.KeptRow(ti1);
  if (!job.bilinear && ds == 65536) {
    // One texel per pixel: a straight run through the row, copied when opaque.
    const int64_t first = fs >> 16;
    if (first >= r.sLo && first + n - 1 <= r.sHi) {
      const uint32_t* in = row0 + (first - src.keptX);
      if (span.opaque && job.tint.identity) {
        std::memcpy(dst, in, static_cast<size_t>(n) * 4);
      } else if (job.tint.identity) {
        for (int i = 0; i < n; ++i) BlendInto(dst[i], in[i]);
      } else {
        for (int i = 0; i < n; ++i) BlendInto(dst[i], job.tint.Apply(in[i]));
      }
      return;
    }
  }
  if (job.bilinear) ShadeRowSpanTint<true>(dst, n, fs, ds, row0, row1, fy, r, job.tint);
  else ShadeRowSpanTint<false>(dst, n, fs, ds, row0, row1, fy, r, job.tint);
}

// Scan-converts a convex polygon: every row's run of pixel centres inside it
// and the box, written where it is also inside the region.
void ScanConvex(const Vec2* v, int n, PixelBox box, PixelBox region, const QuadJob& job) {
  double minY = v[0].y, maxY = v[0].y;
  for (int i = 1; i < n; ++i) {
    minY = std::min<double>(minY, v[i].y);
    maxY = std::max<double>(maxY, v[i].y);
  }
  const int y0 = static_cast<int>(std::clamp(std::ceil(minY - 0.5), double(region.y0), double(region.y1)));
  const int y1 = static_cast<int>(std::clamp(std::ceil(maxY - 0.5), double(region.y0), double(region.y1)));
  for (int y = y0; y < y1; ++y) {
    const double yc = y + 0.5;
    double xl = std::numeric_limits<double>::infinity(), xr = -xl;
    int hits = 0;
    for (int i = 0; i < n; ++i) {
      Vec2 a = v[i], b = v[(i + 1) % n];
      if (a.y == b.y) continue;
      if (a.y > b.y) std::swap(a, b);  // one direction, so shared edges cut rows identically
      if (yc < a.y || yc >= b.y) continue;
      const double x = a.x + (yc - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y);
      xl = std::min(xl, x);
      xr = std::max(xr, x);
      ++hits;
    }
    if (hits < 2) continue;
    const int xa = static_cast<int>(std::clamp(std::ceil(xl - 0.5), double(box.x0), double(box.x1)));
    const int xb = static_cast<int>(std::clamp(std::ceil(xr - 0.5), double(box.x0), double(box.x1)));
    const int wa = std::max(xa, region.x0), wb = std::min(xb, region.x1);
    if (wa < wb) ShadeRow(job, y, xa, wa, wb);
  }
}

bool Finite(const Vec2* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y)) return false;
  return true;
}

}  // namespace

QuadExtent ExtentOf(const Vec2 p[4]) {
  QuadExtent e{p[0].x, p[0].y, p[0].x, p[0].y};
  for (int i = 1; i < 4; ++i) {
    e.minX = std::min(e.minX, p[i].x);
    e.maxX = std::max(e.maxX, p[i].x);
    e.minY = std::min(e.minY, p[i].y);
    e.maxY = std::max(e.maxY, p[i].y);
  }
  return e;
}

bool QuadReaches(const Vec2 p[4], PixelBox box) {
  const QuadExtent e = ExtentOf(p);
  return !(e.maxX < box.x0 || e.minX > box.x1 || e.maxY < box.y0 || e.minY > box.y1);
}

SoftwareRasterizer::SoftwareRasterizer(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u) {}

void SoftwareRasterizer::Clear(uint32_t premultiplied) { std::fill(pixels_.begin(), pixels_.end(), premultiplied); }

void SoftwareRasterizer::Clear(uint32_t premultiplied, PixelBox box) {
  box = box.Intersect(bounds());
  if (box.Empty()) return;
  for (int y = box.y0; y < box.y1; ++y) {
    uint32_t* row = pixels_.data() + static_cast<ptrdiff_t>(y) * width_;
    std::fill(row + box.x0, row + box.x1, premultiplied);
  }
}

std::vector<uint32_t> SoftwareRasterizer::StraightPixels() const {
  std::vector<uint32_t> out(pixels_.size());
  std::transform(pixels_.begin(), pixels_.end(), out.begin(), raster::Unpremultiply);
  return out;
}

void SoftwareRasterizer::DrawQuad(const RasterSource* source, const Vec2 p[4], const Vec2 uv[4], SDL_Color tint,
                                  PixelBox clip) {
  DrawQuad(source, p, uv, tint, clip, clip);
}

void SoftwareRasterizer::DrawQuad(const RasterSource* source, const Vec2 p[4], const Vec2 uv[4], SDL_Color tint,
                                  PixelBox clip, PixelBox region) {
  if (tint.a == 0) return;
  const PixelBox box{std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, width_),
                     std::min(clip.y1, height_)};
  region = region.Intersect(box);
  if (region.Empty() || !Finite(p, 4) || !Finite(uv, 4)) return;
  if (source && (source->width <= 0 || source->height <= 0)) return;
  if (!QuadReaches(p, region)) return;

  QuadJob job;
  job.pixels = pixels_.data();
  job.stride = width_;
  job.plain = source == nullptr;
  job.tint = Tint::FromBytes(tint.r, tint.g, tint.b, tint.a);
  if (job.plain) job.solid = raster::Premultiply(raster::Pack(tint.r, tint.g, tint.b, tint.a));
  else job.region = RegionOf(*source, uv);
  if (job.region.empty) return;

  const double w = source ? source->width : 1, h = source ? source->height : 1;
  // A parallelogram (what any affine placement of a rect gives) maps with one
  // affine function; anything else is drawn as two triangles.
  const bool parallelogram =
      Near(p[0].x + p[2].x, p[1].x + p[3].x, 1e-3) && Near(p[0].y + p[2].y, p[1].y + p[3].y, 1e-3) &&
      Near(uv[0].x + uv[2].x, uv[1].x + uv[3].x, 1e-6) && Near(uv[0].y + uv[2].y, uv[1].y + uv[3].y, 1e-6);
  auto prepare = [&](int a, int b, int c) {
    if (!MapTriangle(p[a], p[b], p[c], uv[a], uv[b], uv[c], w, h, job.m)) return false;
    job.bilinear = !job.plain && sampling == Sampling::Smooth && !OneToOne(job.m);
    return true;
  };
  if (parallelogram) {
    if (prepare(0, 1, 3)) ScanConvex(p, 4, box, region, job);
    return;
  }
  const Vec2 first[3] = {p[0], p[1], p[2]};
  const Vec2 second[3] = {p[0], p[2], p[3]};
  if (prepare(0, 1, 2)) ScanConvex(first, 3, box, region, job);
  if (prepare(0, 2, 3)) ScanConvex(second, 3, box, region, job);
}

}  // namespace eng
