#pragma once
// A text in the node's rect: font family, size and style, alignment, wrapping,
// line spacing and rich-text tags (<color=...>, <b>, <i>, <size=N>). The text
// is rasterized at the on-screen pixel size into a picture with white glyphs
// (rich-text runs keep their own colours); the renderer multiplies by `color`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/rect_transform.h"
#include "engine/ui/graphic.h"

namespace eng {

class Picture;
struct TextLayout;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  static constexpr uint32_t kKind = kind::kText;
  Text();
  ~Text() override;

  std::string text;
  std::string fontName = "Noto Sans CJK SC";
  int fontSize = 14;  // layout units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;
  bool supportRichText = true;
  // How many visible characters are shown (-1: all). Tags are never counted
  // nor cut, and the layout does not move as characters appear.
  int visibleCharacters = -1;
  // Shrinks the font (down to resizeTextMinSize) until the whole text fits the
  // rect: a speech bubble shows all of its words, wrapped, however many.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;

  // Width of the text on one line per hard line break (no wrapping), and the
  // height of the text wrapped at the rect's width; layout units.
  float preferredWidth() const;
  float preferredHeight() const;
  // Visible characters of `text` (tags removed when rich text is on).
  int characterCount() const;
  // The font size the text is drawn at: fontSize, or the fitted one.
  int shownFontSize() const;
  // Width of `utf8` on one line in this text's font, size and style, layout units.
  float WidthOf(std::string_view utf8) const;
  // Where the caret before character `index` stands in the node's rect (local
  // units): x from the rect's left edge and the top of its line from the rect's
  // top edge, with the line's height; alignment and wrapping as drawn.
  struct CaretPlace {
    float x = 0, top = 0, height = 0;
  };
  CaretPlace PlaceOf(int index) const;

  // The rasterized text for `pixelsPerUnit` screen pixels per layout unit,
  // covering renderedRect(); made again only when the text, font, size, style,
  // alignment, wrapping, spacing, reveal, rect size or pixel scale changed
  // (not the colour). Null for an empty text or when no font is available.
  const Picture* Rendered(float pixelsPerUnit);
  // Colour emoji of the text, drawn over Rendered()'s picture in their own
  // colours (only the text's alpha applies); null when the text has none.
  // Made by Rendered() and valid until its next call.
  const Picture* RenderedColour() const { return colourPicture_.get(); }
  // Local rect the picture covers: the node's rect, grown where the text
  // overflows it.
  Rect renderedRect() const { return renderedRect_; }
  // How many times the text was rasterized (benchmarks check the caching).
  uint64_t rasterizeCount() const { return rasterizeCount_; }

 private:
  struct CacheKey;
  CacheKey MakeKey(float pixelsPerUnit) const;
  std::unique_ptr<CacheKey> key_;
  mutable std::unique_ptr<CacheKey> measuredKey_;
  mutable float measuredWidth_ = 0, measuredHeight_ = 0;
  mutable int measuredChars_ = 0;
  mutable int fittedSize_ = 0;
  void Measure() const;
  // The largest size from fontSize down to resizeTextMinSize at which the text
  // fits the rect at `pixelsPerUnit`.
  int FitSize(float pixelsPerUnit) const;
  std::shared_ptr<Picture> picture_;
  std::shared_ptr<Picture> colourPicture_;
  Rect renderedRect_{};
  uint64_t rasterizeCount_ = 0;
};

}  // namespace eng
