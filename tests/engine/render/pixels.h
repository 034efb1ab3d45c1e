#pragma once
// Small helpers for checking drawn pixels.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/assets/pixel_ops.h"

namespace eng::test {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
  }
};

inline uint32_t Pack(Rgba c) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
                            static_cast<uint8_t>(c.a)};
  uint32_t v;
  std::memcpy(&v, bytes, 4);
  return v;
}

// A w x h picture of one colour.
inline std::shared_ptr<Picture> Solid(int w, int h, Rgba c, std::string name = "solid") {
  return Picture::FromPixels(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, Pack(c)), std::move(name));
}

// Pixel (x, y) of a picture with straight alpha, y counted from the top row.
inline Rgba At(const Picture& p, int x, int y) {
  const uint32_t straight = raster::Unpremultiply(p.Raster()->Texel(x, y));
  const auto* px = reinterpret_cast<const uint8_t*>(&straight);
  return {px[0], px[1], px[2], px[3]};
}

inline bool Near(Rgba a, Rgba b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// How many pixels of the picture are (nearly) this colour.
inline int Count(const Picture& p, Rgba c, int tolerance = 3) {
  int n = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) n += Near(At(p, x, y), c, tolerance);
  return n;
}

inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};

}  // namespace eng::test
