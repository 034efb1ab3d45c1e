#include "engine/render/draw_list.h"

#include <algorithm>

#include <cmath>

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

}  // namespace

bool DrawCommand::Matches(const DrawCommand& o) const {
  return source == o.source && pictureVersion == o.pictureVersion && tint == o.tint && clip == o.clip &&
         Close(p, o.p, kPositionTolerance) && Close(uv, o.uv, kUvTolerance);
}

PixelBox DrawCommand::Bounds() const {
  const QuadExtent e = ExtentOf(p);
  if (!std::isfinite(e.minX + e.maxX + e.minY + e.maxY)) return {};
  // Every pixel whose centre the quad may hold, kept to a sane range for the conversion.
  auto lo = [](float v) { return static_cast<int>(std::clamp(std::floor(v), -1e8f, 1e8f)); };
  auto hi = [](float v) { return static_cast<int>(std::clamp(std::ceil(v), -1e8f, 1e8f)); };
  return PixelBox{lo(e.minX), lo(e.minY), hi(e.maxX), hi(e.maxY)}.Intersect(clip);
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
