/*
 * Checks the frame of a table text, then walks its lines and hands each record to a callback.
 * ForEachTableRecord verifies the first and last lines before it visits anything, so a broken
 * frame yields no records. Each line between goes through ParseObject, which limits its length,
 * lets LeadingObject cut out the object and parses that piece. A bad record line stops the walk
 * after earlier records were already visited.
 */
#include "game/data/table_lines.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/base/content_error.h"

namespace orl {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsJsonSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsJsonSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view TrimFirstLine(std::string_view s) {
  // The mark is not JSON white space, so Trim would leave it and the comparison with "[" would
  // fail.
  if (s.substr(0, kByteOrderMark.size()) == kByteOrderMark) s.remove_prefix(kByteOrderMark.size());
  return Trim(s);
}

// The JSON object that starts the line (after white space), without what follows it.
// Brackets are balanced outside strings; the JSON parser checks the rest.
std::string_view LeadingObject(std::string_view source, int line_number, std::string_view line) {
  std::size_t begin = 0;
  while (begin < line.size() && IsJsonSpace(line[begin])) ++begin;
  if (begin == line.size()) throw ContentError(source, line_number, "empty line where a record belongs");
  if (line[begin] != '{') throw ContentError(source, line_number, "expected a JSON object");
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = begin; i < line.size(); ++i) {
    const char c = line[i];
    if (in_string) {
      if (c == '\\') {
        // Skips the escaped character, so \" does not end the string.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        in_string = true;
        break;
      case '{':
      case '[':
        // The outer object counts as level 1, so 32 levels pass and the 33rd opening bracket
        // throws, before the parser sees the text.
        if (++depth > kMaxTableNesting) {
          throw ContentError(source, line_number, "JSON nested more than " +
                                                      std::to_string(kMaxTableNesting) + " levels deep");
        }
        break;
      case '}':
      case ']':
        // In {"a": "}"}, the brace inside the string is passed over and the cut falls after the
        // second one, leaving out the comma.
        if (--depth == 0) return line.substr(begin, i + 1 - begin);
        break;
      default:
        break;
    }
  }
  throw ContentError(source, line_number, "the JSON object does not end on its line");
}

nlohmann::json ParseObject(std::string_view source, int line_number, std::string_view line) {
  if (line.size() > kMaxTableLineBytes) {
    throw ContentError(source, line_number,
                       "line longer than " + std::to_string(kMaxTableLineBytes) + " bytes");
  }
  const std::string_view text = LeadingObject(source, line_number, line);
  try {
    // The parser rejects trailing text, so it gets the cut piece; the raw line with its comma
    // would fail.
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(source, line_number, std::string("invalid JSON: ") + e.what());
  }
}

}  // namespace

void ForEachTableRecord(std::string_view source, std::string_view text,
                        const std::function<void(int line, const nlohmann::json& object)>& visit) {
  const std::size_t first_break = text.find('\n');
  if (first_break == std::string_view::npos) {
    // A table on one line can only be the empty "[]".
    if (TrimFirstLine(text) == "[]") return;
    throw ContentError(source, 1, "not a table: expected \"[\" on the first line");
  }
  if (TrimFirstLine(text.substr(0, first_break)) != "[") {
    throw ContentError(source, 1, "not a table: expected \"[\" on the first line");
  }

  const std::size_t last_break = text.rfind('\n');
  int last_line = 1;
  for (char c : text) last_line += c == '\n' ? 1 : 0;
  const std::string_view tail = Trim(text.substr(last_break + 1));
  if (tail != "]") {
    // Start of the line that the last break ends. In "[\n]\n" the breaks are at 1 and 3, so before
    // is 2 and that line is "]", which selects the more precise message below.
    const std::size_t before = last_break == first_break ? 0 : text.rfind('\n', last_break - 1) + 1;
    if (tail.empty() && last_break > first_break &&
        Trim(text.substr(before, last_break - before)) == "]") {
      throw ContentError(source, last_line, "a line feed follows the closing \"]\"");
    }
    throw ContentError(source, last_line, "expected \"]\" on the last line");
  }

  // Record lines: everything between the first and the last line break.
  int line_number = 1;
  std::size_t start = first_break + 1;
  // An empty table "[\n]" has a single break and so no record lines.
  while (start <= last_break && last_break != first_break) {
    const std::size_t end = text.find('\n', start);
    ++line_number;
    const std::string_view line = text.substr(start, end - start);
    const nlohmann::json object = ParseObject(source, line_number, line);
    // A callback that reads a field as the wrong type gets its JSON exception rethrown with the
    // source and line.
    try {
      visit(line_number, object);
    } catch (const nlohmann::json::exception& e) {
      throw ContentError(source, line_number, e.what());
    }
    if (end == last_break) break;
    start = end + 1;
  }
}

}  // namespace orl
