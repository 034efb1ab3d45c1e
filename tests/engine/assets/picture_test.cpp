#include "engine/assets/picture.h"

#include <gtest/gtest.h>

#include "engine/assets/png_check.h"
#include "tests/engine/assets/asset_fixtures.h"

namespace eng {
namespace {

using test::EncodePng;
using test::PatternPixels;
using test::PixelsOf;
using test::Rgba;

TEST(Crc32Test, MatchesTheStandardCheckValue) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
  // Incremental use gives the same result as one pass.
  EXPECT_EQ(Crc32("6789", Crc32("12345")), 0xCBF43926u);
}

// The eight-bytes-at-a-time path against the bit-by-bit definition, over every
// length around the block size, every start offset and split points.
TEST(Crc32Test, AgreesWithTheBitwiseDefinitionForEveryLengthAndOffset) {
  auto bitwise = [](std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
      crc ^= uint8_t(ch);
      for (int k = 0; k < 8; ++k) crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
  };
  std::string data;
  uint32_t seed = 12345;
  for (int i = 0; i < 300; ++i) {
    seed = seed * 1103515245u + 12345u;
    data.push_back(char(seed >> 23));
  }
  const std::string_view all(data);
  for (size_t offset = 0; offset < 8; ++offset) {
    for (size_t len = 0; len <= 40; ++len) {
      const auto part = all.substr(offset, len);
      ASSERT_EQ(Crc32(part), bitwise(part)) << "offset " << offset << " length " << len;
    }
  }
  const auto tail = all.substr(3);
  for (size_t split : {size_t(1), size_t(7), size_t(8), size_t(13), size_t(200)}) {
    EXPECT_EQ(Crc32(tail.substr(split), Crc32(tail.substr(0, split))), bitwise(tail)) << "split at " << split;
  }
}

TEST(PictureTest, DecodesPngPixelsExactlyInRgbaOrder) {
  const int w = 7, h = 5;
  const auto px = PatternPixels(w, h);
  auto pic = Picture::FromPngBytes(EncodePng(w, h, px), "pattern");
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Name(), "pattern");
  EXPECT_EQ(pic->Width(), w);
  EXPECT_EQ(pic->Height(), h);
  EXPECT_TRUE(pic->Valid());
  ASSERT_NE(pic->Surface(), nullptr);
  EXPECT_EQ(pic->Surface()->format->format, SDL_PIXELFORMAT_RGBA32);
  // Straight alpha: colour channels of translucent pixels are kept as written.
  EXPECT_TRUE(PixelsOf(*pic) == px);
}

TEST(PictureTest, DecodesAPictureLargerThanOneDeflateBlock) {
  const int w = 200, h = 120;  // 96 KB of raw data: several stored blocks
  const auto px = PatternPixels(w, h);
  auto pic = Picture::FromPngBytes(EncodePng(w, h, px), "big");
  ASSERT_TRUE(pic);
  EXPECT_TRUE(PixelsOf(*pic) == px);
}

TEST(PictureTest, RejectsEveryDamagedPng) {
  const std::string good = EncodePng(4, 3, PatternPixels(4, 3));
  ASSERT_TRUE(Picture::FromPngBytes(good, "good"));

  std::string badCrc = good;
  badCrc[45] ^= 0x01;  // inside IDAT data: the chunk CRC no longer matches
  std::string bigHeader = EncodePng(1, 1, {{1, 2, 3, 4}});
  // IHDR claiming 100000 x 100000, with a correct CRC.
  {
    std::string ihdr = bigHeader.substr(12, 4 + 13);
    ihdr.replace(4, 8, std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8));
    std::string fixed;
    test::PutChunk(fixed, "IHDR", ihdr.substr(4));
    bigHeader.replace(8, fixed.size(), fixed);
  }
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"garbage", "definitely not a picture at all"},
      {"signature only", good.substr(0, 8)},
      {"bad chunk checksum", badCrc},
      {"trailing bytes after IEND", good + "xx"},
      {"image data one byte short, checksums right", EncodePng(4, 3, PatternPixels(4, 3), 1)},
      {"image data one row short, checksums right", EncodePng(4, 3, PatternPixels(4, 3), 17)},
      {"oversized header", bigHeader},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Picture::FromPngBytes(c.bytes, "x")) << c.what;
  }
  for (size_t len : {size_t(1), size_t(8), size_t(20), size_t(33), good.size() / 2, good.size() - 12, good.size() - 1}) {
    EXPECT_FALSE(Picture::FromPngBytes(std::string_view(good).substr(0, len), "x")) << "truncated to " << len;
  }
}

TEST(PictureTest, FromPixelsUsesRgbaByteOrderAndChecksSize) {
  // RGBA32 is R, G, B, A in memory: build the words from bytes to stay endian-neutral.
  std::vector<uint32_t> words(2);
  const uint8_t bytes[8] = {10, 20, 30, 40, 50, 60, 70, 80};
  std::memcpy(words.data(), bytes, sizeof bytes);
  auto pic = Picture::FromPixels(2, 1, words, "px");
  ASSERT_TRUE(pic);
  EXPECT_TRUE(test::PixelAt(*pic, 0, 0) == (Rgba{10, 20, 30, 40}));
  EXPECT_TRUE(test::PixelAt(*pic, 1, 0) == (Rgba{50, 60, 70, 80}));

  EXPECT_FALSE(Picture::FromPixels(3, 1, words, "short"));
  EXPECT_FALSE(Picture::FromPixels(0, 0, {}, "empty"));
  EXPECT_FALSE(Picture::FromPixels(-2, -1, words, "negative"));
}

TEST(PictureTest, ReleaseFreesPixelsAndInvalidatesCaches) {
  auto pic = Picture::FromPngBytes(EncodePng(3, 2, PatternPixels(3, 2)), "p");
  ASSERT_TRUE(pic);
  pic->rendererCache = std::make_shared<int>(1);
  const uint64_t before = pic->Version();
  pic->Release();
  EXPECT_FALSE(pic->Valid());
  EXPECT_EQ(pic->Surface(), nullptr);
  EXPECT_EQ(pic->Width(), 0);
  EXPECT_EQ(pic->Height(), 0);
  EXPECT_EQ(pic->rendererCache, nullptr);
  EXPECT_GT(pic->Version(), before);
  EXPECT_EQ(pic->Name(), "p");
  const uint64_t released = pic->Version();
  pic->Release();  // twice is harmless
  EXPECT_EQ(pic->Version(), released);
}

TEST(PictureTest, MarkPixelsChangedBumpsVersion) {
  auto pic = Picture::FromPixels(1, 1, {0xFFFFFFFFu}, "w");
  ASSERT_TRUE(pic);
  const uint64_t v = pic->Version();
  pic->MarkPixelsChanged();
  EXPECT_GT(pic->Version(), v);
}

}  // namespace
}  // namespace eng
