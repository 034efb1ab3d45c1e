#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "engine/assets/picture.h"
#include "engine/assets/pixel_ops.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::test {
namespace {

class TextTest : public UiFixture {
 protected:
  Text* MakeText(const std::string& s, Vec2 size = {600, 100}) {
    Text* t = Box(canvasNode, "Text", {0, 0}, size)->AddComponent<Text>();
    t->text = s;
    t->fontSize = 32;
    return t;
  }
  // Pixel (x, y) with straight alpha.
  static std::array<uint8_t, 4> Px(const Picture& p, int x, int y) {
    const uint32_t straight = raster::Unpremultiply(p.Raster()->Texel(x, y));
    std::array<uint8_t, 4> c;
    std::memcpy(c.data(), &straight, 4);
    return c;
  }
  static int Opaque(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) n += Px(p, x, y)[3] > 0;
    return n;
  }
};

TEST_F(TextTest, RasterizesOnlyWhenWhatItShowsChanges) {
  Text* t = MakeText("Hello 你好");
  const Picture* p = t->Rendered(1.0f);
  ASSERT_NE(p, nullptr) << "no font found for " << t->fontName;
  EXPECT_EQ(p->width(), 600);
  EXPECT_EQ(p->height(), 100);
  EXPECT_GT(Opaque(*p), 100);
  EXPECT_EQ(t->rasterizeCount(), 1u);

  t->color = Color{1, 0, 0, 1};  // the renderer tints: no new picture
  EXPECT_EQ(t->Rendered(1.0f), p);
  EXPECT_EQ(t->rasterizeCount(), 1u);

  t->text = "Hello";
  t->Rendered(1.0f);
  EXPECT_EQ(t->rasterizeCount(), 2u);
  t->node().rect().SetSizeDelta({500, 100});
  t->Rendered(1.0f);
  EXPECT_EQ(t->rasterizeCount(), 3u);
  const Picture* big = t->Rendered(2.0f);  // a bigger window: crisp at the new pixel size
  EXPECT_EQ(t->rasterizeCount(), 4u);
  EXPECT_EQ(big->width(), 1000);

  t->text.clear();
  EXPECT_EQ(t->Rendered(2.0f), nullptr);
}

TEST_F(TextTest, RichColoursAreInThePixelsAndGlyphsAreWhite) {
  Text* t = MakeText("<color=#FF0000>IIII</color>IIII");
  t->alignment = TextAnchor::MiddleLeft;
  const Picture* p = t->Rendered(1.0f);
  ASSERT_NE(p, nullptr);
  const float split = t->preferredWidth() / 2;
  int red = 0, white = 0, wrong = 0;
  for (int y = 0; y < p->height(); ++y)
    for (int x = 0; x < p->width(); ++x) {
      const auto c = Px(*p, x, y);
      if (c[3] < 200) continue;
      const bool isRed = c[0] > 200 && c[1] < 60 && c[2] < 60;
      const bool isWhite = c[0] > 200 && c[1] > 200 && c[2] > 200;
      if (x < split) { red += isRed; wrong += !isRed; }
      else { white += isWhite; wrong += !isWhite; }
    }
  EXPECT_GT(red, 20);
  EXPECT_GT(white, 20);
  EXPECT_EQ(wrong, 0);
}

TEST_F(TextTest, RevealShowsAPrefixInPlaceAndNeverATag) {
  Text* t = MakeText("<color=#00FF00>ab</color><b>cd</b>ef");
  EXPECT_EQ(t->characterCount(), 6);
  const Picture* full = t->Rendered(1.0f);  // valid until the next Rendered call
  ASSERT_NE(full, nullptr);
  const int fullWidth = full->width(), fullPitch = full->width() * 4;
  const PixelBuffer fullStraight = full->StraightPixels();
  std::vector<uint8_t> fullPixels(reinterpret_cast<const uint8_t*>(fullStraight.Row(0)),
                                  reinterpret_cast<const uint8_t*>(fullStraight.Row(0)) + fullPitch * full->height());
  const int fullCount = Opaque(*full);
  int previous = 0;
  for (int shown = 1; shown <= 6; ++shown) {
    t->visibleCharacters = shown;
    const Picture* p = t->Rendered(1.0f);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->width(), fullWidth);
    const int count = Opaque(*p);
    EXPECT_GT(count, previous) << shown;
    previous = count;
    // Every shown pixel is where the full text has it, in the same colour:
    // the layout does not move and no tag text appears.
    for (int y = 0; y < p->height(); ++y)
      for (int x = 0; x < p->width(); ++x) {
        const auto c = Px(*p, x, y);
        if (c[3] == 0) continue;
        const auto f = fullPixels.data() + y * fullPitch + x * 4;
        ASSERT_EQ(c[1], f[1]) << "at " << x << "," << y << " with " << shown;
      }
  }
  EXPECT_EQ(previous, fullCount);
  t->visibleCharacters = 0;
  EXPECT_EQ(t->Rendered(1.0f), nullptr);
}

TEST_F(TextTest, PreferredSizesAndWrapping) {
  Text* one = MakeText("abcabc");
  Text* two = MakeText("abcabcabcabc");
  EXPECT_GT(one->preferredWidth(), 40);
  EXPECT_NEAR(two->preferredWidth(), 2 * one->preferredWidth(), 3);
  // Malformed tags are shown, so they take room.
  Text* tagged = MakeText("<q>abcabc");
  EXPECT_GT(tagged->preferredWidth(), one->preferredWidth() + 10);
  Text* styled = MakeText("<size=64>abcabc</size>");
  EXPECT_GT(styled->preferredWidth(), 1.8f * one->preferredWidth());

  const float lineHeight = one->preferredHeight();
  Text* latin = MakeText("alpha beta gamma delta epsilon zeta eta theta", {200, 100});
  EXPECT_GE(latin->preferredHeight(), 3 * lineHeight - 1);
  EXPECT_GT(latin->preferredWidth(), 200);  // unwrapped width
  Text* cjk = MakeText("一二三四五六七八九十一二三四五六七八九十", {200, 100});  // no spaces: breaks anywhere
  EXPECT_GE(cjk->preferredHeight(), 3 * lineHeight - 1);
  Text* lines = MakeText("a\nb\n\nc");
  EXPECT_NEAR(lines->preferredHeight(), 4 * lineHeight, 1);
  lines->lineSpacing = 2;
  EXPECT_NEAR(lines->preferredHeight(), 7 * lineHeight, 2);

  latin->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_NEAR(latin->preferredHeight(), lineHeight, 1);
  // Overflowing text makes a picture wider than the rect, centred on it.
  latin->alignment = TextAnchor::MiddleCenter;
  const Picture* p = latin->Rendered(1.0f);
  ASSERT_NE(p, nullptr);
  EXPECT_GT(p->width(), 200);
  const Rect r = latin->renderedRect();
  EXPECT_NEAR(r.x + r.width / 2, 0, 1);
}

TEST_F(TextTest, TruncatedLinesThatDoNotFitAreLeftOut) {
  Text* t = MakeText("one\ntwo\nthree\nfour", {300, 120});
  const float lineHeight = MakeText("x")->preferredHeight();
  ASSERT_LT(2 * lineHeight, 120);
  ASSERT_GT(3 * lineHeight, 120);
  const Picture* two = t->Rendered(1.0f);
  ASSERT_NE(two, nullptr);
  const int cut = Opaque(*two);
  t->verticalOverflow = VerticalWrapMode::Overflow;
  const Picture* all = t->Rendered(1.0f);
  EXPECT_GT(all->height(), 120);
  EXPECT_GT(Opaque(*all), cut);
}

}  // namespace
}  // namespace eng::test
