#pragma once
// Packed RGBA32 pixel arithmetic for pictures and the software rasterizer.
// Pixels are uint32 holding the bytes r, g, b, a in that order in memory.
// Pictures and the rasterizer keep premultiplied values; two channels are
// processed per multiply (the 0x00ff00ff lanes).
#include <bit>
#include <cstdint>

namespace eng::raster {

inline constexpr bool kBigEndian = std::endian::native == std::endian::big;
inline constexpr int kRShift = kBigEndian ? 24 : 0, kGShift = kBigEndian ? 16 : 8, kBShift = kBigEndian ? 8 : 16,
                     kAShift = kBigEndian ? 0 : 24;

inline constexpr uint32_t kLanes = 0x00ff00ffu;

inline uint32_t AlphaOf(uint32_t p) { return (p >> kAShift) & 0xffu; }

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return (r << kRShift) | (g << kGShift) | (b << kBShift) | (a << kAShift);
}

// x * f / 255, rounded, in both 16-bit lanes (x lanes <= 255, f <= 255).
inline uint32_t ScaleLanes255(uint32_t lanes, uint32_t f) {
  uint32_t v = lanes * f + 0x00800080u;
  return ((v + ((v >> 8) & kLanes)) >> 8) & kLanes;
}

// Every channel times f / 256 (f in 0..256).
inline uint32_t ScaleAll256(uint32_t p, uint32_t f) {
  const uint32_t rb = ((p & kLanes) * f >> 8) & kLanes;
  const uint32_t ag = (((p >> 8) & kLanes) * f) & ~kLanes;
  return rb | ag;
}

// Premultiplied source over a premultiplied destination.
inline uint32_t Over(uint32_t src, uint32_t dst) {
  const uint32_t inv = 255u - AlphaOf(src);
  return src + (ScaleLanes255(dst & kLanes, inv) | (ScaleLanes255((dst >> 8) & kLanes, inv) << 8));
}

inline void BlendInto(uint32_t& dst, uint32_t src) {
  const uint32_t a = AlphaOf(src);
  if (a == 255u) dst = src;
  else if (a != 0u) dst = Over(src, dst);
}

// a + (b - a) * f / 256 per channel, f in 0..256.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
  const uint32_t g = 256u - f;
  const uint32_t rb = (((a & kLanes) * g + (b & kLanes) * f) >> 8) & kLanes;
  const uint32_t ag = (((a >> 8) & kLanes) * g + ((b >> 8) & kLanes) * f) & ~kLanes;
  return rb | ag;
}

// A straight-alpha colour as per-channel factors (0..256) that turn a
// premultiplied texel into the tinted premultiplied texel.
struct Tint {
  uint32_t r = 256, g = 256, b = 256, a = 256;
  bool white = true;   // r = g = b = 256: one factor for every channel
  bool identity = true;

  static Tint FromBytes(uint8_t r8, uint8_t g8, uint8_t b8, uint8_t a8) {
    auto f = [](uint32_t v) { return v + (v >> 7); };  // 0..255 -> 0..256
    Tint t;
    t.a = f(a8);
    t.r = (f(r8) * t.a + 128) >> 8;
    t.g = (f(g8) * t.a + 128) >> 8;
    t.b = (f(b8) * t.a + 128) >> 8;
    t.white = r8 == 255 && g8 == 255 && b8 == 255;
    t.identity = t.white && a8 == 255;
    return t;
  }

  uint32_t Apply(uint32_t p) const {
    if (white) return ScaleAll256(p, a);
    return ((((p >> kRShift) & 0xffu) * r >> 8) << kRShift) | ((((p >> kGShift) & 0xffu) * g >> 8) << kGShift) |
           ((((p >> kBShift) & 0xffu) * b >> 8) << kBShift) | ((((p >> kAShift) & 0xffu) * a >> 8) << kAShift);
  }
};

// Straight-alpha bytes to a premultiplied pixel.
inline uint32_t Premultiply(uint32_t straight) {
  const uint32_t a = AlphaOf(straight);
  if (a == 255u) return straight;
  if (a == 0u) return 0u;
  const uint32_t alphaMask = 0xffu << kAShift;
  const uint32_t rgb = straight & ~alphaMask;
  const uint32_t scaled = ScaleLanes255(rgb & kLanes, a) | (ScaleLanes255((rgb >> 8) & kLanes, a) << 8);
  return (scaled & ~alphaMask) | (a << kAShift);
}

// Premultiplied to straight-alpha bytes.
inline uint32_t Unpremultiply(uint32_t p) {
  const uint32_t a = AlphaOf(p);
  if (a == 255u || a == 0u) return a == 0u ? 0u : p;
  auto ch = [&](int shift) {
    const uint32_t c = (p >> shift) & 0xffu;
    const uint32_t v = (c * 255u + a / 2) / a;
    return (v > 255u ? 255u : v) << shift;
  };
  return ch(kRShift) | ch(kGShift) | ch(kBShift) | (a << kAShift);
}

}  // namespace eng::raster
