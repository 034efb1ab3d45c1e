#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"

namespace eng {

namespace {

enum class TokenKind { Word, Space, Newline };

struct Token {
  TokenKind kind;
  size_t run;
  std::string_view text;
  int firstChar;
};

uint32_t DecodeAt(std::string_view s, size_t i, size_t& len) {
  const auto c = static_cast<unsigned char>(s[i]);
  len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  if (i + len > s.size()) { len = 1; return c; }
  if (len == 1) return c;
  uint32_t cp = c & (0xFF >> (len + 1));
  for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// Scripts written without spaces: a line may break before or after any of them.
bool BreaksAnywhere(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
  std::vector<Token> out;
  int chars = 0;
  for (size_t r = 0; r < runs.size(); ++r) {
    std::string_view s = runs[r].text;
    size_t i = 0;
    while (i < s.size()) {
      size_t len = 0;
      const uint32_t cp = DecodeAt(s, i, len);
      if (cp == '\n') {
        out.push_back({TokenKind::Newline, r, s.substr(i, len), chars++});
        i += len;
        continue;
      }
      if (cp == ' ' || cp == '\t' || cp == '\r') {
        out.push_back({TokenKind::Space, r, s.substr(i, len), chars++});
        i += len;
        continue;
      }
      if (BreaksAnywhere(cp)) {
        out.push_back({TokenKind::Word, r, s.substr(i, len), chars++});
        i += len;
        continue;
      }
      const size_t start = i;
      const int first = chars;
      while (i < s.size()) {
        size_t l = 0;
        const uint32_t c = DecodeAt(s, i, l);
        if (c == '\n' || c == ' ' || c == '\t' || c == '\r' || BreaksAnywhere(c)) break;
        i += l;
        ++chars;
      }
      out.push_back({TokenKind::Word, r, s.substr(start, i - start), first});
    }
  }
  return out;
}

class LineBuilder {
 public:
  LineBuilder(const std::vector<TextRun>& runs, const TextLayoutParams& p) : runs_(runs), p_(p) {
    fonts_.reserve(runs.size());
    for (const auto& r : runs) fonts_.push_back(FontForRun(p.family, r, p.pixelScale));
  }

  const Font* FontOf(size_t run) const { return fonts_[run].get(); }
  float Measure(size_t run, std::string_view text) const {
    const Font* f = FontOf(run);
    return f ? static_cast<float>(f->Measure(text)) : 0.0f;
  }

  void Add(const Token& t, float width) {
    TextLine& line = Current();
    if (!line.pieces.empty() && line.pieces.back().run == t.run &&
        line.pieces.back().firstChar + CountCodePoints(line.pieces.back().text) == t.firstChar) {
      line.pieces.back().text += t.text;
      line.pieces.back().width += width;
    } else {
      line.pieces.push_back(TextPiece{t.run, std::string(t.text), x_, width, t.firstChar});
    }
    Grow(line, t.run);
    x_ += width;
    if (t.kind != TokenKind::Space) line.width = x_;
  }
  void MarkRun(size_t run) { Grow(Current(), run); }
  void Break() {
    Current();
    lines_.emplace_back();
    x_ = 0;
  }
  float x() const { return x_; }
  bool lineEmpty() { return Current().pieces.empty(); }

  TextLayout Finish(int characters) {
    TextLayout out;
    out.characters = characters;
    if (lines_.empty()) return out;
    float top = 0;
    const float baseSkip = BaseSkip();
    for (size_t i = 0; i < lines_.size(); ++i) {
      TextLine& l = lines_[i];
      if (l.height <= 0) { l.height = baseSkip; l.ascent = BaseAscent(); }
      l.top = top;
      top += l.height * p_.lineSpacing;
      out.width = std::max(out.width, l.width);
      if (i + 1 == lines_.size()) out.height = l.top + l.height;
    }
    out.lines = std::move(lines_);
    return out;
  }

 private:
  TextLine& Current() {
    if (lines_.empty()) lines_.emplace_back();
    return lines_.back();
  }
  void Grow(TextLine& line, size_t run) {
    if (const Font* f = FontOf(run)) {
      line.height = std::max(line.height, static_cast<float>(f->lineSkip()));
      line.ascent = std::max(line.ascent, static_cast<float>(f->ascent()));
    }
  }
  float BaseSkip() const {
    for (const auto& f : fonts_) if (f) return static_cast<float>(f->lineSkip());
    return 0;
  }
  float BaseAscent() const {
    for (const auto& f : fonts_) if (f) return static_cast<float>(f->ascent());
    return 0;
  }

  const std::vector<TextRun>& runs_;
  const TextLayoutParams& p_;
  std::vector<std::shared_ptr<Font>> fonts_;
  std::vector<TextLine> lines_;
  float x_ = 0;
};

}  // namespace

std::shared_ptr<Font> FontForRun(std::string_view family, const TextRun& run, float pixelScale) {
  const int px = static_cast<int>(std::lround(run.size * pixelScale));
  return Font::Get(family, std::max(1, px), run.bold, run.italic);
}

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutParams& params) {
  const std::vector<Token> tokens = Tokenize(runs);
  LineBuilder lb(runs, params);
  int characters = 0;
  bool wrappedStart = false;  // the current line began at a soft break
  for (const Token& t : tokens) {
    characters = t.firstChar + CountCodePoints(t.text);
    if (t.kind == TokenKind::Newline) {
      lb.MarkRun(t.run);
      lb.Break();
      wrappedStart = false;
      continue;
    }
    if (t.kind == TokenKind::Space) {
      if (wrappedStart && lb.lineEmpty()) continue;  // no leading space after a soft break
      lb.Add(t, lb.Measure(t.run, t.text));
      continue;
    }
    float w = lb.Measure(t.run, t.text);
    if (params.wrap && lb.x() + w > params.wrapWidth + 0.01f && !lb.lineEmpty()) {
      lb.Break();
      wrappedStart = true;
    }
    if (params.wrap && w > params.wrapWidth + 0.01f) {
      // Longer than a whole line: break it between characters.
      std::string_view rest = t.text;
      int first = t.firstChar;
      while (!rest.empty()) {
        size_t take = 0;
        float taken = 0;
        while (take < rest.size()) {
          size_t len = 0;
          DecodeAt(rest, take, len);
          const float next = lb.Measure(t.run, rest.substr(0, take + len));
          if (take > 0 && lb.x() + next > params.wrapWidth + 0.01f) break;
          take += len;
          taken = next;
        }
        const std::string_view part = rest.substr(0, take);
        lb.Add(Token{TokenKind::Word, t.run, part, first}, taken);
        first += CountCodePoints(part);
        rest.remove_prefix(take);
        if (!rest.empty()) { lb.Break(); wrappedStart = true; }
      }
      continue;
    }
    lb.Add(t, w);
  }
  return lb.Finish(characters);
}

}  // namespace eng
