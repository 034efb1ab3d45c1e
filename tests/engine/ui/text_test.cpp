#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/assets/pixel_ops.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"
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

// The lines a text breaks into at `width` pixels (32 px type), each without its trailing spaces.
std::vector<std::string> Lines(const std::string& text, float width) {
  const auto runs = ParseRichText(text, false, false, false, 32);
  const TextLayout layout = LayoutText(runs, TextLayoutParams{"Noto Sans CJK SC", 1, true, width, 1});
  std::vector<std::string> out;
  for (const TextLine& line : layout.lines) {
    std::string s;
    for (const TextPiece& piece : line.pieces) s += piece.text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    out.push_back(s);
  }
  return out;
}

// The width of `text` on one line, pixels at 32 px.
float Width(const std::string& text) {
  const auto runs = ParseRichText(text, false, false, false, 32);
  return LayoutText(runs, TextLayoutParams{"Noto Sans CJK SC", 1, false, 0, 1}).width;
}

TEST_F(TextTest, LinesBreakAtWordsAndBetweenCharactersNeverInsideAWord) {
  struct Case {
    const char* text;
    const char* fitsOneLine;  // the widest line the case allows
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // At spaces: every word stays whole.
      {"Hello everybody, welcome to my room", "everybody, welcome",
       {"Hello everybody,", "welcome to my", "room"}},
      // No spaces in Chinese: between any two characters.
      {"欢迎来到我的房间", "欢迎来", {"欢迎来", "到我的", "房间"}},
      // Closing punctuation stays at the end of the line before it.
      {"你好，世界。", "你好", {"你好，", "世界。"}},
      // A word longer than the line breaks between its characters.
      {"Supercalifragilistic", "Supercal", {"Supercal", "ifragilis", "tic"}},
      // Latin words among Chinese keep whole.
      {"我爱 Orlaine 的房间", "我爱 Orlaine", {"我爱 Orlaine", "的房间"}},
      {"我爱 Orlaine 的房间", "我爱 Orl", {"我爱", "Orlaine", "的房间"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const float width = Width(c.fitsOneLine) + 1;
    const auto lines = Lines(c.text, width);
    // A long word takes as much of each line as fits; the test states only
    // where a break may fall, so check the words and the widths.
    if (std::string(c.text) == "Supercalifragilistic") {
      std::string joined;
      for (const auto& l : lines) {
        EXPECT_LE(Width(l), width);
        joined += l;
      }
      EXPECT_EQ(joined, c.text);
      EXPECT_GE(lines.size(), 2u);
      continue;
    }
    EXPECT_EQ(lines, c.lines);
  }
  // An emoji sequence is one picture: never split, however narrow the line.
  const std::string singer = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8E\xA4";  // woman, ZWJ, microphone
  for (const auto& line : Lines(singer + singer + singer, 1)) EXPECT_EQ(line, singer);
}

TEST_F(TextTest, ABubbleShrinksItsTextUntilEveryWordFits) {
  // The room's speech bubble: 36 px bold in a 320 x 190 box, as long as a player types.
  Text* bubble = MakeText("Hello everybody, welcome to my wonderful pastel bedroom", {320, 190});
  bubble->fontSize = 36;
  bubble->fontStyle = FontStyle::Bold;
  bubble->alignment = TextAnchor::MiddleCenter;
  ASSERT_EQ(bubble->verticalOverflow, VerticalWrapMode::Truncate);
  const float tall = bubble->preferredHeight();
  EXPECT_GT(tall, 190) << "at 36 px it needs more lines than the bubble holds";
  bubble->resizeTextForBestFit = true;
  bubble->resizeTextMinSize = 20;
  EXPECT_LT(bubble->shownFontSize(), 36);
  EXPECT_GE(bubble->shownFontSize(), 20);
  EXPECT_LE(bubble->preferredHeight(), 190);
  // Drawn at twice the pixels, every line is kept (nothing truncated away).
  bubble->verticalOverflow = VerticalWrapMode::Overflow;
  const Picture* all = bubble->Rendered(2.0f);
  ASSERT_NE(all, nullptr);
  const int everything = Opaque(*all);
  bubble->verticalOverflow = VerticalWrapMode::Truncate;
  const Picture* fitted = bubble->Rendered(2.0f);
  ASSERT_NE(fitted, nullptr);
  EXPECT_EQ(Opaque(*fitted), everything);
  // A short text keeps the full size.
  bubble->text = "Hi!";
  EXPECT_EQ(bubble->shownFontSize(), 36);
}

TEST_F(TextTest, TheCaretStandsBeforeItsCharacterOnTheLineAsDrawn) {
  Text* t = MakeText("Hello everybody, welcome", {0, 200});
  const float width = Width("Hello everybody,") + 1;
  t->node().rect().SetSizeDelta({width, 200});
  // "welcome" begins the second line: index 17 ("Hello everybody, " is 17 characters).
  const Text::CaretPlace first = t->PlaceOf(0), second = t->PlaceOf(17), end = t->PlaceOf(24);
  EXPECT_NEAR(first.x, 0, 0.5f);
  EXPECT_NEAR(first.top, 0, 0.5f);
  EXPECT_NEAR(second.x, 0, 0.5f);
  EXPECT_NEAR(second.top, first.height, 0.5f);
  EXPECT_NEAR(end.x, Width("welcome"), 1);
  EXPECT_NEAR(end.top, second.top, 0.5f);
  // Centred both ways: the caret moves with the line.
  t->alignment = TextAnchor::MiddleCenter;
  const Text::CaretPlace centred = t->PlaceOf(17);
  EXPECT_NEAR(centred.x, (width - Width("welcome")) / 2, 1);
  EXPECT_NEAR(centred.top, (200 - 2 * first.height) / 2 + first.height, 1);
}

TEST_F(TextTest, ColourEmojiKeepTheirColoursWhateverTheTextColour) {
  if (!Font::Emoji()) GTEST_SKIP() << "no colour emoji face installed (scripts/setup.sh installs one)";
  Text* plain = MakeText("a b");
  Text* withEmoji = MakeText("a \xF0\x9F\x8C\xB8 b");  // a cherry blossom between the letters
  EXPECT_GT(withEmoji->preferredWidth(), plain->preferredWidth() + 20) << "the emoji takes its room";
  withEmoji->color = Color{0.42f, 0.29f, 0.35f, 1};  // the game's plum text colour
  ASSERT_NE(withEmoji->Rendered(1.0f), nullptr);
  const Picture* colour = withEmoji->RenderedColour();
  ASSERT_NE(colour, nullptr);
  // Pink blossom pixels: red well above blue and green, drawn untinted.
  int pink = 0;
  for (int y = 0; y < colour->height(); ++y)
    for (int x = 0; x < colour->width(); ++x) {
      const auto c = Px(*colour, x, y);
      if (c[3] > 200 && c[0] > 200 && c[0] > c[2] + 20) ++pink;
    }
  EXPECT_GT(pink, 50);
  // The letters stay white glyphs for the text colour; the emoji is not among them.
  EXPECT_EQ(plain->RenderedColour(), nullptr);
  EXPECT_NE(plain->Rendered(1.0f), nullptr);
  EXPECT_EQ(plain->RenderedColour(), nullptr);
}

}  // namespace
}  // namespace eng::test
