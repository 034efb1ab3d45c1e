#pragma once
// The one random generator of the engine: every draw of the game goes through
// it, so a run started with the same seed (--seed) draws the same numbers.
// The draws are computed here from the raw 32-bit output rather than with the
// standard distributions, whose results differ between standard libraries.
#include <cstdint>
#include <random>

#include "engine/scene/math.h"

namespace eng {

class Random {
 public:
  static void Seed(uint32_t seed) { Engine().seed(seed); }
  // Uniform in [lo, hiExclusive); lo when the range is empty.
  static int Range(int lo, int hiExclusive);
  // Uniform in [lo, hi], both bounds included; the order of the bounds does not matter.
  static float Range(float lo, float hi);
  // Uniform in [0, 1].
  static float Value();
  // Uniform inside the unit circle (the boundary included).
  static Vec2 InsideUnitCircle();

  static std::mt19937& Engine();
};

}  // namespace eng
