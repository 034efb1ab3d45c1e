/*
 * Checks the CRC-32 routine and how pictures are decoded, stored and released, mostly on PNG files
 * built in memory by the fixtures. A test encodes known pixels, passes the bytes to Picture and
 * compares the result with the same pixels multiplied by their alpha. For the many PNG colour
 * types the expected pixels come from SDL_image instead. Damaged files are made by cutting,
 * extending or altering a good one; where the pixel decoder is the target, the chunk CRC is
 * recomputed with Crc32, so those cases rely on that routine being right.
 */
#include "engine/assets/picture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/assets/png_check.h"
#include "tests/engine/assets/asset_fixtures.h"

namespace eng {
namespace {

using test::EncodePng;
using test::EncodeRawPng;
using test::PngChunk;
using test::PatternPixels;
using test::PixelsOf;
using test::Rgba;

// 0xCBF43926 is the published CRC-32 check value for these nine digits. The second argument is a
// finished CRC, so the routine has to undo its final inversion before it can carry on with more
// bytes.
TEST(Crc32Test, MatchesTheStandardCheckValue) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
  // Incremental use gives the same result as one pass.
  EXPECT_EQ(Crc32("6789", Crc32("12345")), 0xCBF43926u);
}

// The eight-bytes-at-a-time path against the bit-by-bit definition, over every
// length around the block size, every start offset and split points.
TEST(Crc32Test, AgreesWithTheBitwiseDefinitionForEveryLengthAndOffset) {
  // The register starts as all ones and is inverted at the end, so empty input gives 0. 0xEDB88320
  // is the CRC-32 polynomial with its bits reversed, which is why the loop tests the lowest bit
  // and shifts right.
  auto bitwise = [](std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
      // Without the cast a negative char would be sign-extended and flip the upper 24 bits of the
      // register.
      crc ^= uint8_t(ch);
      for (int k = 0; k < 8; ++k) crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
  };
  std::string data;
  uint32_t seed = 12345;
  for (int i = 0; i < 300; ++i) {
    // The fixed seed and unsigned wrap-around give the same 300 bytes on each run, so a reported
    // offset and length can be reproduced.
    seed = seed * 1103515245u + 12345u;
    data.push_back(char(seed >> 23));
  }
  const std::string_view all(data);
  // Offsets 0 to 7 shift the start through each position within an eight-byte word; lengths 0 to
  // 40 go from no full block to five, with each possible remainder.
  for (size_t offset = 0; offset < 8; ++offset) {
    for (size_t len = 0; len <= 40; ++len) {
      const auto part = all.substr(offset, len);
      ASSERT_EQ(Crc32(part), bitwise(part)) << "offset " << offset << " length " << len;
    }
  }
  const auto tail = all.substr(3);
  // The tail has 297 bytes. A split at 13 hands over the CRC after one full block and five single
  // bytes, while 8 and 200 end exactly on a block edge.
  for (size_t split : {size_t(1), size_t(7), size_t(8), size_t(13), size_t(200)}) {
    EXPECT_EQ(Crc32(tail.substr(split), Crc32(tail.substr(0, split))), bitwise(tail)) << "split at " << split;
  }
}

TEST(PictureTest, DecodesPngPixelsExactlyInRgbaOrder) {
  const int w = 7, h = 5;
  const auto px = PatternPixels(w, h);
  auto pic = Picture::FromPngBytes(EncodePng(w, h, px), "pattern");
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->name(), "pattern");
  EXPECT_EQ(pic->width(), w);
  EXPECT_EQ(pic->height(), h);
  EXPECT_TRUE(pic->valid());
  ASSERT_EQ(pic->Raster()->width, w);
  ASSERT_EQ(pic->Raster()->FullPixels().size(), size_t(w * h));
  // Kept premultiplied, the one form the rasterizer draws from.
  EXPECT_TRUE(PixelsOf(*pic) == test::Premultiplied(px));
}

// A stored deflate block has a 16-bit length and so holds at most 65535 bytes. Each row here is a
// filter byte plus 200 * 4 pixel bytes, 120 * 801 = 96120 in all, so the decoder must carry on
// across a block boundary.
TEST(PictureTest, DecodesAPictureLargerThanOneDeflateBlock) {
  const int w = 200, h = 120;  // 96 KB of raw data: several stored blocks
  const auto px = PatternPixels(w, h);
  auto pic = Picture::FromPngBytes(EncodePng(w, h, px), "big");
  ASSERT_TRUE(pic);
  EXPECT_TRUE(PixelsOf(*pic) == test::Premultiplied(px));
}

// Raw PNG image data: samples are made up from position and channel; rows start with
// filter byte 0 and pack sub-byte samples from the high bit; an interlaced image is
// its seven Adam7 passes, empty passes left out.
struct RawImage {
  // maxSample must fit into depth bits. For palette images it is the highest index used, so the
  // 8-bit case with 16 colours has 15 here, not 255.
  int w, h, depth, channels, maxSample;
  bool interlaced;

  // The modulo keeps the result within 0 to maxSample. With maxSample 255, pixel (0, 0) gives 13,
  // 72 and 131 for channels 0, 1 and 2.
  uint16_t Sample(int x, int y, int c) const { return uint16_t((x * 37 + y * 101 + c * 59 + 13) % (maxSample + 1)); }
  // Takes the pixels from column x0 in steps of dx, so the same code serves full rows (0, 1) and
  // the thinned rows of an interlace pass.
  std::string Row(int y, int x0, int dx) const {
    std::string row(1, '\0');
    unsigned acc = 0, bits = 0;
    for (int x = x0; x < w; x += dx) {
      for (int c = 0; c < channels; ++c) {
        const uint16_t v = Sample(x, y, c);
        if (depth == 16) {
          row += {char(v >> 8), char(v & 0xFF)};
        } else if (depth == 8) {
          row.push_back(char(v));
        } else {
          // Depths 1, 2 and 4 divide 8, so bits reaches 8 exactly and no sample straddles two
          // bytes. At depth 2 the first row starts with samples 1, 2, 3, 0, which pack to
          // 01101100, or 0x6C.
          acc = (acc << depth) | v;
          bits += unsigned(depth);
          if (bits == 8) {
            row.push_back(char(acc));
            acc = bits = 0;
          }
        }
      }
    }
    // Pads the last byte with zero bits on the right: 13 samples of 2 bits are 26 bits, so three
    // bytes are full and the 2 bits left over move up by 6.
    if (bits) row.push_back(char(acc << (8 - bits)));
    return row;
  }
  std::string Data() const {
    std::string raw;
    if (!interlaced) {
      for (int y = 0; y < h; ++y) raw += Row(y, 0, 1);
      return raw;
    }
    // Each entry is first column, first row, column step and row step. In a 13 x 11 image the
    // first pass takes columns 0 and 8 of rows 0 and 8, four pixels.
    constexpr std::array<std::array<int, 4>, 7> kPasses = {
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    for (const auto& [x0, y0, dx, dy] : kPasses) {
      // A pass without columns must add nothing, yet Row would still return its filter byte. A
      // pass without rows needs no check, as the loop below then does not run.
      if (x0 >= w) continue;
      for (int y = y0; y < h; y += dy) raw += Row(y, x0, dx);
    }
    return raw;
  }
};

// tRNS stores grey and RGB keys as 16-bit big-endian numbers even for 8-bit images, so 72 becomes
// the bytes 0x00 0x48.
std::string Be16(int v) { return {char((v >> 8) & 0xFF), char(v & 0xFF)}; }

// What the game showed before its decoder went straight to libpng: SDL_image's PNG
// loader, then a conversion to RGBA32 (colour keys become alpha 0).
std::vector<Rgba> ShownBySdlImage(const std::string& png) {
  // The stream reads from png without copying it. IMG_LoadPNG_RW leaves the stream open, so it is
  // closed here whether or not decoding worked; a failure comes back as an empty vector.
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), int(png.size()));
  SDL_Surface* decoded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!decoded) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  std::vector<Rgba> out;
  if (!rgba) return out;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are found by pitch, since a surface may pad them beyond w * 4 bytes.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) out.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
  }
  SDL_FreeSurface(rgba);
  return out;
}

TEST(PictureTest, EveryKindOfPngLooksAsSdlImageShowedIt) {
  const int w = 13, h = 11;  // odd sizes: partial bytes, partial interlace passes
  std::string palette;
  for (int i = 0; i < 16; ++i) palette += {char(i * 16), char(255 - i * 9), char(i * 5 + 40)};
  const RawImage rgb8{w, h, 8, 3, 255, false};
  // The key is the colour of pixel (0, 0), so at least one pixel turns transparent.
  const uint16_t keyR = rgb8.Sample(0, 0, 0), keyG = rgb8.Sample(0, 0, 1), keyB = rgb8.Sample(0, 0, 2);
  const RawImage gray8{w, h, 8, 1, 255, false};
  // The channel count must match the colour type, with a palette index counting as one channel. A
  // tRNS chunk shorter than the palette leaves the rest opaque: four alpha values cover entries 0
  // to 3, and entries 4 to 15 stay at 255. These strings pass their length because they contain a
  // zero byte.
  const struct {
    const char* what;
    int colorType;
    RawImage image;
    std::vector<PngChunk> chunks;
  } cases[] = {
      {"RGBA 8-bit", 6, {w, h, 8, 4, 255, false}, {}},
      {"RGB 8-bit", 2, rgb8, {}},
      {"RGB 8-bit with a colour key", 2, rgb8, {{"tRNS", Be16(keyR) + Be16(keyG) + Be16(keyB)}}},
      {"RGBA 16-bit", 6, {w, h, 16, 4, 65535, false}, {}},
      {"RGB 16-bit", 2, {w, h, 16, 3, 65535, false}, {}},
      {"grey 8-bit", 0, gray8, {}},
      {"grey 2-bit", 0, {w, h, 2, 1, 3, false}, {}},
      {"grey 1-bit", 0, {w, h, 1, 1, 1, false}, {}},
      {"grey and alpha 8-bit", 4, {w, h, 8, 2, 255, false}, {}},
      {"grey and alpha 16-bit", 4, {w, h, 16, 2, 65535, false}, {}},
      {"palette 8-bit", 3, {w, h, 8, 1, 15, false}, {{"PLTE", palette}}},
      {"palette 4-bit, one transparent entry", 3, {w, h, 4, 1, 15, false},
       {{"PLTE", palette}, {"tRNS", std::string("\xff\xff\x00\xff", 4)}}},
      {"palette 4-bit, translucent entries", 3, {w, h, 4, 1, 15, false},
       {{"PLTE", palette}, {"tRNS", std::string("\x00\x40\x80\xc0\xff\x10", 6)}}},
      {"palette 2-bit", 3, {w, h, 2, 1, 3, false}, {{"PLTE", palette.substr(0, 12)}}},
      {"interlaced RGBA 8-bit", 6, {w, h, 8, 4, 255, true}, {}},
      {"interlaced palette 1-bit", 3, {w, h, 1, 1, 1, true}, {{"PLTE", palette.substr(0, 6)}}},
  };
  for (const auto& c : cases) {
    const std::string png =
        EncodeRawPng(w, h, c.image.depth, c.colorType, c.image.interlaced ? 1 : 0, c.image.Data(), c.chunks);
    auto expected = ShownBySdlImage(png);
    // Checked before Picture is tried, so a fixture the reference loader cannot read is not
    // mistaken for a decoder failure.
    ASSERT_EQ(expected.size(), size_t(w * h)) << c.what << ": SDL_image did not read the fixture";
    auto pic = Picture::FromPngBytes(png, "kind");
    ASSERT_TRUE(pic) << c.what;
    EXPECT_EQ(pic->Raster()->FullPixels().size(), size_t(w * h)) << c.what;
    const auto got = PixelsOf(*pic);
    // SDL_image delivers straight alpha while Picture keeps premultiplied pixels, so the
    // expectation is converted before comparing.
    expected = test::Premultiplied(expected);
    size_t differ = 0;
    for (size_t i = 0; i < got.size(); ++i) differ += got[i] == expected[i] ? 0 : 1;
    EXPECT_EQ(differ, 0u) << c.what;
  }

  // Grey with a transparent grey level: SDL_image gave wrong colours for these, so
  // the expectation is the file's meaning (no such file ships with the game).
  const uint16_t key = gray8.Sample(0, 0, 0);
  auto keyed = Picture::FromPngBytes(EncodeRawPng(w, h, 8, 0, 0, gray8.Data(), {{"tRNS", Be16(key)}}), "keyed");
  ASSERT_TRUE(keyed);
  size_t keyedPixels = 0, wrong = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t v = uint8_t(gray8.Sample(x, y, 0));
      keyedPixels += v == key ? 1 : 0;
      // Premultiplied: the keyed colour is fully transparent, so all zero.
      wrong += test::PixelAt(*keyed, x, y) == (v == key ? Rgba{0, 0, 0, 0} : Rgba{v, v, v, 255}) ? 0 : 1;
    }
  }
  EXPECT_EQ(wrong, 0u);
  // Guards against a test that proves nothing: if no pixel had the key value, the transparent
  // branch would go unchecked.
  EXPECT_GE(keyedPixels, 1u);
}

// Replaces one byte of the image data and mends the chunk's CRC: only the pixel
// decoder can notice.
std::string WithImageByte(std::string png, size_t offsetInData, char value) {
  const size_t idat = png.find("IDAT");
  png[idat + 4 + offsetInData] = value;
  const uint32_t length = (uint32_t(uint8_t(png[idat - 4])) << 24) | (uint32_t(uint8_t(png[idat - 3])) << 16) |
                          (uint32_t(uint8_t(png[idat - 2])) << 8) | uint32_t(uint8_t(png[idat - 1]));
  // A chunk's CRC covers its type and data but not its length, hence 4 + length bytes from the
  // type onwards.
  const uint32_t crc = Crc32(std::string_view(png).substr(idat, 4 + length));
  for (int i = 0; i < 4; ++i) png[idat + 4 + length + size_t(i)] = char((crc >> (24 - 8 * i)) & 0xFF);
  return png;
}

TEST(PictureTest, RejectsEveryDamagedPng) {
  const std::string good = EncodePng(4, 3, PatternPixels(4, 3));
  ASSERT_TRUE(Picture::FromPngBytes(good, "good"));

  std::string badCrc = good;
  // With IDAT directly after IHDR, the signature (8) and IHDR chunk (25) end at 33, and length and
  // type take 8 more, so the data starts at 41.
  badCrc[45] ^= 0x01;  // inside IDAT data: the chunk CRC no longer matches
  std::string bigHeader = EncodePng(1, 1, {{1, 2, 3, 4}});
  // IHDR claiming 100000 x 100000, with a correct CRC.
  {
    // Skips the signature (8) and the length field (4) to get the chunk type and its 13 data
    // bytes. Width and height are the first 8 bytes after the type; 0x000186A0 is 100000.
    std::string ihdr = bigHeader.substr(12, 4 + 13);
    ihdr.replace(4, 8, std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8));
    std::string fixed;
    test::PutChunk(fixed, "IHDR", ihdr.substr(4));
    bigHeader.replace(8, fixed.size(), fixed);
  }
  // A row of the 4-pixel image is 1 + 4 * 4 = 17 bytes, which is what the row-short case drops. In
  // the image data, bytes 0 and 1 are the zlib header, 2 to 6 the stored block's header with the
  // inverted length at 5, and 7 is the first row's filter byte, where PNG defines 0 to 4.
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
      {"image data not a deflate stream, checksums right", WithImageByte(good, 0, '\x00')},
      {"stored block lengths disagree, checksums right", WithImageByte(good, 5, '\x00')},
      {"unknown row filter, checksums right", WithImageByte(good, 7, '\x09')},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Picture::FromPngBytes(c.bytes, "x")) << c.what;
  }
  // The cuts fall inside the signature, right after it, inside IHDR, right after IHDR, halfway,
  // just before the 12-byte IEND chunk and one byte before the end.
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
  // Kept premultiplied: 10 * 40 / 255 rounds to 2, and so on.
  EXPECT_TRUE(test::PixelAt(*pic, 0, 0) == (Rgba{2, 3, 5, 40}));
  // 50 * 80 / 255 is 15.69 and becomes 16, so values are rounded to the nearest, not cut off.
  EXPECT_TRUE(test::PixelAt(*pic, 1, 0) == (Rgba{16, 19, 22, 80}));

  EXPECT_FALSE(Picture::FromPixels(3, 1, words, "short"));
  EXPECT_FALSE(Picture::FromPixels(0, 0, {}, "empty"));
  // -2 * -1 is 2, the number of words given, so comparing the product with the size would not be
  // enough to refuse this.
  EXPECT_FALSE(Picture::FromPixels(-2, -1, words, "negative"));
}

TEST(PictureTest, ReleaseFreesPixelsAndInvalidatesCaches) {
  auto pic = Picture::FromPngBytes(EncodePng(3, 2, PatternPixels(3, 2)), "p");
  ASSERT_TRUE(pic);
  // Any shared object will do as the cache; the test needs something that Release has to drop.
  pic->rendererCache = std::make_shared<int>(1);
  const uint64_t before = pic->version();
  pic->Release();
  EXPECT_FALSE(pic->valid());
  EXPECT_EQ(pic->Raster(), nullptr);
  EXPECT_EQ(pic->width(), 0);
  EXPECT_EQ(pic->height(), 0);
  EXPECT_EQ(pic->rendererCache, nullptr);
  EXPECT_GT(pic->version(), before);
  EXPECT_EQ(pic->name(), "p");
  const uint64_t released = pic->version();
  pic->Release();  // twice is harmless
  // A second Release changes nothing, so it must not raise the version either.
  EXPECT_EQ(pic->version(), released);
}

TEST(PictureTest, MarkPixelsChangedBumpsVersion) {
  auto pic = Picture::FromPixels(1, 1, {0xFFFFFFFFu}, "w");
  ASSERT_TRUE(pic);
  const uint64_t v = pic->version();
  pic->MarkPixelsChanged();
  EXPECT_GT(pic->version(), v);
}

// isDecoded has to be checked before PixelsOf, because reading the pixels is what triggers
// decoding.
TEST(PictureTest, DeferredPictureKnowsItsSizeAndDecodesOnFirstUse) {
  const auto px = PatternPixels(5, 3);
  auto pic = Picture::FromPngBytesDeferred(EncodePng(5, 3, px), "later");
  ASSERT_TRUE(pic);
  EXPECT_TRUE(pic->valid());
  EXPECT_FALSE(pic->isDecoded());
  EXPECT_EQ(pic->width(), 5);
  EXPECT_EQ(pic->height(), 3);
  EXPECT_TRUE(PixelsOf(*pic) == test::Premultiplied(px));
  EXPECT_TRUE(pic->isDecoded());

  // The structure is checked at once; a stream that only the decoder can fault
  // is found on first use, and the picture then shows nothing.
  EXPECT_FALSE(Picture::FromPngBytesDeferred("not a picture", "bad"));
  // The mended CRC lets the broken stream through the structure check, so creation succeeds and
  // the fault surfaces in Decode.
  auto broken = Picture::FromPngBytesDeferred(WithImageByte(EncodePng(4, 3, PatternPixels(4, 3)), 0, '\x00'), "b");
  ASSERT_TRUE(broken);
  const uint64_t before = broken->version();
  EXPECT_FALSE(broken->Decode());
  EXPECT_FALSE(broken->valid());
  EXPECT_EQ(broken->width(), 0);
  // A failed decode changes what the picture shows, so it raises the version just as Release does.
  EXPECT_GT(broken->version(), before);
}

}  // namespace
}  // namespace eng
