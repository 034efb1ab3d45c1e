// The JSON-lines layout of table resources: which lines are records, and what is refused.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/base/content_error.h"
#include "game/data/table_lines.h"

namespace orl {
namespace {

// Line numbers and IDs of the records the reader hands out.
std::vector<std::pair<int, int>> Records(const std::string& text) {
  std::vector<std::pair<int, int>> out;
  ForEachTableRecord("Table/t", text, [&](int line, const nlohmann::json& object) {
    // A record without an ID shows up as -1 instead of throwing out of the callback.
    out.emplace_back(line, object.value("ID", -1));
  });
  return out;
}

struct LayoutCase {
  const char* name;
  std::string text;
  std::vector<std::pair<int, int>> records;
};

// A record ends where its object closes, and the rest of the line is not parsed. That is why a
// trailing comma, or even "garbage ] }", does no harm.
TEST(TableLines, RecordLinesAreTheLinesBetweenTheBrackets) {
  const std::vector<LayoutCase> cases = {
      {"only the two bracket lines", "[\n]", {}},
      {"bracket lines with carriage returns", "[\r\n]", {}},
      {"one-line empty array", "[]", {}},
      {"trailing comma ignored", "[\n{\"ID\":3,\"param1\":\"5\"},\n]", {{2, 3}}},
      {"last record without comma", "[\n{\"ID\":1},\n{\"ID\":2}\n]", {{2, 1}, {3, 2}}},
      {"carriage returns are white space", "[\r\n{\"ID\":1},\r\n{\"ID\":2}\r\n]", {{2, 1}, {3, 2}}},
      {"byte order mark before the bracket", "\xEF\xBB\xBF[\n{\"ID\":7}\n]", {{2, 7}}},
      {"anything after the object is ignored", "[\n  {\"ID\":1} , garbage ] }\n]", {{2, 1}}},
      {"brackets inside strings do not end the object",
       "[\n{\"text\":\"a } b ] { \\\" }\",\"ID\":4},\n]", {{2, 4}}},
      {"a closing bracket line may carry spaces", "[\n{\"ID\":1}\n ]  ", {{2, 1}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Records(c.text), c.records) << c.name;
  }
}

TEST(TableLines, BracesInStringsKeepTheTextIntact) {
  std::string text;
  // Counting braces without regard to strings would go wrong here: the record opens at depth 1,
  // "{0}" goes to 2 and back, and the next brace would close the record in the middle of its text.
  // The escaped quotes must not end the string either.
  ForEachTableRecord("Table/t", "[\n{\"text\":\"{0} } \\\"x\\\" {\"},\n]",
                     [&](int, const nlohmann::json& o) { text = o.at("text").get<std::string>(); });
  EXPECT_EQ(text, "{0} } \"x\" {");
}

struct ErrorCase {
  const char* name;
  std::string text;
  // The line the error must name, counted from 1. A table of three lines with a final line feed
  // has an empty fourth line, so that case expects 4.
  int line;
  std::string problem;  // part of the message
};

TEST(TableLines, MalformedTablesNameTheLineAndTheProblem) {
  // The two limits are tested with JSON that is otherwise valid. The deep record has 100 arrays
  // inside its object, 101 levels in all, and the long line exceeds kMaxTableLineBytes by the 8
  // bytes around its text.
  const std::vector<ErrorCase> cases = {
      {"empty text", "", 1, "expected \"[\""},
      {"no opening bracket", "{\"ID\":1}\n]", 1, "expected \"[\""},
      {"final line feed after the closing bracket", "[\n{\"ID\":1}\n]\n", 4, "line feed follows"},
      {"final line feed in an empty table", "[\n]\n", 3, "line feed follows"},
      {"truncated table without closing line", "[\n{\"ID\":1},\n{\"ID\":2}", 3, "expected \"]\""},
      {"blank record line", "[\n{\"ID\":1},\n\n]", 3, "empty line"},
      {"array instead of object", "[\n[1,2]\n]", 2, "expected a JSON object"},
      {"number instead of object", "[\n5,\n]", 2, "expected a JSON object"},
      {"object split over two lines", "[\n{\"ID\":1,\n\"x\":2}\n]", 2, "does not end on its line"},
      {"unterminated string", "[\n{\"ID\":\"abc}\n]", 2, "does not end on its line"},
      {"syntax error", "[\n{\"ID\":}\n]", 2, "invalid JSON"},
      {"mismatched brackets", "[\n{\"a\":[1}]\n]", 2, "invalid JSON"},
      {"invalid UTF-8 in a string", "[\n{\"text\":\"\xff\xfe\"}\n]", 2, "invalid JSON"},
      {"lone surrogate escape", "[\n{\"text\":\"\\ud800\"}\n]", 2, "invalid JSON"},
      {"control character in a string", std::string("[\n{\"text\":\"a\x01\"}\n]"), 2, "invalid JSON"},
      {"number overflowing a double", "[\n{\"x\":1e99999}\n]", 2, "invalid JSON"},
      {"deep nesting", "[\n{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}\n]", 2,
       "nested more than"},
      {"over-long line", "[\n{\"a\":\"" + std::string(kMaxTableLineBytes, 'x') + "\"}\n]", 2,
       "line longer than"},
      {"error on a later line", "[\n{\"ID\":1},\n{\"ID\":2},\n{oops},\n]", 4, "invalid JSON"},
  };
  for (const auto& c : cases) {
    try {
      // The records are dropped, since what counts is the error thrown on the way.
      Records(c.text);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.Source(), "Table/t") << c.name;
      EXPECT_EQ(e.Line(), c.line) << c.name << ": " << e.what();
      EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << c.name << ": " << e.what();
      const std::string prefix = "Table/t line " + std::to_string(c.line) + ": ";
      // Searching backwards from position 0 can match only at the very start, so the message has
      // to begin with the table and line.
      EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << c.name << ": " << e.what();
    }
  }
}

TEST(TableLines, RecordsBeforeAFaultyLineAreVisitedThenTheErrorStops) {
  std::vector<int> visited;
  EXPECT_THROW(ForEachTableRecord("Table/t", "[\n{\"ID\":1},\nnope\n{\"ID\":3}\n]",
                                  [&](int line, const nlohmann::json&) { visited.push_back(line); }),
               ContentError);
  EXPECT_EQ(visited, std::vector<int>{2});
}

}  // namespace
}  // namespace orl
