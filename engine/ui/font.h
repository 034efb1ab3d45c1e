#pragma once
// Fonts by family name: fontconfig finds the installed face (bold and italic
// faces where they exist, synthesized styles otherwise) and the font engine
// opens it once, whatever sizes are drawn from it. Fonts are cached by
// (family, size, style).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/pixel_buffer.h"

namespace eng {

class Font {
 public:
  // The font of `family` at `pixelSize` pixels per em, or null when nothing
  // usable is installed. Sizes are clamped to 1..1024.
  static std::shared_ptr<Font> Get(std::string_view family, int pixelSize, bool bold, bool italic);
  // Closes every cached font (fonts in use stay open until released).
  static void ClearCache();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int pixelSize() const { return pixelSize_; }
  int ascent() const { return ascent_; }
  int lineSkip() const { return lineSkip_; }
  // Advance width of the UTF-8 text in pixels.
  int Measure(std::string_view utf8) const;
  // Anti-aliased glyphs in the colour (r, g, b, a) on transparent pixels;
  // empty for an empty text or when the text cannot be drawn.
  PixelBuffer Render(std::string_view utf8, unsigned char r, unsigned char g, unsigned char b,
                     unsigned char a) const;
  // Whether the face has a glyph for the code point.
  bool Provides(uint32_t codePoint) const;

  // The installed colour-emoji face (the family "Noto Color Emoji" or another
  // colour emoji family fontconfig matches to it), opened once at its own
  // bitmap size; null when none is installed.
  static const Font* Emoji();
  // Scale from the emoji face's own size to text of `pixelSize` pixels per em.
  static float EmojiScale(int pixelSize);

  // Face file chosen for the family and style; empty when none.
  static std::string FindFile(std::string_view family, bool bold, bool italic, int& faceIndex,
                              bool& synthBold, bool& synthItalic);

  struct Face;  // the open font file, shared by every size drawn from it

 private:
  Font(std::shared_ptr<Face> face, int pixelSize);
  std::shared_ptr<Face> face_;
  int pixelSize_;
  int ascent_ = 0;
  int lineSkip_ = 0;
};

// Code points that belong to the emoji before them: the zero-width joiner,
// variation selectors, skin tones, the keycap mark and tag characters.
bool JoinsEmoji(uint32_t codePoint);

// A stretch of text and the face that draws it.
struct FaceSegment {
  std::string_view text;
  bool emoji = false;  // drawn by the emoji face, scaled, in its own colours
};
// Splits `utf8` between `font` and the emoji face: what the font lacks and the
// emoji face has goes to the emoji face, with the joiners, variation selectors
// and skin tones that belong to it. An emoji that neither face has is left out
// rather than drawn as an empty box.
void SplitFaces(const Font& font, std::string_view utf8, std::vector<FaceSegment>& out);
// Advance width in pixels of `utf8` drawn so.
float MeasureFaces(const Font& font, std::string_view utf8);

}  // namespace eng
