#pragma once
// Rich-text markup: <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name, <b>,
// <i> and <size=N>, nested. A tag takes effect only with its matching closing
// tag; unknown, malformed or unmatched tags stay in the text as plain text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace eng {

struct TextRun {
  std::string text;   // UTF-8, tags removed
  Color color = Color::White();
  bool bold = false;
  bool italic = false;
  float size = 0;     // layout units
};

// Splits `text` into runs of one style; with `rich` false the whole text is one
// run. Base style: white, the given bold/italic flags and size.
std::vector<TextRun> ParseRichText(std::string_view text, bool rich, bool bold, bool italic, float size);

// Number of UTF-8 code points (what reveal counts as characters).
int CountCodePoints(std::string_view utf8);
// Byte length of the first `count` code points of `utf8` (all when fewer).
size_t CodePointPrefix(std::string_view utf8, int count);
// The code point at byte `i` and its length in bytes (a broken sequence is
// taken one byte at a time).
uint32_t DecodeCodePoint(std::string_view utf8, size_t i, size_t& length);

}  // namespace eng
