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

bool DrawList::IsPrefixOf(const DrawList& longer) const {
  return base == longer.base && commands.size() <= longer.commands.size() &&
         std::equal(commands.begin(), commands.end(), longer.commands.begin(),
                    [](const DrawCommand& a, const DrawCommand& b) { return a.Matches(b); });
}

}  // namespace eng
