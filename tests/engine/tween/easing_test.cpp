#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/easing.h"

using namespace eng;

namespace {

// Reference formulas, written out independently of the implementation.
double RefOutBack(double x, double s = 1.70158) {
  const double y = x - 1;
  return y * y * ((s + 1) * y + s) + 1;
}
double RefOutQuad(double x) { return 1 - (1 - x) * (1 - x); }
// One flash (the default overshoot truncated to 1): an in-quad.
double RefInFlash1(double x) { return x * x; }
// Three flashes, no decay: in-quad forward, back, forward over thirds.
double RefInFlash3(double x) {
  const double step = x * 3;
  const int index = static_cast<int>(std::ceil(step));
  double t = step - (index - 1);  // 0..1 within the step
  if (index % 2 == 0) t = 1 - t;  // backward steps run mirrored in time
  return t * t;
}

TEST(Easing, OutBackAndOutQuadMatchTheirFormulas) {
  for (double x : {0.0, 0.1, 0.25, 0.5, 0.7, 0.9, 1.0}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(Evaluate(Ease::OutBack, static_cast<float>(x * 0.3), 0.3f), RefOutBack(x), 1e-5);
    EXPECT_NEAR(Evaluate(Ease::OutQuad, static_cast<float>(x * 2), 2.0f), RefOutQuad(x), 1e-5);
  }
  // Out-back overshoots past the end before settling (about 1.1 near 0.6 of the way).
  EXPECT_GT(Evaluate(Ease::OutBack, 0.6f, 1.0f), 1.09f);
}

TEST(Easing, InFlashMatchesItsFormula) {
  for (double x : {0.0, 0.1, 0.3, 0.5, 0.8, 1.0}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(Evaluate(Ease::InFlash, static_cast<float>(x * 0.2), 0.2f, 1.0f, 0.0f), RefInFlash1(x), 1e-5);
  }
  for (double x : {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.9, 1.0}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(Evaluate(Ease::InFlash, static_cast<float>(x), 1.0f, 3.0f, 0.0f), RefInFlash3(x), 1e-4);
  }
  // An even number of flashes ends where it started.
  EXPECT_NEAR(Evaluate(Ease::InFlash, 1.0f, 1.0f, 2.0f, 0.0f), 0.0f, 1e-6);
  // A weight (period) decays the flashes: the first of two peaks at 1 unweighted,
  // at 1 - 0.5 * (1 - 0/2) = 0.5 with weight 0.5.
  EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, 1.0f, 2.0f, 0.0f), 1.0f, 1e-5);
  EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, 1.0f, 2.0f, 0.5f), 0.5f, 1e-5);
}

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
    const Ease ease = static_cast<Ease>(e);
    SCOPED_TRACE(e);
    const float flashes = IsFlashEase(ease) ? 1.0f : kDefaultOvershoot;
    EXPECT_NEAR(Evaluate(ease, 0.0f, 0.5f, flashes), 0.0f, 1e-4);
    EXPECT_NEAR(Evaluate(ease, 0.5f, 0.5f, flashes), 1.0f, 1e-4);
    const float mid = Evaluate(ease, 0.25f, 0.5f, flashes);
    EXPECT_TRUE(std::isfinite(mid));
  }
  EXPECT_EQ(Evaluate(Ease::InQuad, 0.0f, 0.0f), 1.0f);  // no duration: at the end
  EXPECT_TRUE(std::isfinite(Evaluate(Ease::Flash, 0.5f, 1.0f, 0.0f)));
}

TEST(Easing, InOutFamiliesAreSymmetric) {
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                 Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce}) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_NEAR(Evaluate(e, 0.5f, 1.0f), 0.5f, 1e-4);
    EXPECT_NEAR(Evaluate(e, 0.2f, 1.0f) + Evaluate(e, 0.8f, 1.0f), 1.0f, 1e-4);
  }
  // Out eases mirror their in eases.
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.3f, 1.0f), 1 - Evaluate(Ease::InBounce, 0.7f, 1.0f), 1e-5);
  EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.3f, 1.0f, 1.0f), 1 - Evaluate(Ease::InElastic, 0.7f, 1.0f, 1.0f), 1e-4);
}

}  // namespace
