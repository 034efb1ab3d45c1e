/*
 * Builds zip archives of PNG files in a scratch directory, opens them with PictureArchive and
 * checks the pictures that come out. Opening reads the zip directory and the optional manifest,
 * and a fault in either means no archive at all. A fault in one picture stays with that picture
 * and shows when it is requested or, for incomplete image data, when it is decoded. The last tests
 * cover lifetime: what a held picture keeps after its archive is closed, and what the archive
 * still needs from its file.
 */
#include "engine/assets/picture_archive.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "tests/engine/assets/asset_fixtures.h"

namespace eng {
namespace {

using test::EncodePng;
using test::PatternPixels;
using test::PixelsOf;
using test::ScratchDir;
using test::WriteZip;

// Writes archives into a directory of its own for each test, so a test may overwrite or remove
// them freely.
class PictureArchiveTest : public ::testing::Test {
 protected:
  std::filesystem::path MakeArchive(const std::string& file,
                                    const std::vector<std::pair<std::string, std::string>>& entries,
                                    bool compress = false) {
    auto path = dir_ / file;
    // Uses EXPECT because GoogleTest's ASSERT macros can't be used in a function that returns a
    // value.
    EXPECT_TRUE(WriteZip(path, entries, compress));
    return path;
  }
  // The two pictures differ in size, so one returned in place of the other is noticed. Some tests
  // reopen this archive by its path, thumb/hair.bytes.
  std::filesystem::path HairArchive() {
    return MakeArchive("thumb/hair.bytes", {{"1203.png", EncodePng(6, 4, PatternPixels(6, 4))},
                                            {"1204.png", EncodePng(2, 2, PatternPixels(2, 2))}});
  }
  ScratchDir dir_;
};

TEST_F(PictureArchiveTest, PictureEqualsItsSourcePngPixelForPixel) {
  // Covers both ways WriteZip can keep an entry, stored and deflated; the pixels must not depend
  // on it.
  for (bool compress : {false, true}) {
    const std::string source = EncodePng(9, 5, PatternPixels(9, 5));
    const auto sourceFile = dir_ / "source.png";
    test::WriteFile(sourceFile, source);
    auto archive = PictureArchive::Open(MakeArchive("item/1203.bytes", {{"1203.png", source}}, compress));
    ASSERT_TRUE(archive) << "compress " << compress;
    auto pic = archive->Get("1203");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->name(), "1203");

    // Against the pixels the file was made of, and against SDL_image reading the file.
    EXPECT_TRUE(PixelsOf(*pic) == test::Premultiplied(PatternPixels(9, 5)));
    SDL_Surface* raw = IMG_Load(sourceFile.c_str());
    ASSERT_NE(raw, nullptr);
    // RGBA32 means the bytes r, g, b, a in memory on any host, the order in which the fixtures
    // read texels.
    SDL_Surface* ref = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(ref, nullptr);
    ASSERT_EQ(ref->w, pic->width());
    ASSERT_EQ(ref->h, pic->height());
    for (int y = 0; y < ref->h; ++y) {
      std::vector<uint32_t> row(size_t(ref->w));
      // Steps by pitch, as SDL may pad rows, and copies only the pixels: 9 x 4 = 36 bytes a row.
      std::memcpy(row.data(), static_cast<uint8_t*>(ref->pixels) + y * ref->pitch, row.size() * 4);
      // SDL_image returns straight alpha while the picture keeps premultiplied colour, so the
      // reference is converted before comparing.
      for (uint32_t& v : row) v = raster::Premultiply(v);
      std::vector<uint32_t> kept(row.size());
      for (int x = 0; x < ref->w; ++x) kept[size_t(x)] = pic->Raster()->Texel(x, y);
      EXPECT_EQ(row, kept) << "row " << y;
    }
    SDL_FreeSurface(ref);
  }
}

TEST_F(PictureArchiveTest, GetReturnsTheSameObjectAndNoneForAbsentNames) {
  auto archive = PictureArchive::Open(HairArchive());
  ASSERT_TRUE(archive);
  auto a = archive->Get("1203");
  auto b = archive->Get("1204");
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  EXPECT_EQ(archive->Get("1203"), a);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->width(), 2);
  EXPECT_TRUE(archive->Contains("1204"));
  // Names match exactly and without ".png", so the extension or a trailing space makes a name
  // unknown.
  for (const char* absent : {"1205", "", "1203.png", "1203 ", "manifest"}) {
    EXPECT_FALSE(archive->Get(absent)) << absent;
    EXPECT_FALSE(archive->Contains(absent)) << absent;
  }
}

// The border is listed as left, bottom, right, top. A picture the manifest doesn't mention gets a
// centred pivot and no border, and an entry for a picture that isn't in the archive ("gone") is no
// error.
TEST_F(PictureArchiveTest, ManifestSetsPivotAndBorder) {
  auto archive = PictureArchive::Open(MakeArchive(
      "thumb/dresscommon.bytes",
      {{"frame.png", EncodePng(8, 8, PatternPixels(8, 8))},
       {"plain.png", EncodePng(2, 2, PatternPixels(2, 2))},
       {"manifest.json", R"({"frame": {"pivot": [0.25, 1], "border": [1, 2, 3, 4]}, "gone": {"pivot": [0, 0]}})"}}));
  ASSERT_TRUE(archive);
  auto frame = archive->Get("frame");
  ASSERT_TRUE(frame);
  EXPECT_FLOAT_EQ(frame->pivotX, 0.25f);
  EXPECT_FLOAT_EQ(frame->pivotY, 1.0f);
  EXPECT_EQ(frame->border.left, 1);
  EXPECT_EQ(frame->border.bottom, 2);
  EXPECT_EQ(frame->border.right, 3);
  EXPECT_EQ(frame->border.top, 4);
  auto plain = archive->Get("plain");
  ASSERT_TRUE(plain);
  EXPECT_FLOAT_EQ(plain->pivotX, 0.5f);
  EXPECT_FLOAT_EQ(plain->pivotY, 0.5f);
  EXPECT_EQ(plain->border.left + plain->border.bottom + plain->border.right + plain->border.top, 0);
}

TEST_F(PictureArchiveTest, DamagedManifestMakesTheArchiveNone) {
  const std::string png = EncodePng(2, 2, PatternPixels(2, 2));
  // In turn: broken JSON, a list at the top, a pivot too short or not numeric, a border too short,
  // negative or fractional, an unknown key, and an entry that is no object. The picture beside
  // them is good, so the manifest alone is the reason for refusal.
  const char* manifests[] = {
      "{not json",
      "[1, 2]",
      R"({"a": {"pivot": [0.5]}})",
      R"({"a": {"pivot": ["x", 1]}})",
      R"({"a": {"border": [1, 2, 3]}})",
      R"({"a": {"border": [1, 2, 3, -4]}})",
      R"({"a": {"border": [1.5, 2, 3, 4]}})",
      R"({"a": {"spin": 3}})",
      R"({"a": 7})",
  };
  for (const char* m : manifests) {
    EXPECT_FALSE(PictureArchive::Open(MakeArchive("bad.bytes", {{"a.png", png}, {"manifest.json", m}}))) << m;
  }
}

// A failed Open must not be remembered: the same path has to work once the file is there.
TEST_F(PictureArchiveTest, MissingArchiveIsNoneEachTimeUntilTheFileAppears) {
  const auto path = dir_ / "item" / "1203.bytes";
  EXPECT_FALSE(PictureArchive::Open(path));
  EXPECT_FALSE(PictureArchive::Open(path));
  MakeArchive("item/1203.bytes", {{"1203.png", EncodePng(1, 1, {{9, 8, 7, 6}})}});
  auto archive = PictureArchive::Open(path);
  ASSERT_TRUE(archive);
  EXPECT_TRUE(archive->Get("1203"));
  EXPECT_FALSE(PictureArchive::Open(dir_.path()));  // a folder is not an archive
}

TEST_F(PictureArchiveTest, TruncatedOrGarbageArchivesAreNone) {
  const std::string whole = test::ReadFile(HairArchive());
  ASSERT_GT(whole.size(), 100u);
  // Shows that the uncut archive opens, so the failures below come from the cutting.
  ASSERT_TRUE(PictureArchive::Open(dir_ / "thumb/hair.bytes"));
  const auto cut = dir_ / "cut.bytes";
  // A zip's directory sits at its end and closes with a record of at least 22 bytes. Cutting 22
  // bytes removes that record here, and cutting one or two leaves it incomplete.
  for (size_t len : {size_t(0), size_t(1), size_t(4), size_t(30), whole.size() / 3, whole.size() / 2, whole.size() - 22,
                     whole.size() - 2, whole.size() - 1}) {
    test::WriteFile(cut, std::string_view(whole).substr(0, len));
    EXPECT_FALSE(PictureArchive::Open(cut)) << "truncated to " << len << " of " << whole.size();
  }
  // The fixed seed gives the same noise on each run.
  std::mt19937 rng(7);
  std::string noise(4096, '\0');
  for (char& c : noise) c = char(rng());
  // The last string is a complete 22-byte end record of an empty zip with extra text after it.
  const std::string garbage[] = {noise, "PK\x03\x04 this only starts like a zip", std::string(1000, '\0'),
                                 "PK\x05\x06" + std::string(18, '\0') + "trailing"};
  for (const auto& g : garbage) {
    test::WriteFile(cut, g);
    EXPECT_FALSE(PictureArchive::Open(cut)) << "garbage of " << g.size() << " bytes";
  }
}

TEST_F(PictureArchiveTest, DamagedEntryIsNoneOrShowsNothingWhileTheRestStillLoads) {
  const std::string good = EncodePng(3, 3, PatternPixels(3, 3));
  // The entries are stored without compression, so the PNG bytes appear unchanged in the zip and
  // can be found by searching. For "short", three rows of 1 + 12 bytes make 39, of which 37 are
  // kept.
  auto path = MakeArchive("thumb/mixed.bytes", {{"good.png", good},
                                                {"notpng.png", "plain text in a png entry"},
                                                {"short.png", EncodePng(3, 3, PatternPixels(3, 3), 2)},
                                                {"flipped.png", good}});
  // Flip one byte of the stored data of "flipped.png": the zip directory stays
  // consistent, only the entry's checksum no longer matches.
  std::string bytes = test::ReadFile(path);
  // The first match belongs to "good.png" and the second to "flipped.png", following the order of
  // the entries.
  const size_t firstCopy = bytes.find(good);
  const size_t secondCopy = bytes.find(good, firstCopy + 1);
  ASSERT_NE(secondCopy, std::string::npos);
  // Byte 50 lies in the pixel data: 41 bytes come before the zlib stream, 7 more before the rows,
  // then the filter byte and the first red value. The flip changes the first green value from 2 to
  // 34.
  bytes[secondCopy + 50] ^= 0x20;
  test::WriteFile(path, bytes);

  auto archive = PictureArchive::Open(path);
  ASSERT_TRUE(archive);
  EXPECT_TRUE(archive->Get("good"));
  // Contains goes by the entry's name, so it says yes even where Get can't produce a picture.
  // Asking twice checks that the failure is not followed by a half-made picture.
  for (const char* bad : {"notpng", "flipped"}) {
    EXPECT_TRUE(archive->Contains(bad)) << bad;
    EXPECT_FALSE(archive->Get(bad)) << bad;
    EXPECT_FALSE(archive->Get(bad)) << bad << " (second request)";
  }
  // Image data one row short with every checksum right: only decoding finds
  // it, when the picture is first drawn; from then on it shows nothing.
  auto shortPicture = archive->Get("short");
  ASSERT_TRUE(shortPicture);
  EXPECT_FALSE(shortPicture->Decode());
  EXPECT_FALSE(shortPicture->valid());
  // A failed decode doesn't make the archive replace the object, so holders and later callers
  // share the same picture.
  EXPECT_EQ(archive->Get("short"), shortPicture);
}

TEST_F(PictureArchiveTest, CloseWithoutUnloadKeepsHeldPicturesValid) {
  auto archive = PictureArchive::Open(HairArchive());
  ASSERT_TRUE(archive);
  auto held = archive->Get("1203");
  // A weak pointer watches the picture without keeping it alive, leaving the archive as its
  // possible owner.
  std::weak_ptr<Picture> dropped = archive->Get("1204");
  ASSERT_TRUE(held);
  archive->Close(false);
  EXPECT_FALSE(archive->isOpen());
  EXPECT_TRUE(held->valid());
  EXPECT_EQ(held->width(), 6);
  // Reads the pixels after the close, so a held picture has to carry what it needs for drawing.
  EXPECT_TRUE(PixelsOf(*held) == test::Premultiplied(PatternPixels(6, 4)));
  EXPECT_TRUE(dropped.expired());  // the archive no longer keeps what nobody holds
  EXPECT_FALSE(archive->Get("1203"));
  archive.reset();
  EXPECT_TRUE(held->valid());  // outlives the archive object too
}

TEST_F(PictureArchiveTest, CloseWithUnloadAllReleasesHeldPictures) {
  auto archive = PictureArchive::Open(HairArchive());
  ASSERT_TRUE(archive);
  auto held = archive->Get("1203");
  ASSERT_TRUE(held);
  // Taken before the close, because unloading must raise the version; that is how a holder can
  // tell that the contents changed.
  const uint64_t version = held->version();
  archive->Close(true);
  EXPECT_FALSE(held->valid());
  EXPECT_EQ(held->width(), 0);
  EXPECT_GT(held->version(), version);
  EXPECT_FALSE(archive->Get("1203"));
  archive->Close(true);  // closing twice is harmless

  // Reopening the file gives fresh, valid pictures.
  auto again = PictureArchive::Open(dir_ / "thumb/hair.bytes");
  ASSERT_TRUE(again);
  auto fresh = again->Get("1203");
  ASSERT_TRUE(fresh);
  // The old picture is still held, so its address can't have been reused and the comparison is
  // meaningful.
  EXPECT_NE(fresh, held);
  EXPECT_TRUE(fresh->valid());
}

TEST_F(PictureArchiveTest, ArchiveDoesNotDependOnItsFileAfterOpening) {
  auto path = HairArchive();
  auto archive = PictureArchive::Open(path);
  ASSERT_TRUE(archive);
  // The picture is first requested after the removal, so its data can't come from opening the path
  // again.
  std::filesystem::remove(path);
  auto pic = archive->Get("1204");
  ASSERT_TRUE(pic);
  EXPECT_TRUE(PixelsOf(*pic) == test::Premultiplied(PatternPixels(2, 2)));
}

}  // namespace
}  // namespace eng
