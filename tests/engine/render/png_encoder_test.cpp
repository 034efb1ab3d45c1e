/*
 * Checks PNG encoding by round trip. A small two-colour picture is encoded with or without alpha,
 * its header bytes are read straight from the result, and decoding it again gives pixels to
 * compare. A released picture must yield no result.
 */
#include "engine/render/png_encoder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "tests/engine/render/pixels.h"

namespace eng {
namespace {

// The colour type byte of the IHDR chunk: 2 = RGB, 6 = RGB with alpha.
int ColourType(const std::string& png) { return static_cast<unsigned char>(png.at(25)); }

std::shared_ptr<Picture> Decode(const std::string& png) {
  return Picture::FromPngBytes(png, "decoded");
}

std::shared_ptr<Picture> Sample() {
  // Left column half-transparent red, right column opaque green, 2x3.
  std::vector<uint32_t> px;
  for (int y = 0; y < 3; ++y) {
    // Pixels go in row by row, so x = 0 is red and x = 1 green in each row.
    px.push_back(test::Pack({255, 0, 0, 128}));
    px.push_back(test::Pack(test::kGreen));
  }
  return Picture::FromPixels(2, 3, std::move(px), "sample");
}

TEST(PngEncoder, RgbaKeepsAlphaAndPixels) {
  const auto png = EncodePng(*Sample(), PngChannels::Rgba);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->substr(1, 3), "PNG");
  EXPECT_EQ(ColourType(*png), 6);
  auto back = Decode(*png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 2);
  EXPECT_EQ(back->height(), 3);
  // Exact comparison works: 255 premultiplied by alpha 128 is 128, which divides back to 255.
  EXPECT_EQ(test::At(*back, 0, 2), (test::Rgba{255, 0, 0, 128}));
  EXPECT_EQ(test::At(*back, 1, 0), test::kGreen);
}

TEST(PngEncoder, RgbIs24BitWithoutAlpha) {
  const auto png = EncodePng(*Sample(), PngChannels::Rgb);
  ASSERT_TRUE(png);
  EXPECT_EQ(ColourType(*png), 2);
  // Offset 24 follows the 8-byte signature, chunk length and type (4 each), width and height (4
  // each).
  EXPECT_EQ(static_cast<unsigned char>(png->at(24)), 8);  // bits per channel
  auto back = Decode(*png);
  ASSERT_TRUE(back);
  EXPECT_EQ(test::At(*back, 1, 1), test::kGreen);
  // Only alpha is checked, leaving the resulting red open.
  EXPECT_EQ(test::At(*back, 0, 0).a, 255);  // no transparency left
}

TEST(PngEncoder, ReleasedPictureGivesNothing) {
  auto p = Sample();
  p->Release();
  EXPECT_FALSE(EncodePng(*p, PngChannels::Rgb));
  EXPECT_FALSE(EncodePng(*p, PngChannels::Rgba));
}

}  // namespace
}  // namespace eng
