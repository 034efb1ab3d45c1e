#include "engine/time/random.h"

namespace eng {

std::mt19937& Random::Engine() {
  static std::mt19937 engine;  // the standard default seed until Seed is called
  return engine;
}

int Random::Range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hiExclusive) - lo);
  // Rejection keeps every value equally likely: draws at or above the largest
  // multiple of the span are thrown away.
  const uint64_t range = uint64_t{1} << 32;
  const uint64_t limit = range - range % span;
  uint64_t x;
  do {
    x = Engine()();
  } while (x >= limit);
  return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(x % span));
}

float Random::Value() {
  // 2^32 - 1 in the denominator: both 0 and 1 can come out.
  return static_cast<float>(static_cast<double>(Engine()()) / 4294967295.0);
}

float Random::Range(float lo, float hi) {
  const float v = lo + (hi - lo) * Value();
  // Rounding must not step outside the bounds.
  const float a = lo < hi ? lo : hi, b = lo < hi ? hi : lo;
  return v < a ? a : (v > b ? b : v);
}

Vec2 Random::InsideUnitCircle() {
  for (;;) {
    const float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

}  // namespace eng
