#pragma once
// What every doll picture must be: an RGBA PNG of twice the doll's layout
// size, transparent in its corners and round the figure, opaque down the
// doll's middle from head to hips.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets/picture.h"

namespace orl::testing {

inline void ExpectDollPicture(const std::filesystem::path& file, int layoutWidth, int layoutHeight) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GT(bytes.size(), 26u) << file;
  EXPECT_EQ(uint8_t(bytes[25]), 6) << "colour type RGBA: the picture has an alpha channel";
  const auto picture = eng::Picture::FromPngBytes(bytes, "doll");
  ASSERT_NE(picture, nullptr);
  const int w = picture->width(), h = picture->height();
  EXPECT_EQ(w, layoutWidth * 2) << "twice the layout's size";
  EXPECT_EQ(h, layoutHeight * 2);

  const eng::PixelBuffer pixels = picture->StraightPixels();
  auto alpha = [&](int x, int y) { return int(pixels.Row(y)[x] >> 24); };
  for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
    EXPECT_EQ(alpha(x, y), 0) << "corner " << x << ", " << y;
  // Down the doll's middle, from her head to her hips, she is solid.
  int opaque = 0, rows = 0;
  for (int y = h / 10; y < h / 2; y += 10, ++rows) opaque += alpha(w / 2, y) == 255;
  EXPECT_GT(opaque, rows * 9 / 10) << opaque << " of " << rows << " rows";
  // Nothing of the screen round her: no background, stage or catalogue.
  int clear = 0, total = 0;
  for (int y = 0; y < h; y += 16)
    for (int x = 0; x < w; x += 16, ++total) clear += alpha(x, y) == 0;
  EXPECT_GT(clear, total / 3);
}

}  // namespace orl::testing
