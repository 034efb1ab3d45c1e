/*
 * Checks how marked-up text is split into styled runs, and how UTF-8 text is counted in code
 * points. The parser tests join the runs' text to see what a reader would be shown, so a tag that
 * was not consumed turns up in the result.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

std::string Joined(const std::vector<TextRun>& runs) {
  std::string s;
  for (const auto& r : runs) s += r.text;
  return s;
}

TEST(RichText, TagsStyleTheirRunsAndDisappear) {
  const auto runs = ParseRichText("a<b>b<i>c</i></b><color=#FF000080>d<size=30>e</size></color>f", true, false,
                                  false, 14);
  // One run per letter: tags that stand side by side leave no empty runs between them.
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(Joined(runs), "abcdef");
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_FALSE(runs[1].italic);
  EXPECT_TRUE(runs[2].bold && runs[2].italic);
  // The last two hex digits are the alpha: 0x80 is 128 of 255.
  EXPECT_EQ(runs[3].color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(runs[3].size, 14);
  EXPECT_EQ(runs[4].size, 30);
  // The inner size tag changes only the size and inherits the colour around it.
  EXPECT_EQ(runs[4].color, runs[3].color);
  EXPECT_EQ(runs[5].color, Color::White());
}

TEST(RichText, WhatIsNotAWellFormedTagStaysText) {
  struct Case { const char* in; const char* shown; };
  const Case cases[] = {
      {"<x>a</x>", "<x>a</x>"},                    // unknown tags
      {"<b>never closed", "<b>never closed"},      // unmatched opening
      {"stray</b>", "stray</b>"},                  // unmatched closing
      {"<b><i>x</b></i>", "<b>x</b>"},             // crossed: only the inner pair matches
      {"<color=#ZZZ>x</color>", "<color=#ZZZ>x</color>"},
      {"<size=-3>x</size>", "<size=-3>x</size>"},
      {"<size=12px>x</size>", "<size=12px>x</size>"},
      {"a < b > c", "a < b > c"},
      {"<<b>x</b>", "<x"},
      {"<color=red>x</color>", "x"},
      {"<color=\"#00FF00\">x</color>", "x"},
  };
  // The input is printed on failure, as all cases share this line.
  for (const Case& c : cases) EXPECT_EQ(Joined(ParseRichText(c.in, true, false, false, 14)), c.shown) << c.in;
  EXPECT_EQ(Joined(ParseRichText("<b>x</b>", false, false, false, 14)), "<b>x</b>");  // rich text off
}

TEST(RichText, CodePointCounting) {
  EXPECT_EQ(CountCodePoints("hé你好"), 4);
  // h takes 1 byte, é 2 and each Chinese character 3, so two code points end at byte 3 and three
  // at byte 6.
  EXPECT_EQ(CodePointPrefix("hé你好", 2), 3u);
  EXPECT_EQ(CodePointPrefix("hé你好", 3), 6u);
  // Asking for more than there are gives the whole length, 9 bytes.
  EXPECT_EQ(CodePointPrefix("hé你好", 9), std::string("hé你好").size());
  EXPECT_EQ(CodePointPrefix("abc", 0), 0u);
}

}  // namespace
}  // namespace eng
