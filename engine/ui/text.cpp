/*
 * Turns a string into pixels and measurements. Both start by parsing the rich text into runs and
 * handing them to LayoutText; Rendered works in screen pixels and draws the pieces into a glyph
 * picture and, when there are emoji, a second colour picture, while Measure and PlaceOf work in
 * layout units at scale 1. Rendered and Measure each keep a CacheKey of the inputs they last used
 * and do nothing while it still matches. The picture getters depend on Rendered having run,
 * whereas the measuring getters call Measure themselves.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/scene/node.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

namespace eng {

// The inputs a cached result depends on, compared field by field. MakeKey fills it by position, so
// the order here and there must match, and a new property that affects layout or pixels has to be
// added to both or stale results will be returned. The text's colour is left out on purpose of the
// cache: it does not change the pixels.
struct Text::CacheKey {
  std::string text;
  std::string fontName;
  int fontSize = 0;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool supportRichText = true;
  int visibleCharacters = -1;
  bool bestFit = false;
  int minSize = 0;
  float width = 0, height = 0;
  float pixelsPerUnit = 1;
  bool operator==(const CacheKey&) const = default;
};

namespace {

constexpr int kMaxPictureSide = 8192;

bool IsBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldAndItalic; }
bool IsItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldAndItalic; }

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Straight-alpha "over" of drawn glyphs (white) tinted by `tint`.
void Composite(std::vector<uint32_t>& dst, int dw, int dh, const PixelBuffer& src, int ox, int oy, Color tint) {
  // Pixels are handled as four bytes in the order red, green, blue, alpha, with the colour not
  // multiplied by alpha.
  const uint8_t tr = ToByte(tint.r), tg = ToByte(tint.g), tb = ToByte(tint.b);
  const float ta = std::clamp(tint.a, 0.0f, 1.0f);
  auto* out = reinterpret_cast<uint8_t*>(dst.data());
  for (int y = 0; y < src.height; ++y) {
    const int dy = oy + y;
    // Glyphs may hang over any edge of the target, so each row and column outside it is skipped.
    if (dy < 0 || dy >= dh) continue;
    const auto* row = reinterpret_cast<const uint8_t*>(src.Row(y));
    for (int x = 0; x < src.width; ++x) {
      const int dx = ox + x;
      if (dx < 0 || dx >= dw) continue;
      const float sa = row[x * 4 + 3] / 255.0f * ta;
      // Besides saving work, this keeps oa above zero, which mix divides by.
      if (sa <= 0) continue;
      uint8_t* d = out + (static_cast<size_t>(dy) * dw + dx) * 4;
      const float da = d[3] / 255.0f;
      // The new alpha covers what the source leaves open: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
      // 0.75. Colours are weighted by the same two shares and divided by the sum to stay straight.
      const float oa = sa + da * (1 - sa);
      auto mix = [&](uint8_t s, uint8_t dc) {
        return static_cast<uint8_t>(std::lround((s * sa + dc * da * (1 - sa)) / oa));
      };
      const uint8_t sr = static_cast<uint8_t>(row[x * 4 + 0] * tr / 255);
      const uint8_t sg = static_cast<uint8_t>(row[x * 4 + 1] * tg / 255);
      const uint8_t sb = static_cast<uint8_t>(row[x * 4 + 2] * tb / 255);
      d[0] = mix(sr, d[0]);
      d[1] = mix(sg, d[1]);
      d[2] = mix(sb, d[2]);
      d[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
    }
  }
}

// An emoji bitmap (straight alpha) scaled by `scale`
// into `dst` with its top-left at (ox, oy): each target pixel averages the
// source pixels it covers, weighted by alpha.
void CompositeScaled(std::vector<uint32_t>& dst, int dw, int dh, const PixelBuffer& src, float ox, float oy,
                     float scale, float alpha) {
  if (scale <= 0) return;
  const int x0 = static_cast<int>(std::floor(ox)), y0 = static_cast<int>(std::floor(oy));
  const int x1 = static_cast<int>(std::ceil(ox + src.width * scale)), y1 = static_cast<int>(std::ceil(oy + src.height * scale));
  auto* out = reinterpret_cast<uint8_t*>(dst.data());
  // Only the part of the scaled bitmap that lies inside the target is visited.
  for (int dy = std::max(0, y0); dy < std::min(dh, y1); ++dy) {
    const int sy0 = std::max(0, static_cast<int>((dy - oy) / scale));
    // At least one source row is taken, so enlarging works as well as shrinking. With oy 0, target
    // row 3 reads source rows 6 and 7 at scale 0.5, and row 1 alone at scale 2.
    const int sy1 = std::min(src.height, std::max(sy0 + 1, static_cast<int>((dy + 1 - oy) / scale)));
    for (int dx = std::max(0, x0); dx < std::min(dw, x1); ++dx) {
      const int sx0 = std::max(0, static_cast<int>((dx - ox) / scale));
      const int sx1 = std::min(src.width, std::max(sx0 + 1, static_cast<int>((dx + 1 - ox) / scale)));
      float r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int sy = sy0; sy < sy1; ++sy) {
        const auto* row = reinterpret_cast<const uint8_t*>(src.Row(sy));
        for (int sx = sx0; sx < sx1; ++sx, ++n) {
          const float pa = row[sx * 4 + 3] / 255.0f;
          r += row[sx * 4 + 0] * pa;
          g += row[sx * 4 + 1] * pa;
          b += row[sx * 4 + 2] * pa;
          a += pa;
        }
      }
      // Nothing covered or all of it transparent: r / a below would divide by zero.
      if (n == 0 || a <= 0) continue;
      uint8_t* d = out + (static_cast<size_t>(dy) * dw + dx) * 4;
      // Alpha is averaged over all n samples but colour over the alpha sum. One opaque pixel of
      // red 200 beside a transparent one gives red 200 at alpha 0.5, not a darkened edge.
      const float sa = a / static_cast<float>(n) * alpha;
      const float da = d[3] / 255.0f;
      const float oa = sa + da * (1 - sa);
      auto mix = [&](float s, uint8_t dc) {
        return static_cast<uint8_t>(std::lround(std::clamp((s * sa + dc * da * (1 - sa)) / oa, 0.0f, 255.0f)));
      };
      d[0] = mix(r / a, d[0]);
      d[1] = mix(g / a, d[1]);
      d[2] = mix(b / a, d[2]);
      d[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
    }
  }
}

// Offset of the content's left edge from the box's left edge. It goes negative when the content is
// wider: 140 in a box of 100 gives -20 centred and -40 on the right, which Rendered answers by
// growing the picture.
float AlignX(TextAnchor a, float box, float content) {
  switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return 0;
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter:
      return (box - content) * 0.5f;
    default: return box - content;
  }
}

// The vertical twin of AlignX, measured downwards from the box's top; content taller than the box
// starts above it unless aligned to the top.
float AlignY(TextAnchor a, float box, float content) {
  switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::UpperCenter: case TextAnchor::UpperRight: return 0;
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight:
      return (box - content) * 0.5f;
    default: return box - content;
  }
}

}  // namespace

Text::Text() { kinds_ |= kKind; }
// Defined here because the header only declares CacheKey, and destroying a unique_ptr needs the
// complete type.
Text::~Text() = default;

Text::CacheKey Text::MakeKey(float pixelsPerUnit) const {
  const Rect r = node().rect().rect();
  return CacheKey{text,     fontName,         fontSize,          fontStyle, alignment, horizontalOverflow,
                  verticalOverflow, lineSpacing, supportRichText, visibleCharacters, resizeTextForBestFit,
                  resizeTextMinSize, r.width, r.height, pixelsPerUnit};
}

// Lays the whole text out at trial sizes and bisects between the minimum and fontSize. The box is
// scaled to pixels because LayoutText measures with fonts at pixelsPerUnit.
int Text::FitSize(float pixelsPerUnit) const {
  if (!resizeTextForBestFit || text.empty()) return fontSize;
  const Rect r = node().rect().rect();
  const float boxW = r.width * pixelsPerUnit, boxH = r.height * pixelsPerUnit;
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  auto fits = [&](int size) {
    const auto runs = ParseRichText(text, supportRichText, IsBold(fontStyle), IsItalic(fontStyle), static_cast<float>(size));
    const TextLayout l = LayoutText(runs, TextLayoutParams{fontName, pixelsPerUnit, wrap, std::max(0.0f, boxW), lineSpacing});
    // Half a pixel of slack absorbs rounding. With wrapping on, only the height decides, as long
    // words are split to the wrap width.
    return l.height <= boxH + 0.5f && (wrap || l.width <= boxW + 0.5f);
  };
  // The largest size that fits: fitting only gets easier as the size shrinks.
  int lo = std::min(std::max(1, resizeTextMinSize), fontSize), hi = fontSize;
  if (fits(hi)) return hi;
  // hi is known not to fit. From 10 to 20 with 16 the largest that fits: 15 fits, 17 does not, 16
  // does, and the gap of 1 ends the search at 16. The minimum is returned even if it is too large
  // as well, since it is never tried.
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

int Text::shownFontSize() const {
  Measure();
  return fittedSize_;
}

float Text::WidthOf(std::string_view utf8) const {
  const auto runs = ParseRichText(utf8, supportRichText, IsBold(fontStyle), IsItalic(fontStyle),
                                  static_cast<float>(shownFontSize()));
  // Wrapping is off, so hard breaks alone split lines and the widest one counts. Spaces at the end
  // of a line add nothing to the result.
  return LayoutText(runs, TextLayoutParams{fontName, 1.0f, false, 0, lineSpacing}).width;
}

Text::CaretPlace Text::PlaceOf(int index) const {
  const Rect r = node().rect().rect();
  const auto runs = ParseRichText(text, supportRichText, IsBold(fontStyle), IsItalic(fontStyle),
                                  static_cast<float>(shownFontSize()));
  // Must describe the same wrapping as the layout, since FindCharacter measures again with these
  // parameters.
  const TextLayoutParams p{fontName, 1.0f, horizontalOverflow == HorizontalWrapMode::Wrap, std::max(0.0f, r.width),
                           lineSpacing};
  const TextLayout layout = LayoutText(runs, p);
  CaretPlace place;
  if (layout.lines.empty()) {
    // Empty: where the first character would go.
    const auto probe = ParseRichText("|", false, IsBold(fontStyle), IsItalic(fontStyle), static_cast<float>(shownFontSize()));
    // A bar parsed with tags off supplies the height of one line, as an empty layout has none. The
    // caret has no width to align, so a centred text in a rect 200 wide puts it at 100.
    const TextLayout one = LayoutText(probe, p);
    place.height = one.height;
    place.x = AlignX(alignment, r.width, 0);
    place.top = AlignY(alignment, r.height, one.height);
    return place;
  }
  const CharacterSpot spot = FindCharacter(layout, runs, p, index);
  const TextLine& line = layout.lines[spot.line];
  // FindCharacter gives x within the line, so the line's own alignment offset is added; vertically
  // the whole block is aligned first and the line's top added to it.
  place.x = AlignX(alignment, r.width, line.width) + spot.x;
  place.top = AlignY(alignment, r.height, layout.height) + line.top;
  place.height = line.height;
  return place;
}

// Fills the mutable measurement fields that the const getters read.
void Text::Measure() const {
  CacheKey k = MakeKey(1.0f);
  // Resetting these fields to fixed values keeps a changed alignment or a reveal in progress from
  // causing a new measurement. The rect's height stays in the key because the fitted size depends
  // on it.
  k.alignment = TextAnchor::UpperLeft;  // measuring ignores these
  k.visibleCharacters = -1;
  k.verticalOverflow = VerticalWrapMode::Overflow;
  if (measuredKey_ && *measuredKey_ == k) return;
  fittedSize_ = FitSize(1.0f);
  const auto runs = ParseRichText(text, supportRichText, IsBold(fontStyle), IsItalic(fontStyle),
                                  static_cast<float>(fittedSize_));
  TextLayoutParams p{fontName, 1.0f, false, 0, lineSpacing};
  const TextLayout oneLine = LayoutText(runs, p);
  // The width always comes from the unwrapped layout; only the height needs a second pass when
  // wrapping is on.
  measuredWidth_ = oneLine.width;
  measuredChars_ = oneLine.characters;
  if (horizontalOverflow == HorizontalWrapMode::Wrap) {
    p.wrap = true;
    p.wrapWidth = std::max(0.0f, k.width);
    measuredHeight_ = LayoutText(runs, p).height;
  } else {
    measuredHeight_ = oneLine.height;
  }
  measuredKey_ = std::make_unique<CacheKey>(std::move(k));
}

float Text::preferredWidth() const { Measure(); return measuredWidth_; }
float Text::preferredHeight() const { Measure(); return measuredHeight_; }
int Text::characterCount() const { Measure(); return measuredChars_; }

const Picture* Text::Rendered(float pixelsPerUnit) {
  // Written as a negated comparison so that NaN is caught together with zero and negative scales.
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1;
  CacheKey k = MakeKey(pixelsPerUnit);
  if (key_ && *key_ == k) return picture_.get();
  // Stored before the early returns, so a null result is cached too and an empty text is not
  // processed on each call.
  key_ = std::make_unique<CacheKey>(k);
  picture_.reset();
  colourPicture_.reset();
  const Rect rect = node().rect().rect();
  renderedRect_ = rect;
  if (text.empty() || visibleCharacters == 0) return nullptr;

  const auto runs = ParseRichText(text, supportRichText, IsBold(fontStyle), IsItalic(fontStyle),
                                  static_cast<float>(FitSize(pixelsPerUnit)));
  const float boxW = rect.width * pixelsPerUnit, boxH = rect.height * pixelsPerUnit;
  TextLayoutParams p{fontName, pixelsPerUnit, horizontalOverflow == HorizontalWrapMode::Wrap,
                     std::max(0.0f, boxW), lineSpacing};
  TextLayout layout = LayoutText(runs, p);
  // Drops every line from the first whose bottom passes the box, then recomputes the height so
  // that alignment uses what is left. In a box of 50, lines ending at 20, 40 and 60 keep two;
  // centred, the block then starts at (50 - 40) / 2 = 5.
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    size_t keep = 0;
    while (keep < layout.lines.size() && layout.lines[keep].top + layout.lines[keep].height <= boxH + 0.5f) ++keep;
    layout.lines.resize(keep);
    layout.height = keep ? layout.lines.back().top + layout.lines.back().height : 0;
  }
  if (layout.lines.empty()) return nullptr;

  // Bounds of the box and the text, in pixels from the box's top-left, y down.
  const float blockY = AlignY(alignment, boxH, layout.height);
  // Starts as the box and only grows. A centred line of 300 in a box of 200 starts at -50, so x
  // runs from -50 to 250 and the picture is 300 wide; subtracting x0 later puts that line at 0.
  float x0 = 0, y0 = 0, x1 = boxW, y1 = boxH;
  for (const TextLine& l : layout.lines) {
    const float lx = AlignX(alignment, boxW, l.width);
    x0 = std::min(x0, lx);
    x1 = std::max(x1, lx + l.width);
  }
  y0 = std::min(y0, blockY);
  y1 = std::max(y1, blockY + layout.height);
  x0 = std::floor(x0); y0 = std::floor(y0);
  // At least one pixel for an empty rect, and capped so that a huge rect or scale cannot ask for
  // unbounded memory; drawing clips whatever lies beyond.
  const int w = std::clamp(static_cast<int>(std::ceil(x1 - x0)), 1, kMaxPictureSide);
  const int h = std::clamp(static_cast<int>(std::ceil(y1 - y0)), 1, kMaxPictureSide);

  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0u);
  std::vector<uint32_t> colour;  // emoji, in their own colours
  std::vector<FaceSegment> segments;
  // The reveal is applied while drawing, after the full layout, which is why lines stay put as
  // characters appear.
  const int limit = visibleCharacters < 0 ? std::numeric_limits<int>::max() : visibleCharacters;
  for (const TextLine& l : layout.lines) {
    const float lx = AlignX(alignment, boxW, l.width) - x0;
    const float baseline = blockY - y0 + l.top + l.ascent;
    for (const TextPiece& piece : l.pieces) {
      if (piece.firstChar >= limit) break;
      std::string_view shown = piece.text;
      // With a limit of 5, a piece starting at character 3 shows its first two code points. The
      // cut is made in bytes at a code point boundary.
      shown = shown.substr(0, CodePointPrefix(shown, limit - piece.firstChar));
      const TextRun& run = runs[piece.run];
      auto font = FontForRun(fontName, run, pixelsPerUnit);
      if (!font) continue;
      float x = lx + piece.x;
      SplitFaces(*font, shown, segments);
      for (const FaceSegment& seg : segments) {
        if (!seg.emoji) {
          // Glyphs are rendered white so that Composite can tint them with the run's colour. They
          // are placed by their top, which is the font's ascent above the shared baseline.
          if (const PixelBuffer glyphs = font->Render(seg.text, 255, 255, 255, 255); !glyphs.empty())
            Composite(pixels, w, h, glyphs, static_cast<int>(std::lround(x)),
                      static_cast<int>(std::lround(baseline - static_cast<float>(font->ascent()))), run.color);
          // The position advances even when nothing was rendered, otherwise later segments would
          // slide left.
          x += static_cast<float>(font->Measure(seg.text));
          continue;
        }
        const Font* emoji = Font::Emoji();
        // The emoji font has its own pixel size, so its ascent and its advance take the same
        // factor as its bitmap to stay on the line's baseline.
        const float scale = Font::EmojiScale(font->pixelSize());
        if (const PixelBuffer glyphs = emoji->Render(seg.text, 255, 255, 255, 255); !glyphs.empty()) {
          // Allocated at the first emoji drawn, so a text without any has no second picture.
          if (colour.empty()) colour.assign(pixels.size(), 0u);
          CompositeScaled(colour, w, h, glyphs, x, baseline - static_cast<float>(emoji->ascent()) * scale, scale,
                          run.color.a);
        }
        x += static_cast<float>(emoji->Measure(seg.text)) * scale;
      }
    }
  }
  ++rasterizeCount_;
  colourPicture_ = colour.empty() ? nullptr : Picture::FromPixels(w, h, std::move(colour), "Text emoji");
  picture_ = Picture::FromPixels(w, h, std::move(pixels), "Text");
  // The picture's rect in local units: the box's top-left is (rect.x, rect.yMax).
  renderedRect_ = Rect{rect.x + x0 / pixelsPerUnit, rect.y + rect.height - (y0 + static_cast<float>(h)) / pixelsPerUnit,
                       static_cast<float>(w) / pixelsPerUnit, static_cast<float>(h) / pixelsPerUnit};
  return picture_.get();
}

}  // namespace eng
