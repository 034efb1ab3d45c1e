#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets/raster_source.h"

namespace eng {
namespace {

// Layout arithmetic can wobble a corner by a float's last bit from one frame
// to the next; a change this small cannot show. Lists are compared with what
// the framebuffer was last drawn from, so slow drifts still add up to a redraw.
constexpr float kPositionTolerance = 1.0f / 1024.0f;  // target pixels
constexpr float kUvTolerance = 1e-7f;                 // well under a texel of any picture

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool Close(const Vec2 (&a)[4], const Vec2 (&b)[4], float tolerance) {
  for (int i = 0; i < 4; ++i)
    if (!(std::fabs(a[i].x - b[i].x) <= tolerance && std::fabs(a[i].y - b[i].y) <= tolerance)) return false;
  return true;
}

// Every pixel whose centre the extent may hold, kept to a sane range for the conversion.
PixelBox PixelsOf(const QuadExtent& e, float margin) {
  if (!std::isfinite(e.minX + e.maxX + e.minY + e.maxY)) return {};
  auto lo = [&](float v) { return static_cast<int>(std::clamp(std::floor(v - margin), -1e8f, 1e8f)); };
  auto hi = [&](float v) { return static_cast<int>(std::clamp(std::ceil(v + margin), -1e8f, 1e8f)); };
  return {lo(e.minX), lo(e.minY), hi(e.maxX), hi(e.maxY)};
}

// Where the kept texels of a trimmed picture land: the pixels whose sample
// points fall inside the kept box (every other pixel reads only zero texels
// and draws nothing), a pixel more for rounding. The whole quad when the
// corners are not a parallelogram of the picture or the map is degenerate.
std::optional<PixelBox> KeptPixels(const DrawCommand& c) {
  const RasterSource& s = *c.source;
  // Corner 1 to 2 and 1 to 0, in target pixels and in texels.
  const double ex = c.p[2].x - c.p[1].x, ey = c.p[2].y - c.p[1].y;
  const double fx = c.p[0].x - c.p[1].x, fy = c.p[0].y - c.p[1].y;
  const double eu = (c.uv[2].x - c.uv[1].x) * s.width, ev = (c.uv[2].y - c.uv[1].y) * s.height;
  const double fu = (c.uv[0].x - c.uv[1].x) * s.width, fv = (c.uv[0].y - c.uv[1].y) * s.height;
  const double det = eu * fv - ev * fu;
  const bool parallelogram = std::fabs(c.p[0].x + c.p[2].x - c.p[1].x - c.p[3].x) < 1e-3f &&
                             std::fabs(c.p[0].y + c.p[2].y - c.p[1].y - c.p[3].y) < 1e-3f;
  if (!parallelogram || !(std::fabs(det) > 1e-9)) return std::nullopt;
  // Texel (u, v) to target pixels: p1 + a * e + b * f with (a, b) solving the texel offsets.
  const double u1 = c.uv[1].x * s.width, v1 = c.uv[1].y * s.height;
  auto toTarget = [&](double u, double v) {
    const double du = u - u1, dv = v - v1;
    const double a = (du * fv - dv * fu) / det, b = (eu * dv - ev * du) / det;
    return Vec2{static_cast<float>(c.p[1].x + a * ex + b * fx), static_cast<float>(c.p[1].y + a * ey + b * fy)};
  };
  const double x0 = s.keptX, y0 = s.keptY, x1 = s.keptX + s.keptWidth, y1 = s.keptY + s.keptHeight;
  const Vec2 corners[4] = {toTarget(x0, y0), toTarget(x1, y0), toTarget(x1, y1), toTarget(x0, y1)};
  return PixelsOf(ExtentOf(corners), 1.0f);
}


}  // namespace

bool DrawCommand::Matches(const DrawCommand& o) const {
  return source == o.source && pictureVersion == o.pictureVersion && tint == o.tint && clip == o.clip &&
         Close(p, o.p, kPositionTolerance) && Close(uv, o.uv, kUvTolerance);
}

PixelBox DrawCommand::Bounds() const {
  PixelBox box = PixelsOf(ExtentOf(p), 0.0f).Intersect(clip);
  if (source && source->isTrimmed())
    if (const auto kept = KeptPixels(*this)) box = box.Intersect(*kept);
  return box;
}

std::vector<PixelBox> DrawList::ChangedBoxes(const DrawList& next, size_t maxBoxes) const {
  std::vector<PixelBox> boxes;
  auto add = [&](PixelBox box) {
    if (box.Empty()) return;
    // Merged with every box it touches, until it touches none.
    for (size_t i = 0; i < boxes.size();) {
      const PixelBox& b = boxes[i];
      if (box.x0 <= b.x1 && b.x0 <= box.x1 && box.y0 <= b.y1 && b.y0 <= box.y1) {
        box = Union(box, b);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
      } else {
        ++i;
      }
    }
    boxes.push_back(box);
  };
  const auto& was = commands;
  const auto& now = next.commands;
  size_t pre = 0;
  while (pre < was.size() && pre < now.size() && was[pre].Equals(now[pre])) ++pre;
  size_t post = 0;
  while (post < was.size() - pre && post < now.size() - pre &&
         was[was.size() - 1 - post].Equals(now[now.size() - 1 - post]))
    ++post;
  // Between the common start and end: quad by quad when as many as before,
  // else everything that was there and everything that is.
  const size_t wasMid = was.size() - pre - post, nowMid = now.size() - pre - post;
  for (size_t i = 0; i < nowMid; ++i) {
    const DrawCommand& n = now[pre + i];
    if (wasMid == nowMid) {
      if (was[pre + i].Equals(n)) continue;
      add(was[pre + i].Bounds());
    }
    add(n.Bounds());
  }
  if (wasMid != nowMid)
    for (size_t i = 0; i < wasMid; ++i) add(was[pre + i].Bounds());

  if (boxes.size() > maxBoxes) {
    PixelBox all = boxes.front();
    for (const PixelBox& b : boxes) all = Union(all, b);
    boxes.assign(1, all);
  }
  return boxes;
}

bool DrawCommand::Equals(const DrawCommand& o) const {
  return source == o.source && pictureVersion == o.pictureVersion && tint == o.tint && clip == o.clip &&
         Close(p, o.p, 0) && Close(uv, o.uv, 0);
}

bool DrawList::IsPrefixOf(const DrawList& longer) const {
  return base == longer.base && commands.size() <= longer.commands.size() &&
         std::equal(commands.begin(), commands.end(), longer.commands.begin(),
                    [](const DrawCommand& a, const DrawCommand& b) { return a.Matches(b); });
}

}  // namespace eng
