// The language-table builder (tools/texts/build_texts.py): what it writes reads back as
// tables, and faulty text sources fail the build with a message naming the fault.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/records.h"
#include "game/data/table_manager.h"
#include "tests/engine/host/temp_dir.h"

namespace orl {
namespace {

// The status is the value from pclose, so 0 means a normal exit with code 0. It is -1 when the
// command could not be started.
struct ToolRun {
  int status;
  std::string output;
};

// Runs the real script as a child process between two temporary folders: a test writes sources
// into one, calls Build, and reads the tables from the other.
class BuildTextsTest : public ::testing::Test {
 protected:
  void Source(const std::string& name, const std::string& json) {
    // The unnamed stream closes at the end of the statement, so the file is complete before Build
    // starts the script.
    std::ofstream(sources_ / name, std::ios::binary) << json;
  }
  ToolRun Build() {
    // Error output is joined to standard output because the tests look for the fault message in
    // it. The quotes keep a path with spaces in one piece, and the environment variable stops
    // Python from leaving bytecode files in the source tree.
    const std::string command = "PYTHONDONTWRITEBYTECODE=1 python3 '" ORLAINE_SOURCE_DIR
                                "/tools/texts/build_texts.py' --texts-dir '" +
                                sources_.path().string() + "' --resources-out '" + out_.path().string() +
                                "' 2>&1";
    ToolRun run{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    // A line longer than the buffer arrives in several pieces, and appending them restores it.
    // Reading to the end before pclose lets the script finish its output.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    run.status = ::pclose(pipe);
    return run;
  }
  // A table that was not written reads as an empty string, so the checks on its content fail.
  std::string Table(const std::string& name) {
    std::ifstream in(out_.path() / "Table" / (name + ".json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The three languages with the same ids.
  void AllLanguages(const std::string& name, const std::string& en, const std::string& hans,
                    const std::string& hant) {
    Source(name + ".en.json", en);
    Source(name + ".zh-Hans.json", hans);
    Source(name + ".zh-Hant.json", hant);
  }

  eng::test::TempDir sources_;
  eng::test::TempDir out_;
};

TEST_F(BuildTextsTest, MergesSourcesIntoTablesThatReadBack) {
  // The ids are given out of order and spread over two sources, ui and catalogue, so the result
  // shows both merging and ascending order.
  AllLanguages("ui", R"({"10022": "Doll {0}", "10018": "Yes"})", R"({"10022": "娃娃{0}", "10018": "确定"})",
               R"({"10022": "娃娃{0}", "10018": "確定"})");
  AllLanguages("catalogue", R"({"20001": "Say \"hi\"\nnow \\ 🎀"})", R"({"20001": "晴天"})",
               R"({"20001": "晴天"})");
  const ToolRun run = Build();
  ASSERT_EQ(run.status, 0) << run.output;

  const std::string english = Table("language_English");
  EXPECT_EQ(english.substr(0, 2), "[\n");
  EXPECT_EQ(english.back(), ']');  // no line feed after the closing bracket
  TableMap<int, LanguageJsonObject> texts;
  TableManager::ParseTable("Table/language_English", english, texts);
  std::vector<int> ids;
  for (const auto& [id, row] : texts) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{10018, 10022, 20001}));
  // The quote, line feed, backslash and emoji went through two rounds of JSON, the source and the
  // built table. Equality here shows that escapes are neither lost nor doubled.
  EXPECT_EQ(texts.at(20001).text, "Say \"hi\"\nnow \\ 🎀");

  TableMap<int, LanguageJsonObject> traditional;
  TableManager::ParseTable("Table/language_ChineseTraditional", Table("language_ChineseTraditional"), traditional);
  EXPECT_EQ(traditional.at(10018).text, "確定");

  TableMap<int, LanguageInfoJsonObject> languages;
  TableManager::ParseTable("Table/default_language", Table("default_language"), languages);
  // One row for each device language, with ids from 1. The size check is fatal because the lookups
  // below rely on those rows.
  ASSERT_EQ(languages.size(), 43u);
  EXPECT_EQ(languages.at(23).stringID, "Japanese");
  // Japanese has no source of its own among those written above, so its row points at the English
  // table. Row 7, plain Chinese, shares the simplified table with row 41.
  EXPECT_EQ(languages.at(23).jsonName, "language_English");
  EXPECT_EQ(languages.at(7).jsonName, "language_ChineseSimplified");
  EXPECT_EQ(languages.at(41).jsonName, "language_ChineseSimplified");
  EXPECT_EQ(languages.at(42).jsonName, "language_ChineseTraditional");
}

TEST_F(BuildTextsTest, FaultySourcesFailTheBuild) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string message;
  };
  // Valid partners for id 1, so that in the cases with several files the named fault is the reason
  // for the failure and not an absent language.
  const std::string ok_hans = R"({"1": "一"})";
  const std::string ok_hant = R"({"1": "壹"})";
  const std::vector<Case> cases = {
      {"id in two sources",
       {{"a.en.json", R"({"1": "one"})"}, {"b.en.json", R"({"1": "uno"})"}, {"a.zh-Hans.json", ok_hans},
        {"a.zh-Hant.json", ok_hant}},
       "text id 1 (en) is given by both"},
      {"id twice in one source",
       {{"a.en.json", R"({"1": "one", "1": "uno"})"}, {"a.zh-Hans.json", ok_hans}, {"a.zh-Hant.json", ok_hant}},
       "id 1 given twice"},
      {"id missing from a language",
       {{"a.en.json", R"({"1": "one", "2": "two"})"}, {"a.zh-Hans.json", ok_hans}, {"a.zh-Hant.json", ok_hant}},
       "zh-Hans lacks text ids 2"},
      {"placeholders differ",
       {{"a.en.json", R"({"1": "Doll {0}"})"}, {"a.zh-Hans.json", ok_hans}, {"a.zh-Hant.json", ok_hant}},
       "text 1 has different placeholders per language"},
      {"stray brace",
       {{"a.en.json", R"({"1": "one {"})"}, {"a.zh-Hans.json", R"({"1": "一 {"})"}, {"a.zh-Hant.json", ok_hant}},
       "stray brace"},
      {"id that is not a number",
       {{"a.en.json", R"({"x1": "one"})"}, {"a.zh-Hans.json", ok_hans}, {"a.zh-Hant.json", ok_hant}},
       "is not a text id"},
      {"text that is not a string",
       {{"a.en.json", R"({"1": 1})"}, {"a.zh-Hans.json", ok_hans}, {"a.zh-Hant.json", ok_hant}},
       "text 1 is not a string"},
      {"unknown language suffix", {{"a.fr.json", R"({"1": "un"})"}}, "name must end in"},
      {"broken JSON", {{"a.en.json", R"({"1": "one")"}}, "a.en.json"},
  };
  for (const auto& c : cases) {
    // Cases use different file names, so a leftover such as b.en.json from the first case would
    // add its own fault to the next one.
    for (const auto& entry : std::filesystem::directory_iterator(sources_.path())) {
      std::filesystem::remove(entry.path());
    }
    for (const auto& [name, json] : c.files) Source(name, json);
    const ToolRun run = Build();
    // The exit status alone could come from an unrelated failure, so the message must name the
    // expected fault as well.
    EXPECT_NE(run.status, 0) << c.name;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << ": " << run.output;
  }
}

}  // namespace
}  // namespace orl
