#include "engine/render/software_rasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "engine/assets/pixel_ops.h"
#include "engine/assets/raster_source.h"
#include "tests/engine/render/pixels.h"

namespace eng {
namespace {
using test::Rgba;

Rgba Unpack(uint32_t v) {
  uint8_t b[4];
  std::memcpy(b, &v, 4);
  return {b[0], b[1], b[2], b[3]};
}

Rgba StraightAt(const SoftwareRasterizer& r, int x, int y) {
  return Unpack(raster::Unpremultiply(r.premultipliedPixels()[static_cast<size_t>(y) * r.width() + x]));
}

std::shared_ptr<const RasterSource> SourceOf(const Picture& p) { return p.Raster(); }

const Vec2 kFullUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
constexpr SDL_Color kOpaqueWhite{255, 255, 255, 255};

uint32_t Opaque(Rgba c) { return test::Pack({c.r, c.g, c.b, 255}); }

// A source trimmed to the box around its visible texels draws exactly as the
// whole picture: upright at one texel per pixel, scaled, turned, and parts of
// it (a region next to the figure, one that holds none of it).
TEST(SoftwareRasterizer, TrimmedSourceDrawsAsTheWholePicture) {
  const int w = 40, h = 30;
  std::vector<uint32_t> px(size_t(w) * h, 0u);
  for (int y = 9; y < 21; ++y)
    for (int x = 14; x < 31; ++x)
      px[size_t(y) * w + x] = test::Pack({uint8_t(x * 8), uint8_t(y * 8), uint8_t(x * y), uint8_t(40 + x * 5)});
  auto whole = RasterSource::FromStraight(w, h, px);
  auto trimmed = RasterSource::FromStraight(w, h, px);
  trimmed->Trim();
  ASSERT_TRUE(trimmed->isTrimmed());
  EXPECT_EQ(trimmed->pixels.size(), size_t(19 * 14));  // the figure and one texel around it
  const struct {
    const char* what;
    Vec2 p[4];
    Vec2 uv[4];
  } draws[] = {
      {"one to one", {{5, 35}, {5, 5}, {45, 5}, {45, 35}}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}},
      {"scaled up", {{1.5f, 58.3f}, {1.5f, 0.7f}, {77.2f, 0.7f}, {77.2f, 58.3f}}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}},
      {"scaled down", {{3, 20}, {3, 4}, {25.5f, 4}, {25.5f, 20}}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}},
      {"turned", {{20, 60}, {4, 22}, {50, 3}, {66, 41}}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}},
      {"the part beside the figure", {{0, 40}, {0, 0}, {60, 0}, {60, 40}}, {{0.2f, 0.9f}, {0.2f, 0.1f}, {0.5f, 0.1f}, {0.5f, 0.9f}}},
      {"a part without it", {{0, 40}, {0, 0}, {60, 0}, {60, 40}}, {{0, 0.25f}, {0, 0}, {0.3f, 0}, {0.3f, 0.25f}}},
  };
  for (const auto& d : draws) {
    SoftwareRasterizer a(80, 64), b(80, 64);
    a.Clear(Opaque(test::kBlue));
    b.Clear(Opaque(test::kBlue));
    a.DrawQuad(whole.get(), d.p, d.uv, {255, 200, 160, 230}, a.bounds());
    b.DrawQuad(trimmed.get(), d.p, d.uv, {255, 200, 160, 230}, b.bounds());
    EXPECT_TRUE(a.premultipliedPixels() == b.premultipliedPixels()) << d.what;
  }
  EXPECT_TRUE(trimmed->FullPixels() == whole->pixels);
}

// Drawn in regions (as a partial redraw does), every pixel gets the value the
// whole quad gives it: long scaled and turned spans cut at many columns.
TEST(SoftwareRasterizer, DrawingInRegionsGivesTheSamePixels) {
  std::vector<uint32_t> px(37 * 11);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = test::Pack({uint8_t(i * 7), uint8_t(255 - i * 3), uint8_t(i * 13), uint8_t(96 + i % 160)});
  auto picture = Picture::FromPixels(37, 11, std::move(px), "strip");
  const struct {
    const char* what;
    Vec2 p[4];
  } quads[] = {
      {"scaled", {{3.3f, 9.7f}, {3.3f, 0.4f}, {1994.6f, 0.4f}, {1994.6f, 9.7f}}},
      {"turned", {{2.5f, 11.5f}, {6.1f, 0.2f}, {1990.7f, 3.9f}, {1987.1f, 15.2f}}},
  };
  for (const auto& q : quads) {
    SoftwareRasterizer whole(2000, 16), parts(2000, 16);
    whole.DrawQuad(SourceOf(*picture).get(), q.p, kFullUv, {255, 230, 200, 220}, whole.bounds());
    for (int x0 = 0; x0 < 2000;) {
      const int x1 = std::min(2000, x0 + 97 + x0 % 53);
      parts.DrawQuad(SourceOf(*picture).get(), q.p, kFullUv, {255, 230, 200, 220}, parts.bounds(), {x0, 0, x1, 16});
      x0 = x1;
    }
    EXPECT_TRUE(whole.premultipliedPixels() == parts.premultipliedPixels()) << q.what;
  }
}

TEST(SoftwareRasterizer, QuadsSharingAnEdgeNeitherOverlapNorLeaveGaps) {
  // Half-alpha quads over black: a pixel drawn twice would be brighter, a gap black.
  struct Case {
    const char* name;
    Vec2 a[4], b[4];
  };
  const Case cases[] = {
      {"vertical edge at a fraction", {{3, 30}, {3, 2}, {17.3f, 2}, {17.3f, 30}},
       {{17.3f, 30}, {17.3f, 2}, {36, 2}, {36, 30}}},
      {"turned quads", {{5, 20}, {20, 5}, {30, 15}, {15, 30}}, {{15, 30}, {30, 15}, {38, 23}, {23, 38}}},
      // Not a parallelogram: drawn as two triangles, whose diagonal must not show.
      {"kite", {{2, 20}, {20, 2}, {38, 20}, {20, 36}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoftwareRasterizer r(40, 40);
    r.Clear(Opaque(test::kBlack));
    const SDL_Color half{255, 255, 255, 128};
    r.DrawQuad(nullptr, c.a, kFullUv, half, r.bounds());
    r.DrawQuad(nullptr, c.b, kFullUv, half, r.bounds());
    // Each union is convex: in every row its pixels form one unbroken run.
    int lit = 0;
    for (int y = 0; y < 40; ++y) {
      int runs = 0;
      bool inRun = false;
      for (int x = 0; x < 40; ++x) {
        const Rgba px = StraightAt(r, x, y);
        EXPECT_TRUE(px.r == 0 || px.r == 128) << x << "," << y << " " << px;
        const bool on = px.r == 128;
        lit += on;
        runs += on && !inRun;
        inRun = on;
      }
      EXPECT_LE(runs, 1) << "row " << y;
    }
    EXPECT_GT(lit, 200);
  }
}

TEST(SoftwareRasterizer, ScaledPictureWithTransparentSurroundHasNoDarkFringe) {
  // White in the middle, transparent *black* around it: filtering straight
  // colours would pull black into the edge; premultiplied filtering does not.
  std::vector<uint32_t> px(16, test::Pack({0, 0, 0, 0}));
  for (int y = 1; y < 3; ++y)
    for (int x = 1; x < 3; ++x) px[y * 4 + x] = test::Pack(test::kWhite);
  auto pic = Picture::FromPixels(4, 4, std::move(px), "dot");
  auto src = SourceOf(*pic);
  SoftwareRasterizer r(64, 64);
  r.Clear(Opaque(test::kWhite));
  const Vec2 p[4] = {{0, 64}, {0, 0}, {64, 0}, {64, 64}};
  r.DrawQuad(src.get(), p, kFullUv, kOpaqueWhite, r.bounds());
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(StraightAt(r, x, y), test::kWhite) << x << "," << y;

  // Over black the soft edge shows as a gradient of grey, centre white.
  r.Clear(Opaque(test::kBlack));
  r.DrawQuad(src.get(), p, kFullUv, kOpaqueWhite, r.bounds());
  EXPECT_EQ(StraightAt(r, 32, 32), test::kWhite);
  const Rgba edge = StraightAt(r, 14, 32);
  EXPECT_GT(edge.r, 10);
  EXPECT_LT(edge.r, 245);
  EXPECT_EQ(StraightAt(r, 1, 32), test::kBlack);
}

TEST(SoftwareRasterizer, ReadsOutStraightAlphaOverATransparentTarget) {
  SoftwareRasterizer r(4, 4);
  const Vec2 p[4] = {{0, 4}, {0, 0}, {4, 0}, {4, 4}};
  r.DrawQuad(nullptr, p, kFullUv, SDL_Color{255, 0, 0, 128}, r.bounds());
  EXPECT_TRUE(test::Near(StraightAt(r, 1, 1), {255, 0, 0, 128}, 1)) << StraightAt(r, 1, 1);
}

// The straightforward way: every pixel centre mapped back into the picture,
// the nearest texel of the drawn region, tinted and blended.
struct Reference {
  const RasterSource& src;
  Vec2 p[4], uv[4];
  int sLo, sHi, tLo, tHi;

  // False where the centre lies (nearly) on an edge or a texel boundary, where
  // either answer is right.
  bool Expect(int x, int y, uint32_t under, uint32_t& out) const {
    const double cx = x + 0.5, cy = y + 0.5;
    const double e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y, e2x = p[3].x - p[0].x, e2y = p[3].y - p[0].y;
    const double det = e1x * e2y - e1y * e2x;
    const double dx = cx - p[0].x, dy = cy - p[0].y;
    const double a = (dx * e2y - dy * e2x) / det, b = (e1x * dy - e1y * dx) / det;
    constexpr double kEps = 1e-3;
    auto nearEdge = [&](double v) { return std::fabs(v) < kEps || std::fabs(v - 1) < kEps; };
    if (nearEdge(a) || nearEdge(b)) return false;
    if (a < 0 || a > 1 || b < 0 || b > 1) {
      out = under;
      return true;
    }
    const double s = (uv[0].x + a * (uv[1].x - uv[0].x) + b * (uv[3].x - uv[0].x)) * src.width;
    const double t = (uv[0].y + a * (uv[1].y - uv[0].y) + b * (uv[3].y - uv[0].y)) * src.height;
    auto nearWhole = [&](double v) { return std::fabs(v - std::round(v)) < kEps; };
    if (nearWhole(s) || nearWhole(t)) return false;
    const int si = std::clamp(static_cast<int>(std::floor(s)), sLo, sHi);
    const int ti = std::clamp(static_cast<int>(std::floor(t)), tLo, tHi);
    const uint32_t texel = src.Texel(si, ti);
    out = texel == 0 ? under : raster::Over(texel, under);
    return true;
  }
};

TEST(SoftwareRasterizer, MatchesTheStraightforwardMappingUnderAnyPlacement) {
  // A sprite with transparent margins and a hole, so skipped spans are exercised.
  const int w = 23, h = 17;
  std::vector<uint32_t> px(w * h, 0);
  for (int y = 3; y < 14; ++y)
    for (int x = 4; x < 20; ++x)
      if (!(x > 9 && x < 13 && y > 6 && y < 10))
        px[y * w + x] = test::Pack({(x * 11) & 255, (y * 15) & 255, (x * y) & 255, x % 3 == 0 ? 128 : 255});
  auto pic = Picture::FromPixels(w, h, std::move(px), "sprite");
  auto src = SourceOf(*pic);

  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(10, 90), scale(0.3f, 4.0f), angle(0, 6.2831853f);
  for (int trial = 0; trial < 60; ++trial) {
    SCOPED_TRACE(trial);
    // Every third placement upright (flipped now and then), the rest turned.
    const float turn = trial % 3 == 0 ? (trial % 2 ? 3.14159265f : 0.0f) : angle(rng);
    const float sx = scale(rng) * (trial % 4 == 1 ? -1 : 1), sy = scale(rng);
    const float c = std::cos(turn), s = std::sin(turn);
    const Vec2 centre{pos(rng), pos(rng)};
    auto place = [&](float lx, float ly) {
      return Vec2{centre.x + c * lx * sx - s * ly * sy, centre.y + s * lx * sx + c * ly * sy};
    };
    Reference ref{*src, {place(-w / 2.f, h / 2.f), place(-w / 2.f, -h / 2.f), place(w / 2.f, -h / 2.f),
                         place(w / 2.f, h / 2.f)},
                  {}, 0, w - 1, 0, h - 1};
    std::copy(kFullUv, kFullUv + 4, ref.uv);
    if (trial % 5 == 2) {  // a region of the picture, as nine-slice parts draw
      const Vec2 part[4] = {{0.25f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}};
      std::copy(part, part + 4, ref.uv);
      ref.sLo = 5;   // floor(0.25 * 23)
      ref.sHi = 17;  // ceil(0.75 * 23) - 1
      ref.tLo = 4;   // floor(0.25 * 17)
      ref.tHi = 12;  // ceil(0.75 * 17) - 1
    }
    const PixelBox clip = trial % 7 == 3 ? PixelBox{20, 30, 70, 60} : PixelBox{0, 0, 100, 100};

    SoftwareRasterizer r(100, 100);
    r.sampling = SoftwareRasterizer::Sampling::Nearest;
    const uint32_t under = Opaque({30, 60, 90, 255});
    r.Clear(under);
    r.DrawQuad(src.get(), ref.p, ref.uv, kOpaqueWhite, clip);
    int wrong = 0, checked = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        uint32_t want = under;
        const bool inClip = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
        if (inClip && !ref.Expect(x, y, under, want)) continue;
        ++checked;
        const uint32_t got = r.premultipliedPixels()[static_cast<size_t>(y) * 100 + x];
        if (!test::Near(Unpack(got), Unpack(want), 1) && ++wrong <= 3)
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << Unpack(got) << " want " << Unpack(want);
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(checked, 9000);
  }
}

TEST(SoftwareRasterizer, QuadsFarOutsideOrDegenerateDrawNothing) {
  SoftwareRasterizer r(10, 10);
  r.Clear(Opaque(test::kBlack));
  const float inf = std::numeric_limits<float>::infinity();
  const Vec2 shapes[][4] = {
      {{-1e9f, 1e9f}, {-1e9f, -1e9f}, {-1e8f, -1e9f}, {-1e8f, 1e9f}},  // far to the left, huge
      {{2, 2}, {5, 5}, {8, 8}, {5, 5}},                                 // a line
      {{0, 10}, {0, 0}, {inf, 0}, {10, 10}},                            // not finite
  };
  for (const auto& p : shapes) r.DrawQuad(nullptr, p, kFullUv, kOpaqueWhite, r.bounds());
  const Vec2 inside[4] = {{0, 10}, {0, 0}, {10, 0}, {10, 10}};
  r.DrawQuad(nullptr, inside, kFullUv, kOpaqueWhite, PixelBox{5, 5, 3, 3});  // empty clip
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(StraightAt(r, x, y), test::kBlack);
}

}  // namespace
}  // namespace eng
