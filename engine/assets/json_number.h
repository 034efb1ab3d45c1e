#pragma once
// Numbers read from content JSON (layouts, picture manifests). JSON allows any
// magnitude, but a position, size, scale, angle or pivot beyond a million
// reference pixels (or degrees) is a typo or hostile data: it overflows a float
// or turns later arithmetic into infinities and NaN. Such a value is refused
// where it is read, so the error can name its file and place.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

inline constexpr double kMaxContentNumber = 1e6;

// A JSON number within ±kMaxContentNumber (so finite, and exact enough as a float).
inline bool IsBoundedNumber(const nlohmann::json& v) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  return std::isfinite(d) && std::fabs(d) <= kMaxContentNumber;
}

// A JSON integer that fits an int.
inline bool IsIntNumber(const nlohmann::json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
  if (!v.is_number_integer()) return false;
  const std::int64_t i = v.get<std::int64_t>();
  return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

}  // namespace eng
