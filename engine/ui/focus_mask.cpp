/*
 * Keeps a hole in the mask's local space moving toward a goal computed from the target node.
 * FocusOn and FillScreen set the goal; Step recomputes it while the target exists and smooths the
 * hole's five numbers separately. Drawing and hit tests read the current hole rather than the
 * goal, so they agree in the middle of a glide.
 */
#include "engine/ui/focus_mask.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/screen_space.h"

namespace eng {

namespace {
constexpr int kCornerPixels = 64;
constexpr float kMinSmoothTime = 1e-4f;
}  // namespace

float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when the caller passes zero or a negative time.
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - goal;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = goal + (change + temp) * decay;
  // Arriving ends the approach: no overshoot, no creeping back.
  if ((goal - current > 0.0f) == (out > goal)) {
    out = goal;
    velocity = 0;
  }
  return out;
}

bool FocusMask::Hole::Contains(Vec2 p) const {
  if (Empty()) return false;
  const float dx = std::fabs(p.x - centre.x), dy = std::fabs(p.y - centre.y);
  if (dx > half.x || dy > half.y) return false;
  // Limited to the smaller half, so an oversized corner gives round ends instead of arcs that
  // cross.
  const float r = std::clamp(corner, 0.0f, std::min(half.x, half.y));
  // Distances past the centre of the corner's arc; only where both are positive does the rounding
  // matter. With halves of 50 and a corner of 20, an offset of (44, 44) gives 14 and 14, and 392
  // <= 400 is inside; (45, 45) gives 450 and is outside.
  const float ex = dx - (half.x - r), ey = dy - (half.y - r);
  if (ex <= 0 || ey <= 0) return true;
  return ex * ex + ey * ey <= r * r;
}

Rect FocusMask::LocalBoundsOf(const Node& node) const {
  Vec3 corners[4];
  node.rect().GetWorldCorners(corners);
  // The node and the mask may be seen by different cameras, so each corner goes from world to
  // screen with the node's camera and from screen to local with the mask's.
  const Camera* from = CameraFor(node);
  const Camera* to = CameraFor(this->node());
  Vec2 lo{}, hi{};
  for (int i = 0; i < 4; ++i) {
    Vec2 local;
    // One corner that cannot be converted makes the whole result empty, as a box from the
    // remaining corners would be misleading.
    if (!ScreenPointToLocal(this->node(), WorldToScreen(corners[i].xy(), from), to, local)) return {};
    if (i == 0) {
      lo = hi = local;
    } else {
      lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
      hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
    }
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

FocusMask::Hole FocusMask::GoalFor(const Node& target) const {
  const Rect r = LocalBoundsOf(target);
  Hole h;
  h.centre = r.Center();
  if (shape_ == Shape::Circle) {
    // Half the diagonal reaches the corners: a 30 by 40 rect with padding 10 gives 25 + 10 = 35.
    const float radius = std::sqrt(r.width * r.width + r.height * r.height) * 0.5f + padding;
    h.half = {radius, radius};
    h.corner = radius;
  } else {
    h.half = {r.width * 0.5f + padding, r.height * 0.5f + padding};
    h.corner = std::min({cornerRadius, h.half.x, h.half.y});
  }
  return h;
}

void FocusMask::FocusOn(Node& target, Shape shape) {
  target_ = &target;
  shape_ = shape;
  goal_ = GoalFor(target);
  if (hole_.Empty()) {
    // Opens where the target is rather than sweeping in from the last place.
    hole_ = Hole{goal_.centre, {0, 0}, 0};
    std::fill(std::begin(velocity_), std::end(velocity_), 0.0f);
  }
}

void FocusMask::FillScreen() {
  // Must be cleared along with the hole, or the next Step would compute a goal from the old target
  // and open the hole again.
  target_ = nullptr;
  hole_ = goal_ = Hole{};
  std::fill(std::begin(velocity_), std::end(velocity_), 0.0f);
}

bool FocusMask::PassesThrough(Vec2 local) const {
  const Node* target = target_.Get();
  // The hole is still drawn when its target is gone or inactive, but then it lets no tap through.
  if (!target || !target->activeInHierarchy() || !hole_.Contains(local)) return false;
  // Measured afresh, so a moving target is tested where it is now. This is the bounding box, so
  // for a rotated target it also takes in the area beside its slanted edges.
  return LocalBoundsOf(*target).Contains(local);
}

bool FocusMask::IsRaycastHit(Vec2 screenPoint, const Camera* camera) const {
  if (!Graphic::IsRaycastHit(screenPoint, camera)) return false;
  Vec2 local;
  // If the point has no local position, the mask keeps the tap.
  if (!ScreenPointToLocal(node(), screenPoint, camera ? camera : CameraFor(node()), local)) return true;
  return !PassesThrough(local);
}

void FocusMask::Step(float dt) {
  // Once the target is destroyed the last goal stands, and the hole finishes its glide there.
  if (const Node* target = target_.Get()) goal_ = GoalFor(*target);
  // The order here, in goals and in velocity_ must match, since one index serves all three.
  float* values[5] = {&hole_.centre.x, &hole_.centre.y, &hole_.half.x, &hole_.half.y, &hole_.corner};
  const float goals[5] = {goal_.centre.x, goal_.centre.y, goal_.half.x, goal_.half.y, goal_.corner};
  for (int i = 0; i < 5; ++i) *values[i] = SmoothDamp(*values[i], goals[i], velocity_[i], smoothTime, dt);
}

void FocusMask::Update() { Step(Time::unscaledDeltaTime()); }

int FocusMask::Patches(Patch out[8]) const {
  const Rect r = node().rect().rect();
  if (hole_.Empty()) {
    out[0] = Patch{r};
    return 1;
  }
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  const float hx0 = hole_.centre.x - hole_.half.x, hx1 = hole_.centre.x + hole_.half.x;
  const float hy0 = hole_.centre.y - hole_.half.y, hy1 = hole_.centre.y + hole_.half.y;
  int n = 0;
  // Leaves out bands without area, as when the hole reaches past an edge of the mask. Four bands
  // and four corners at most fill the eight places in out.
  auto band = [&](float ax, float ay, float bx, float by) {
    if (bx > ax && by > ay) out[n++] = Patch{{ax, ay, bx - ax, by - ay}};
  };
  // Below and above the hole across the whole width, then beside it.
  band(x0, y0, x1, std::min(hy0, y1));
  band(x0, std::max(hy1, y0), x1, y1);
  // The side bands take only the rows between the lower and upper bands, so nothing is dimmed
  // twice. In a mask from 0 to 100 with a hole from 40 to 60 both ways, the full-width bands cover
  // rows 0 to 40 and 60 to 100, and the side bands rows 40 to 60.
  const float midLo = std::clamp(hy0, y0, y1), midHi = std::clamp(hy1, y0, y1);
  band(x0, midLo, std::min(hx0, x1), midHi);
  band(std::max(hx1, x0), midLo, x1, midHi);
  // Limited again on the current values, because corner and halves are smoothed independently of
  // each other.
  const float c = std::clamp(hole_.corner, 0.0f, std::min(hole_.half.x, hole_.half.y));
  if (c > 0) {
    // The arc's centre sits at the patch corner that points into the hole.
    out[n++] = Patch{{hx0, hy1 - c, c, c}, true, false, false};  // upper left
    out[n++] = Patch{{hx1 - c, hy1 - c, c, c}, true, true, false};  // upper right
    out[n++] = Patch{{hx1 - c, hy0, c, c}, true, true, true};  // lower right
    out[n++] = Patch{{hx0, hy0, c, c}, true, false, true};  // lower left
  }
  return n;
}

const Picture& FocusMask::CornerPicture() {
  // Built on the first call and kept by the static pointer, so the returned reference stays valid
  // between calls.
  static const std::shared_ptr<Picture> picture = [] {
    std::vector<uint32_t> pixels(kCornerPixels * kCornerPixels);
    const float r = static_cast<float>(kCornerPixels);
    for (int y = 0; y < kCornerPixels; ++y) {
      for (int x = 0; x < kCornerPixels; ++x) {
        // Distance of the pixel's centre from the lower-right corner (rows run top down).
        const float dx = r - (static_cast<float>(x) + 0.5f), dy = r - (static_cast<float>(y) + 0.5f);
        // Spreads the edge over one pixel centred on the arc: a distance of 63.5 gives 0, 64 gives
        // 0.5 and 64.5 gives 1.
        const float coverage = std::clamp(std::sqrt(dx * dx + dy * dy) - r + 0.5f, 0.0f, 1.0f);
        const uint8_t rgba[4] = {255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255.0f))};
        // Copying bytes keeps red, green, blue, alpha in that memory order whatever the machine's
        // byte order.
        std::memcpy(&pixels[static_cast<size_t>(y * kCornerPixels + x)], rgba, sizeof rgba);
      }
    }
    return Picture::FromPixels(kCornerPixels, kCornerPixels, std::move(pixels), "FocusMask corner");
  }();
  return *picture;
}

}  // namespace eng
