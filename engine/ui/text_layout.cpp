/*
 * Breaks styled runs into lines and finds where a character stands in them. LayoutText cuts the
 * runs into tokens, measures each one, decides where lines break, and feeds them to LineBuilder,
 * which joins neighbours into pieces and stacks the lines in Finish. FindCharacter walks the
 * finished layout back from a character index to a line and an x. Both sides rely on one
 * numbering: code points counted across all runs, with spaces and line breaks included.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"

namespace eng {

namespace {

enum class TokenKind { Word, Space, Newline };

// The smallest unit a line is built from. The text is a view into its run's string, so the runs
// must outlive the tokens.
struct Token {
  TokenKind kind;
  size_t run;
  std::string_view text;
  int firstChar;
};

uint32_t DecodeAt(std::string_view s, size_t i, size_t& len) { return DecodeCodePoint(s, i, len); }

// The code point that ends just before byte `i`.
uint32_t PreviousCodePoint(std::string_view s, size_t i, size_t& len) {
  // Steps back over UTF-8 continuation bytes (10xxxxxx), then once more onto the lead byte. U+200D
  // is E2 80 8D, so from just after it the scan passes 8D and 80 and stops on E2.
  size_t start = i;
  while (start > 0 && (static_cast<unsigned char>(s[start - 1]) & 0xC0) == 0x80) --start;
  if (start > 0) --start;
  return DecodeAt(s, start, len);
}

// Punctuation that closes what comes before it: a line never starts with it.
bool ClosesBefore(uint32_t cp) {
  switch (cp) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1B: case 0xFF1A:
    case 0xFF09: case 0x300D: case 0x300F: case 0x300B: case 0x3009: case 0x3011: case 0x3015: case 0xFF3D:
    case 0xFF5D: case 0x2026: case 0x2025: case 0x30FC: case 0x301C: case 0xFF5E: case 0x2019: case 0x201D:
    case 0x3017: case 0x3019: case 0xFF05:
      return true;
    default:
      return false;
  }
}

// Scripts written without spaces: a line may break before or after any of them.
bool BreaksAnywhere(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Line breaks, blanks and characters of the unspaced scripts become one token each; anything else
// is gathered up to the next of those or the end of the run, so a token has a single font. "ab
// c\nd" gives tokens starting at characters 0, 2, 3, 4 and 5.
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

// Collects the lines from left to right, with x_ as the pen on the last one. It keeps a reference
// to the parameters, which must outlive it, and one font per run under the same index; a run with
// no font measures zero and does not affect line height.
class LineBuilder {
 public:
  LineBuilder(const std::vector<TextRun>& runs, const TextLayoutParams& p) : p_(p) {
    fonts_.reserve(runs.size());
    for (const auto& r : runs) fonts_.push_back(FontForRun(p.family, r, p.pixelScale));
  }

  const Font* FontOf(size_t run) const { return fonts_[run].get(); }
  float Measure(size_t run, std::string_view text) const {
    const Font* f = FontOf(run);
    return f ? MeasureFaces(*f, text) : 0.0f;
  }

  void Add(const Token& t, float width) {
    TextLine& line = Current();
    // Text that directly continues the last piece in the same run is appended, so it is later
    // drawn as one string; a new run opens a piece at the pen.
    if (!line.pieces.empty() && line.pieces.back().run == t.run &&
        line.pieces.back().firstChar + CountCodePoints(line.pieces.back().text) == t.firstChar) {
      line.pieces.back().text += t.text;
      line.pieces.back().width += width;
    } else {
      line.pieces.push_back(TextPiece{t.run, std::string(t.text), x_, width, t.firstChar});
    }
    if (line.firstChar < 0) line.firstChar = t.firstChar;
    Grow(line, t.run);
    x_ += width;
    // Spaces move the pen but not the line's width, so trailing ones do not shift centred or
    // right-aligned text. A word after them brings them into the width.
    if (t.kind != TokenKind::Space) line.width = x_;
  }
  // Gives a line the height of the run holding its line break, even when the line has no pieces.
  void MarkRun(size_t run) { Grow(Current(), run); }
  void Break() {
    // Makes sure there is a line to end, so a text that begins with a break has an empty first
    // line.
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
      // An empty line after a final break was never marked by any run, so it takes the metrics of
      // the first font available.
      if (l.height <= 0) { l.height = baseSkip; l.ascent = BaseAscent(); }
      l.top = top;
      // Spacing stretches the distance between tops, not the last line: two lines of 20 at spacing
      // 1.5 have tops 0 and 30 and a total height of 50.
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

  const TextLayoutParams& p_;
  std::vector<std::shared_ptr<Font>> fonts_;
  std::vector<TextLine> lines_;
  float x_ = 0;
};

}  // namespace

// Rounds to whole pixels and never below 1: size 14 at scale 1.25 is 17.5, so 18.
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
      // A space never starts a new line; it may hang past the wrap width, and the next word does
      // the wrapping.
      lb.Add(t, lb.Measure(t.run, t.text));
      continue;
    }
    float w = lb.Measure(t.run, t.text);
    size_t firstLen = 0;
    const bool closing = ClosesBefore(DecodeAt(t.text, 0, firstLen));
    // Closing punctuation stays on the line even if it sticks out. A line with nothing on it is
    // not broken, as that would only leave an empty line, and the small tolerance keeps float
    // error from wrapping a word that fits exactly.
    if (params.wrap && !closing && lb.x() + w > params.wrapWidth + 0.01f && !lb.lineEmpty()) {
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
          const uint32_t cp = DecodeAt(rest, take, len);
          // An emoji sequence stays whole: no break before a joiner or right after a ZWJ.
          size_t previousLen = 0;
          const bool joined = take > 0 && (JoinsEmoji(cp) || PreviousCodePoint(rest, take, previousLen) == 0x200D);
          // The whole prefix is measured each time rather than adding up single characters, so the
          // width matches the text as one string.
          const float next = lb.Measure(t.run, rest.substr(0, take + len));
          // The first code point is taken even if it is too wide, so each pass shortens the rest
          // and the loop ends at a wrap width of 0 too.
          if (take > 0 && !joined && lb.x() + next > params.wrapWidth + 0.01f) break;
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

// The runs and parameters must be those the layout was made with, because pieces refer to runs by
// index and are measured again here.
CharacterSpot FindCharacter(const TextLayout& layout, const std::vector<TextRun>& runs,
                            const TextLayoutParams& params, int index) {
  CharacterSpot spot;
  if (layout.lines.empty()) return spot;
  // The last line that begins at or before the character. An empty line
  // begins just after the line break that ends the line before it.
  int end = 0;  // just after the last character placed so far
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& l = layout.lines[i];
    // In "a\n\nb" the first line ends at 1, so the empty second one starts at 2, and b is
    // character 3. Index 2 therefore lands on the empty line.
    const int start = l.firstChar >= 0 ? l.firstChar : (i == 0 ? 0 : end + 1);
    if (start > index) break;
    spot.line = i;
    end = start;
    for (const TextPiece& piece : l.pieces) end = std::max(end, piece.firstChar + CountCodePoints(piece.text));
  }
  const TextLine& line = layout.lines[spot.line];
  for (const TextPiece& piece : line.pieces) {
    const int count = CountCodePoints(piece.text);
    // Past this piece: remember its right edge and go on, so an index beyond the last piece stays
    // at the end of the line. An index equal to a piece's end is settled in that piece.
    if (index > piece.firstChar + count) {
      spot.x = piece.x + piece.width;
      continue;
    }
    const int inside = std::max(0, index - piece.firstChar);
    if (auto font = FontForRun(params.family, runs[piece.run], params.pixelScale))
      spot.x = piece.x + MeasureFaces(*font, std::string_view(piece.text).substr(0, CodePointPrefix(piece.text, inside)));
    else
      spot.x = piece.x;
    break;
  }
  return spot;
}

}  // namespace eng
