/*
 * Checks how Resources turns extension-less paths into text, layouts and pictures below a content
 * root. The fixture points the root at a scratch folder, and each test writes files there before
 * loading them by path. The root is static state, so it is reset after each fixture test. Pictures
 * are cached while someone holds them, so the caching tests depend on when the holder lets go or
 * releases the pixels.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include "tests/engine/assets/asset_fixtures.h"

namespace eng {
namespace {

using test::EncodePng;
using test::PatternPixels;
using test::ScratchDir;
using test::WriteFile;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetContentRoot(dir_.path()); }
  void TearDown() override { Resources::SetContentRoot({}); }
  // Takes the full file name with extension, unlike the load calls, which add the extension
  // themselves.
  std::filesystem::path Res(const std::string& rel) { return dir_ / "Resources" / rel; }
  ScratchDir dir_;
};

TEST_F(ResourcesTest, DirectoriesHangOffTheContentRoot) {
  EXPECT_EQ(Resources::ContentRoot(), dir_.path());
  EXPECT_EQ(Resources::ResourcesDir(), dir_ / "Resources");
  EXPECT_EQ(Resources::StreamingAssetsDir(), dir_ / "StreamingAssets");
}

// The two commune files differ in content, so the result shows which extension was tried first. A
// missing file gives nullopt, while an empty one gives an empty string.
TEST_F(ResourcesTest, LoadTextPrefersTxtThenJson) {
  WriteFile(Res("Table/global.json"), "[\n{\"id\":1}\n]");
  WriteFile(Res("Data/commune.txt"), "txt wins");
  WriteFile(Res("Data/commune.json"), "json loses");
  EXPECT_EQ(Resources::LoadText("Table/global"), "[\n{\"id\":1}\n]");
  EXPECT_EQ(Resources::LoadText("Data/commune"), "txt wins");
  EXPECT_EQ(Resources::LoadText("Table/missing"), std::nullopt);
  EXPECT_EQ(Resources::LoadText("Table/global.json"), std::nullopt);  // paths come without extension
  WriteFile(Res("Empty.txt"), "");
  EXPECT_EQ(Resources::LoadText("Empty"), "");  // empty is not missing
}

// Other.json exists but lacks the ".layout.json" ending, so it must not be picked up as a layout.
TEST_F(ResourcesTest, LoadLayoutTextUsesTheLayoutExtension) {
  WriteFile(Res("Panel/StartPanel.layout.json"), "{\"name\":\"StartPanel\"}");
  WriteFile(Res("Panel/Other.json"), "{}");
  EXPECT_EQ(Resources::LoadLayoutText("Panel/StartPanel"), "{\"name\":\"StartPanel\"}");
  EXPECT_EQ(Resources::LoadLayoutText("Panel/Other"), std::nullopt);
}

TEST_F(ResourcesTest, UnsafePathsReachNothing) {
  // A file outside Resources that an escaping path would hit.
  WriteFile(dir_ / "secret.txt", "outside");
  WriteFile(Res("Table/a.txt"), "inside");
  // Spellings such as "Table//a" and "Table/./a" would lead to the existing a.txt on disk, so they
  // must be refused for their form and not because nothing is there.
  const char* unsafe[] = {"../secret", "Table/../../secret", "/etc/hostname", "", "Table//a",
                          "./Table/a", "Table/./a", "Table\\a", "Table/a/"};
  for (const char* p : unsafe) {
    EXPECT_FALSE(Resources::IsSafePath(p)) << p;
    EXPECT_EQ(Resources::LoadText(p), std::nullopt) << p;
    EXPECT_EQ(Resources::LoadPicture(p), nullptr) << p;
  }
  // The length is given because the text would otherwise end at the zero byte and pass as plain
  // "Table/a".
  EXPECT_FALSE(Resources::IsSafePath(std::string_view("Table/a\0b", 9)));
  // Dots inside a longer name are fine: "..a" and "b.." are ordinary names, unlike a part that is
  // exactly "." or "..".
  for (const char* p : {"Table/a", "a", "Sprite/Deep/Er/x", "Num/1", "..a/b..", "Matrix/Tables/x"}) {
    EXPECT_TRUE(Resources::IsSafePath(p)) << p;
  }
  EXPECT_EQ(Resources::LoadText("Table/a"), "inside");
}

TEST_F(ResourcesTest, LoadPictureDecodesAndCachesWeakly) {
  WriteFile(Res("Sprite/star.png"), EncodePng(4, 4, PatternPixels(4, 4)));
  auto a = Resources::LoadPicture("Sprite/star");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name(), "star");
  EXPECT_TRUE(test::PixelsOf(*a) == test::Premultiplied(PatternPixels(4, 4)));
  EXPECT_EQ(Resources::LoadPicture("Sprite/star"), a);  // same object while held

  // The weak pointer observes the picture without owning it. Once a is reset, it expires unless
  // the cache holds a strong reference.
  std::weak_ptr<Picture> weak = a;
  a.reset();
  EXPECT_TRUE(weak.expired());  // the cache does not keep it alive
  auto b = Resources::LoadPicture("Sprite/star");
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->valid());

  EXPECT_EQ(Resources::LoadPicture("Sprite/none"), nullptr);
  WriteFile(Res("Sprite/broken.png"), "not a png");
  EXPECT_EQ(Resources::LoadPicture("Sprite/broken"), nullptr);
}

// Here a is still held, so a cache entry for it would still be alive. The cache must therefore
// also look at whether the picture is valid, or it would hand back one without pixels.
TEST_F(ResourcesTest, ReleasedPictureIsLoadedAgain) {
  WriteFile(Res("Num/1.png"), EncodePng(2, 3, PatternPixels(2, 3)));
  auto a = Resources::LoadPicture("Num/1");
  ASSERT_TRUE(a);
  a->Release();
  auto b = Resources::LoadPicture("Num/1");
  ASSERT_TRUE(b);
  EXPECT_NE(a, b);
  EXPECT_TRUE(b->valid());
  EXPECT_EQ(b->height(), 3);
}

TEST_F(ResourcesTest, LoadPictureAppliesItsSidecar) {
  WriteFile(Res("Sprite/frame.png"), EncodePng(10, 10, PatternPixels(10, 10)));
  // The sidecar's name is the picture's full file name plus ".json". Four different border values
  // make a swapped side show up.
  WriteFile(Res("Sprite/frame.png.json"), R"({"pivot": [0, 1], "border": [3, 4, 5, 6]})");
  auto pic = Resources::LoadPicture("Sprite/frame");
  ASSERT_TRUE(pic);
  EXPECT_FLOAT_EQ(pic->pivotX, 0.0f);
  EXPECT_FLOAT_EQ(pic->pivotY, 1.0f);
  EXPECT_EQ(pic->border.left, 3);
  EXPECT_EQ(pic->border.bottom, 4);
  EXPECT_EQ(pic->border.right, 5);
  EXPECT_EQ(pic->border.top, 6);

  WriteFile(Res("Sprite/bad.png"), EncodePng(2, 2, PatternPixels(2, 2)));
  WriteFile(Res("Sprite/bad.png.json"), R"({"border": [1, 2]})");
  // The PNG itself is good; a border with two numbers instead of four is enough to make the whole
  // load fail.
  EXPECT_EQ(Resources::LoadPicture("Sprite/bad"), nullptr);
}

// Uses no fixture, because a scratch root would hide the default lookup that an empty root asks
// for.
TEST(ResourcesDefaultRootTest, FoundNextToTheBuiltBinary) {
  // Test binaries sit in <build>/tests, the content in <build>/content (made by the
  // content build; engine tests do not wait for it, so make sure the folder is there).
  std::filesystem::create_directories(ORLAINE_CONTENT_DIR);
  Resources::SetContentRoot({});
  // equivalent compares the folders themselves, not their spelling, and needs them to exist, which
  // is why the folder is created first.
  EXPECT_TRUE(std::filesystem::equivalent(Resources::ContentRoot(), ORLAINE_CONTENT_DIR))
      << Resources::ContentRoot();
  EXPECT_EQ(Resources::ResourcesDir(), Resources::ContentRoot() / "Resources");
  EXPECT_EQ(Resources::StreamingAssetsDir(), Resources::ContentRoot() / "StreamingAssets");
}

}  // namespace
}  // namespace eng
