/*
 * Draws from the seeded global generator and checks bounds, rough evenness and repeatability. Each
 * test seeds first, so its draws do not depend on the tests run before it.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/time/random.h"

using namespace eng;

namespace {

TEST(Random, IntsIncludeTheLowerBoundAndExcludeTheUpper) {
  Random::Seed(7);
  std::array<int, 5> seen{};
  for (int i = 0; i < 5000; ++i) {
    const int v = Random::Range(10, 15);
    ASSERT_GE(v, 10);
    ASSERT_LT(v, 15);
    ++seen[v - 10];
  }
  for (int count : seen) EXPECT_GT(count, 800);  // about 1000 each
  // An empty or reversed int range returns its first argument; reversed float bounds, further
  // down, still give a value between the two.
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 100; ++i) {
    // The span of 4294967295 does not fit in an int, so the draw must not compute it as one.
    const int v = Random::Range(-2147483647 - 1, 2147483647);
    ASSERT_LT(v, 2147483647);
  }
}

TEST(Random, FloatsStayWithinBothBounds) {
  Random::Seed(1);
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::Range(0.3f, 1.0f);
    ASSERT_GE(v, 0.3f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.31f);
  EXPECT_GT(hi, 0.99f);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
  const float swapped = Random::Range(1.0f, 0.0f);
  EXPECT_GE(swapped, 0.0f);
  EXPECT_LE(swapped, 1.0f);
}

TEST(Random, TheSameSeedDrawsTheSameNumbers) {
  auto draw = [] {
    std::vector<float> v;
    for (int i = 0; i < 10; ++i) v.push_back(static_cast<float>(Random::Range(0, 360)) + Random::Range(0.0f, 1.0f));
    return v;
  };
  Random::Seed(42);
  auto a = draw();
  Random::Seed(42);
  EXPECT_EQ(a, draw());
  Random::Seed(43);
  EXPECT_NE(a, draw());
}

TEST(Random, InsideUnitCircleCoversTheDiscOnly) {
  Random::Seed(3);
  int quadrants[4] = {};
  for (int i = 0; i < 4000; ++i) {
    const Vec2 p = Random::InsideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    // Bit 0 is the sign of x and bit 1 that of y, so x < 0 with y >= 0 counts in slot 2.
    ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
  }
  for (int q : quadrants) EXPECT_GT(q, 800);
}

}  // namespace
