#pragma once
// Lays rich-text runs out into lines at a pixel scale: greedy wrapping at
// spaces and between CJK characters, hard breaks at line feeds, words longer
// than a line broken between characters (never inside an emoji sequence).
// Closing punctuation (，。！？、」） ...) never starts a line: it stays at the
// end of the line before. Units are pixels, y down from the top of the text
// block.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/rich_text.h"

namespace eng {

class Font;

struct TextPiece {
  size_t run = 0;      // index into the runs
  std::string text;    // UTF-8
  float x = 0;         // from the line's left edge
  float width = 0;
  int firstChar = 0;   // index of its first character in the whole text
};

struct TextLine {
  std::vector<TextPiece> pieces;
  int firstChar = -1;  // of its first piece; -1 for an empty line
  float width = 0;     // without trailing spaces
  float height = 0;    // line skip of its tallest run
  float ascent = 0;
  float top = 0;       // from the top of the block
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;     // widest line
  float height = 0;    // all lines
  int characters = 0;
};

struct TextLayoutParams {
  std::string_view family;
  float pixelScale = 1;  // pixels per layout unit
  bool wrap = false;
  float wrapWidth = 0;   // pixels
  float lineSpacing = 1;
};

// The font a run is drawn with at `pixelScale`; null when none is available.
std::shared_ptr<Font> FontForRun(std::string_view family, const TextRun& run, float pixelScale);

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutParams& params);

// Where character `index` (code points from 0, tags not counted) begins in a
// layout made with `params`: its line and the x from the line's left edge, in
// pixels. An index between two lines of a soft break begins the later line;
// one past the end is the end of the last line.
struct CharacterSpot {
  size_t line = 0;
  float x = 0;
};
CharacterSpot FindCharacter(const TextLayout& layout, const std::vector<TextRun>& runs,
                            const TextLayoutParams& params, int index);

}  // namespace eng
