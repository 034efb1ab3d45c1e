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
  const uint8_t tr = ToByte(tint.r), tg = ToByte(tint.g), tb = ToByte(tint.b);
  const float ta = std::clamp(tint.a, 0.0f, 1.0f);
  auto* out = reinterpret_cast<uint8_t*>(dst.data());
  for (int y = 0; y < src.height; ++y) {
    const int dy = oy + y;
    if (dy < 0 || dy >= dh) continue;
    const auto* row = reinterpret_cast<const uint8_t*>(src.Row(y));
    for (int x = 0; x < src.width; ++x) {
      const int dx = ox + x;
      if (dx < 0 || dx >= dw) continue;
      const float sa = row[x * 4 + 3] / 255.0f * ta;
      if (sa <= 0) continue;
      uint8_t* d = out + (static_cast<size_t>(dy) * dw + dx) * 4;
      const float da = d[3] / 255.0f;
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

float AlignX(TextAnchor a, float box, float content) {
  switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return 0;
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter:
      return (box - content) * 0.5f;
    default: return box - content;
  }
}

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
Text::~Text() = default;

Text::CacheKey Text::MakeKey(float pixelsPerUnit) const {
  const Rect r = node().rect().rect();
  return CacheKey{text, fontName, fontSize, fontStyle, alignment, horizontalOverflow, verticalOverflow,
                  lineSpacing, supportRichText, visibleCharacters, r.width, r.height, pixelsPerUnit};
}

void Text::Measure() const {
  CacheKey k = MakeKey(1.0f);
  k.alignment = TextAnchor::UpperLeft;  // measuring ignores these
  k.visibleCharacters = -1;
  k.verticalOverflow = VerticalWrapMode::Overflow;
  if (measuredKey_ && *measuredKey_ == k) return;
  const auto runs = ParseRichText(text, supportRichText, IsBold(fontStyle), IsItalic(fontStyle),
                                  static_cast<float>(fontSize));
  TextLayoutParams p{fontName, 1.0f, false, 0, lineSpacing};
  const TextLayout oneLine = LayoutText(runs, p);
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
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1;
  CacheKey k = MakeKey(pixelsPerUnit);
  if (key_ && *key_ == k) return picture_.get();
  key_ = std::make_unique<CacheKey>(k);
  picture_.reset();
  const Rect rect = node().rect().rect();
  renderedRect_ = rect;
  if (text.empty() || visibleCharacters == 0) return nullptr;

  const auto runs = ParseRichText(text, supportRichText, IsBold(fontStyle), IsItalic(fontStyle),
                                  static_cast<float>(fontSize));
  const float boxW = rect.width * pixelsPerUnit, boxH = rect.height * pixelsPerUnit;
  TextLayoutParams p{fontName, pixelsPerUnit, horizontalOverflow == HorizontalWrapMode::Wrap,
                     std::max(0.0f, boxW), lineSpacing};
  TextLayout layout = LayoutText(runs, p);
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    size_t keep = 0;
    while (keep < layout.lines.size() && layout.lines[keep].top + layout.lines[keep].height <= boxH + 0.5f) ++keep;
    layout.lines.resize(keep);
    layout.height = keep ? layout.lines.back().top + layout.lines.back().height : 0;
  }
  if (layout.lines.empty()) return nullptr;

  // Bounds of the box and the text, in pixels from the box's top-left, y down.
  const float blockY = AlignY(alignment, boxH, layout.height);
  float x0 = 0, y0 = 0, x1 = boxW, y1 = boxH;
  for (const TextLine& l : layout.lines) {
    const float lx = AlignX(alignment, boxW, l.width);
    x0 = std::min(x0, lx);
    x1 = std::max(x1, lx + l.width);
  }
  y0 = std::min(y0, blockY);
  y1 = std::max(y1, blockY + layout.height);
  x0 = std::floor(x0); y0 = std::floor(y0);
  const int w = std::clamp(static_cast<int>(std::ceil(x1 - x0)), 1, kMaxPictureSide);
  const int h = std::clamp(static_cast<int>(std::ceil(y1 - y0)), 1, kMaxPictureSide);

  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0u);
  const int limit = visibleCharacters < 0 ? std::numeric_limits<int>::max() : visibleCharacters;
  for (const TextLine& l : layout.lines) {
    const float lx = AlignX(alignment, boxW, l.width) - x0;
    const float baseline = blockY - y0 + l.top + l.ascent;
    for (const TextPiece& piece : l.pieces) {
      if (piece.firstChar >= limit) break;
      std::string_view shown = piece.text;
      shown = shown.substr(0, CodePointPrefix(shown, limit - piece.firstChar));
      const TextRun& run = runs[piece.run];
      auto font = FontForRun(fontName, run, pixelsPerUnit);
      if (!font) continue;
      const PixelBuffer glyphs = font->Render(shown, 255, 255, 255, 255);
      if (glyphs.empty()) continue;
      Composite(pixels, w, h, glyphs, static_cast<int>(std::lround(lx + piece.x)),
                static_cast<int>(std::lround(baseline - static_cast<float>(font->ascent()))), run.color);
    }
  }
  ++rasterizeCount_;
  picture_ = Picture::FromPixels(w, h, std::move(pixels), "Text");
  // The picture's rect in local units: the box's top-left is (rect.x, rect.yMax).
  renderedRect_ = Rect{rect.x + x0 / pixelsPerUnit, rect.y + rect.height - (y0 + static_cast<float>(h)) / pixelsPerUnit,
                       static_cast<float>(w) / pixelsPerUnit, static_cast<float>(h) / pixelsPerUnit};
  return picture_.get();
}

}  // namespace eng
