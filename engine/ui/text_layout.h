#pragma once
// Lays rich-text runs out into lines at a pixel scale: greedy wrapping at
// spaces and between CJK characters, hard breaks at line feeds, words longer
// than a line broken between characters. Units are pixels, y down from the
// top of the text block.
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

}  // namespace eng
