/*
 * Turns marked-up text into runs of uniform style and offers helpers for stepping through UTF-8.
 * ParseRichText first has Tokenize cut the source into text and tag tokens, then has MatchTags
 * mark the tags that form pairs, and finally walks the tokens with a stack of styles. Tokens hold
 * byte ranges of the source, so a tag that found no partner can be copied out unchanged.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <optional>

namespace eng {

namespace {

enum class TagKind { Bold, Italic, Color, Size };

struct Token {
  size_t begin = 0, end = 0;  // byte range in the source
  bool isTag = false;
  bool closing = false;
  TagKind kind = TagKind::Bold;
  Color color;
  float size = 0;
  bool matched = false;
};

std::string_view Unquote(std::string_view v) {
  // The length check keeps a lone quote character from serving as both the opening and the closing
  // one.
  if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
    return v.substr(1, v.size() - 2);
  return v;
}

// Parses the tag body between '<' and '>'; nothing for anything unknown.
std::optional<Token> ParseTag(std::string_view body) {
  Token t;
  t.isTag = true;
  if (!body.empty() && body.front() == '/') {
    t.closing = true;
    body.remove_prefix(1);
    if (body == "b") t.kind = TagKind::Bold;
    else if (body == "i") t.kind = TagKind::Italic;
    else if (body == "color") t.kind = TagKind::Color;
    else if (body == "size") t.kind = TagKind::Size;
    else return std::nullopt;
    return t;
  }
  if (body == "b") { t.kind = TagKind::Bold; return t; }
  if (body == "i") { t.kind = TagKind::Italic; return t; }
  const auto eq = body.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view name = body.substr(0, eq);
  const std::string_view value = Unquote(body.substr(eq + 1));
  if (name == "color") {
    auto c = Color::FromHtml(value);
    if (!c) return std::nullopt;
    t.kind = TagKind::Color;
    t.color = *c;
    return t;
  }
  if (name == "size") {
    float v = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // The whole value must be a number, so "12px" is refused. Writing !(v > 0) rather than v <= 0
    // also refuses NaN.
    if (ec != std::errc() || ptr != value.data() + value.size() || !(v > 0) || v > 1000) return std::nullopt;
    t.kind = TagKind::Size;
    t.size = v;
    return t;
  }
  return std::nullopt;
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  size_t textStart = 0;
  size_t i = 0;
  auto flushText = [&](size_t upTo) {
    if (upTo <= textStart) return;
    Token t;
    t.begin = textStart;
    t.end = upTo;
    tokens.push_back(t);
  };
  while (i < text.size()) {
    if (text[i] != '<') { ++i; continue; }
    const size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) break;
    const size_t nextOpen = text.find('<', i + 1);
    // If there is no further '<', nextOpen is npos, the largest value, and the test fails as it
    // should.
    if (nextOpen < close) { i = nextOpen; continue; }  // "<<b>": the first '<' is text
    // A refused tag leaves textStart alone, so it stays within the surrounding text: "a<x>b"
    // becomes a single text token.
    if (auto tag = ParseTag(text.substr(i + 1, close - i - 1))) {
      flushText(i);
      tag->begin = i;
      tag->end = close + 1;
      tokens.push_back(*tag);
      textStart = close + 1;
    }
    i = close + 1;
  }
  flushText(text.size());
  return tokens;
}

// Pairs opening and closing tags (innermost first); what stays unpaired is text.
void MatchTags(std::vector<Token>& tokens) {
  std::vector<size_t> open;
  for (size_t k = 0; k < tokens.size(); ++k) {
    Token& t = tokens[k];
    if (!t.isTag) continue;
    if (!t.closing) { open.push_back(k); continue; }
    // Just the innermost open tag can be closed, so matched pairs never cross. In "<b><i>x</b>"
    // the closing tag meets the open <i>, nothing pairs, and the string stays as written.
    if (!open.empty() && tokens[open.back()].kind == t.kind) {
      tokens[open.back()].matched = true;
      t.matched = true;
      open.pop_back();
    }
  }
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, bool rich, bool bold, bool italic, float size) {
  std::vector<TextRun> runs;
  TextRun base;
  base.bold = bold;
  base.italic = italic;
  base.size = size;
  if (!rich) {
    base.text = std::string(text);
    if (!base.text.empty()) runs.push_back(std::move(base));
    return runs;
  }
  std::vector<Token> tokens = Tokenize(text);
  MatchTags(tokens);
  std::vector<TextRun> styles{base};  // style stack; back() is current
  auto append = [&](std::string_view piece) {
    if (piece.empty()) return;
    const TextRun& s = styles.back();
    // Neighbouring pieces of equal style are merged: "<b>a</b><b>c</b>" gives one run, "ac". Empty
    // pieces are dropped, so text without visible content yields no runs.
    if (!runs.empty() && runs.back().color == s.color && runs.back().bold == s.bold &&
        runs.back().italic == s.italic && runs.back().size == s.size) {
      runs.back().text += piece;
      return;
    }
    TextRun r = s;
    r.text = std::string(piece);
    runs.push_back(std::move(r));
  };
  for (const Token& t : tokens) {
    if (!t.isTag || !t.matched) { append(text.substr(t.begin, t.end - t.begin)); continue; }
    // Cannot remove the base style, since each matched closing tag follows its own matched opening
    // tag, which pushed an entry.
    if (t.closing) { styles.pop_back(); continue; }
    // Starts from a copy of the enclosing style, so a colour inside bold text stays bold.
    TextRun s = styles.back();
    switch (t.kind) {
      case TagKind::Bold: s.bold = true; break;
      case TagKind::Italic: s.italic = true; break;
      case TagKind::Color: s.color = t.color; break;
      case TagKind::Size: s.size = t.size; break;
    }
    styles.push_back(std::move(s));
  }
  return runs;
}

// Counts the bytes that are not continuation bytes (binary 10xxxxxx), so a two-byte letter counts
// once.
int CountCodePoints(std::string_view utf8) {
  int n = 0;
  for (unsigned char ch : utf8)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

uint32_t DecodeCodePoint(std::string_view s, size_t i, size_t& len) {
  const auto c = static_cast<unsigned char>(s[i]);
  len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  // A sequence cut off by the end of the text yields its first byte alone, which keeps the reads
  // in range and lets the caller advance. `i` itself must be a valid index.
  if (i + len > s.size()) {
    len = 1;
    return c;
  }
  if (len == 1) return c;
  // Keeps the payload bits of the lead byte, then adds six from each following byte: E2 82 AC
  // gives 2, then 0x82, then 0x20AC.
  uint32_t cp = c & (0xFF >> (len + 1));
  for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

size_t CodePointPrefix(std::string_view utf8, int count) {
  if (count <= 0) return 0;
  int seen = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      // Stops at the start of the next code point, so no character is split: a prefix of 2 in
      // "aéb" is 3 bytes.
      if (seen == count) return i;
      ++seen;
    }
  }
  return utf8.size();
}

}  // namespace eng
