#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/assets/png_check.h"
#include "engine/render/png_encoder.h"
#include "tests/engine/render/pixels.h"

namespace eng {
namespace {
using test::At;
using test::Count;
using test::kBlack;
using test::kBlue;
using test::kRed;
using test::kWhite;
using test::Rgba;

// Corners bl, tl, tr, br of an axis-aligned rect in target pixels (y down).
void Box(float x0, float y0, float x1, float y1, Vec2 p[4]) {
  p[0] = {x0, y1};
  p[1] = {x0, y0};
  p[2] = {x1, y0};
  p[3] = {x1, y1};
}
const Vec2 kFullUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};

TEST(Renderer, OffscreenTargetOfAnySizeClearsAndReadsBack) {
  for (auto [w, h] : {std::pair{1, 1}, {37, 5}, {640, 360}}) {
    auto r = Renderer::Offscreen(w, h);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->width(), w);
    EXPECT_EQ(r->height(), h);
    r->Clear({0, 0, 1, 1});
    auto shot = r->ReadPixels();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), w);
    EXPECT_EQ(shot->height(), h);
    EXPECT_EQ(Count(*shot, kBlue), w * h);
  }
  EXPECT_FALSE(Renderer::Offscreen(0, 10));
  EXPECT_FALSE(Renderer::Offscreen(10, -1));
}

TEST(Renderer, PlainAndTintedTexturedQuads) {
  auto r = Renderer::Offscreen(40, 20);
  r->Clear({0, 0, 0, 1});
  Vec2 p[4];
  Box(0, 0, 20, 20, p);
  r->DrawQuad(nullptr, p, kFullUv, {1, 0, 0, 1});  // plain red
  auto white = test::Solid(4, 4, kWhite);
  Box(20, 0, 40, 20, p);
  r->DrawQuad(white.get(), p, kFullUv, {0, 0, 1, 1});  // white picture tinted blue
  auto shot = r->ReadPixels();
  EXPECT_EQ(At(*shot, 10, 10), kRed);
  EXPECT_EQ(At(*shot, 30, 10), kBlue);
  EXPECT_EQ(Count(*shot, kRed), 400);
  EXPECT_EQ(Count(*shot, kBlue), 400);
}

TEST(Renderer, HalfAlphaBlendsWithWhatIsBelow) {
  auto r = Renderer::Offscreen(10, 10);
  r->Clear({0, 0, 1, 1});
  Vec2 p[4];
  Box(0, 0, 10, 10, p);
  r->DrawQuad(nullptr, p, kFullUv, {1, 0, 0, 0.5f});
  const Rgba c = At(*r->ReadPixels(), 5, 5);
  EXPECT_NEAR(c.r, 128, 3);
  EXPECT_NEAR(c.b, 127, 3);
}

TEST(Renderer, RotatedQuadCoversTheRotatedArea) {
  // A 40x10 bar turned by 90 degrees about the centre of a 60x60 target
  // becomes a 10x40 bar.
  auto r = Renderer::Offscreen(60, 60);
  r->Clear({0, 0, 0, 1});
  const Affine m = Affine::Translate({30, 30}) * Affine::TRS({0, 0}, 90, {1, 1});
  Vec2 p[4] = {m.Apply({-20, -5}), m.Apply({-20, 5}), m.Apply({20, 5}), m.Apply({20, -5})};
  r->DrawQuad(nullptr, p, kFullUv, {1, 1, 1, 1});
  auto shot = r->ReadPixels();
  EXPECT_EQ(At(*shot, 30, 12), kWhite);
  EXPECT_EQ(At(*shot, 30, 48), kWhite);
  EXPECT_EQ(At(*shot, 12, 30), kBlack);
  EXPECT_EQ(At(*shot, 48, 30), kBlack);
  EXPECT_NEAR(Count(*shot, kWhite), 400, 20);
}

TEST(Renderer, ClipRectLimitsDrawingUntilLifted) {
  auto r = Renderer::Offscreen(20, 20);
  r->Clear({0, 0, 0, 1});
  Vec2 p[4];
  Box(0, 0, 20, 20, p);
  r->SetClip(SDL_Rect{5, 5, 10, 4});
  r->DrawQuad(nullptr, p, kFullUv, {1, 0, 0, 1});
  auto clipped = r->ReadPixels();
  EXPECT_EQ(Count(*clipped, kRed), 40);
  EXPECT_EQ(At(*clipped, 5, 5), kRed);
  EXPECT_EQ(At(*clipped, 4, 5), kBlack);
  EXPECT_EQ(At(*clipped, 15, 8), kBlack);
  r->SetClip(std::nullopt);
  r->DrawQuad(nullptr, p, kFullUv, {1, 0, 0, 1});
  EXPECT_EQ(Count(*r->ReadPixels(), kRed), 400);
}

TEST(Renderer, OffscreenDrawsFromThePicturesOwnPixelsAndSeesThemChange) {
  auto r = Renderer::Offscreen(8, 8);
  auto pic = test::Solid(2, 2, kWhite);
  Vec2 p[4];
  Box(0, 0, 8, 8, p);
  for (int i = 0; i < 5; ++i) r->DrawQuad(pic.get(), p, kFullUv, {1, 1, 1, 1});
  EXPECT_EQ(At(*r->ReadPixels(), 4, 4), kWhite);
  EXPECT_EQ(r->textureUploads(), 0u);  // no copy of the picture is made

  // New pixels: red. The next frame must show them, not the white drawn before.
  uint32_t* px = pic->MutablePixels()->KeptRow(0);
  for (int i = 0; i < 4; ++i) px[i] = test::Pack(kRed);
  pic->MarkPixelsChanged();
  r->Clear({0, 0, 0, 1});
  r->DrawQuad(pic.get(), p, kFullUv, {1, 1, 1, 1});
  EXPECT_EQ(At(*r->ReadPixels(), 4, 4), kRed);
}

// Pictures read but not decoded yet are decoded when the frame is drawn, the
// frame's several together, to the same pixels as pictures decoded at once;
// one whose image data does not decode draws nothing, and a picture let go
// before the frame is read still shows in it.
TEST(Renderer, DeferredPicturesDecodeWhenTheFrameIsDrawn) {
  const Rgba colours[3] = {kRed, {10, 200, 30, 128}, kWhite};
  std::string png[3];
  for (int i = 0; i < 3; ++i) png[i] = *EncodePng(*test::Solid(3 + i, 2 + i, colours[i]), PngChannels::Rgba);
  // One more whose zlib stream is cut short, its chunk checksum mended: only decoding notices.
  std::string broken = png[0];
  const size_t idat = broken.find("IDAT");
  broken[idat + 4 + 2] = '\x00';
  broken[idat + 4 + 3] = '\x00';
  const uint32_t length = (uint32_t(uint8_t(broken[idat - 2])) << 8) | uint8_t(broken[idat - 1]);
  const uint32_t crc = Crc32(std::string_view(broken).substr(idat, 4 + length));
  for (int i = 0; i < 4; ++i) broken[idat + 4 + length + size_t(i)] = char((crc >> (24 - 8 * i)) & 0xFF);

  auto eager = Renderer::Offscreen(40, 10), deferred = Renderer::Offscreen(40, 10);
  std::vector<std::shared_ptr<Picture>> later;
  for (int i = 0; i < 3; ++i) later.push_back(Picture::FromPngBytesDeferred(png[i], "later"));
  auto bad = Picture::FromPngBytesDeferred(broken, "bad");
  ASSERT_TRUE(bad);
  for (Renderer* r : {eager.get(), deferred.get()}) r->Clear({0, 0, 0, 1});
  Vec2 p[4];
  for (int i = 0; i < 3; ++i) {
    Box(static_cast<float>(i * 10), 0, static_cast<float>(i * 10 + 9), 10, p);
    eager->DrawQuad(Picture::FromPngBytes(png[i], "now").get(), p, kFullUv, {1, 1, 1, 1});
    deferred->DrawQuad(later[size_t(i)].get(), p, kFullUv, {1, 1, 1, 1});
  }
  Box(30, 0, 40, 10, p);
  deferred->DrawQuad(bad.get(), p, kFullUv, {1, 1, 1, 1});
  for (const auto& picture : later) EXPECT_FALSE(picture->isDecoded());
  later.pop_back();  // let go before the frame is read
  auto a = eager->ReadPixels(), b = deferred->ReadPixels();
  EXPECT_TRUE(a->Raster()->pixels == b->Raster()->pixels);
  for (const auto& picture : later) EXPECT_TRUE(picture->isDecoded());
  EXPECT_FALSE(bad->valid());
  EXPECT_EQ(At(*b, 35, 5), kBlack);
}

TEST(Renderer, ReleasedPictureDrawsNothing) {
  auto r = Renderer::Offscreen(8, 8);
  r->Clear({0, 0, 0, 1});
  auto pic = test::Solid(2, 2, kWhite);
  Vec2 p[4];
  Box(0, 0, 8, 8, p);
  r->DrawQuad(pic.get(), p, kFullUv, {1, 1, 1, 1});
  pic->Release();
  r->Clear({0, 0, 0, 1});
  r->DrawQuad(pic.get(), p, kFullUv, {1, 1, 1, 1});
  EXPECT_EQ(Count(*r->ReadPixels(), kBlack), 64);
}

TEST(Renderer, PicturesAndRenderersMayDieInEitherOrder) {
  // Run under AddressSanitizer: a texture must never be freed twice or after its renderer.
  auto pic = test::Solid(2, 2, kWhite);
  Vec2 p[4];
  Box(0, 0, 4, 4, p);
  {
    auto first = Renderer::Offscreen(4, 4);
    first->DrawQuad(pic.get(), p, kFullUv, {1, 1, 1, 1});
    auto second = Renderer::Offscreen(4, 4);
    second->DrawQuad(pic.get(), p, kFullUv, {1, 1, 1, 1});
    first.reset();
    second->DrawQuad(pic.get(), p, kFullUv, {1, 1, 1, 1});
    EXPECT_EQ(At(*second->ReadPixels(), 1, 1), kWhite);
  }
  // Renderers gone; a new one draws the picture, which then dies before the frame is read.
  auto third = Renderer::Offscreen(4, 4);
  third->Clear({0, 0, 0, 1});
  third->DrawQuad(pic.get(), p, kFullUv, {1, 1, 1, 1});
  pic.reset();
  EXPECT_EQ(At(*third->ReadPixels(), 1, 1), kWhite);
}

TEST(Renderer, ResizedOffscreenTargetKeepsDrawingPictures) {
  auto r = Renderer::Offscreen(4, 4);
  auto pic = test::Solid(2, 2, kWhite);
  Vec2 p[4];
  Box(0, 0, 4, 4, p);
  r->DrawQuad(pic.get(), p, kFullUv, {1, 1, 1, 1});
  ASSERT_TRUE(r->Resize(16, 8));
  EXPECT_EQ(r->width(), 16);
  EXPECT_EQ(r->height(), 8);
  r->Clear({0, 0, 0, 1});
  Box(0, 0, 16, 8, p);
  r->DrawQuad(pic.get(), p, kFullUv, {1, 1, 1, 1});
  EXPECT_EQ(Count(*r->ReadPixels(), kWhite), 128);
}

}  // namespace
}  // namespace eng
