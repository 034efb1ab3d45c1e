// LanguageManager: the language row chosen from the device language, text lookup, {n} formatting.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/data/language_manager.h"
#include "game/data/table_manager.h"

namespace orl {
namespace {

// Replaces the content files with tables made in memory. TearDown also clears the language
// override and resets both singletons, since they would otherwise outlast the test.
class LanguageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CommonData::ResetInstance();
    // Each row names its own table, so the table loaded shows which row was taken.
    std::string languages = "[\n";
    // Builds one row per device language, counted from 1, so row 11 names language_row11. The last
    // row has no comma after it, which keeps the array valid JSON.
    for (int row = 1; row <= eng::kSystemLanguageCount; ++row) {
      languages += "{\"ID\":" + std::to_string(row) + ",\"jsonName\":\"language_row" + std::to_string(row) + "\"}";
      languages += row < eng::kSystemLanguageCount ? ",\n" : "\n";
    }
    files_["Table/default_language"] = languages + "]";
    // The lambda looks into files_ at the time of the call, so a test can replace a table later
    // and load it again without setting a new source.
    TableManager::Instance().SetTextSource([this](std::string_view path) -> std::optional<std::string> {
      if (auto it = files_.find(std::string(path)); it != files_.end()) return it->second;
      // 18 is the length of "Table/language_row", so the made-up language tables match whatever
      // their row number.
      if (path.substr(0, 18) == "Table/language_row") {
        // Dropping the six characters of "Table/" makes text 1 the table's own name, such as
        // language_row11, which tells a test which table is loaded.
        return "[\n{\"ID\":1,\"text\":\"" + std::string(path.substr(6)) + "\"},\n{\"ID\":10022,\"text\":\"Doll {0}\"},\n"
               "{\"ID\":10053,\"text\":\"Watch {0} ({1}/{2})\"}\n]";
      }
      return std::nullopt;
    });
    TableManager::Instance().LoadTable("Table/default_language", CommonData::Instance().LanguageTable);
  }
  void TearDown() override {
    eng::SetSystemLanguageOverride(std::nullopt);
    CommonData::ResetInstance();
    TableManager::ResetInstance();
  }

  std::map<std::string, std::string> files_;
};

TEST_F(LanguageManagerTest, TheRowIsTheDeviceLanguageNumberPlusOne) {
  const std::vector<std::pair<SystemLanguage, std::string>> cases = {
      {SystemLanguage::Afrikaans, "language_row1"},
      {SystemLanguage::Chinese, "language_row7"},
      {SystemLanguage::English, "language_row11"},
      {SystemLanguage::Japanese, "language_row23"},
      {SystemLanguage::ChineseSimplified, "language_row41"},
      {SystemLanguage::ChineseTraditional, "language_row42"},
      {SystemLanguage::Unknown, "language_row43"},
  };
  for (const auto& [language, table] : cases) {
    // Init without an argument takes the device language, which the override fixes here; the other
    // tests pass the language directly.
    eng::SetSystemLanguageOverride(language);
    LanguageManager::Init();  // again and again: each load replaces the texts
    EXPECT_EQ(Lang(1), table) << eng::SystemLanguageName(language);
    EXPECT_EQ(CommonData::Instance().LanguageData.Source(), "Table/" + table);
  }
}

TEST_F(LanguageManagerTest, MissingRowOrTableIsAContentErrorThatKeepsTheTexts) {
  LanguageManager::Init(SystemLanguage::English);
  try {
    // The device languages are numbered 0 to 42, so 43 lies just past the end and asks for row 44,
    // which the table does not have.
    LanguageManager::Init(static_cast<SystemLanguage>(43));
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table/default_language: no row with ID 44");
  }
  // The only row now names a table that the text source does not serve, so the row lookup succeeds
  // and the failure moves to loading the table.
  files_["Table/default_language"] = "[\n{\"ID\":23,\"jsonName\":\"language_Japanese\"}\n]";
  CommonData::Instance().LanguageTable.clear();
  TableManager::Instance().LoadTable("Table/default_language", CommonData::Instance().LanguageTable);
  try {
    LanguageManager::Init(SystemLanguage::Japanese);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table/language_Japanese: resource not found");
  }
  // English was loaded before the two failures and is still in place, so a failed Init leaves the
  // earlier texts readable.
  EXPECT_EQ(Lang(1), "language_row11");
}

TEST_F(LanguageManagerTest, LookupAndFormatting) {
  LanguageManager::Init(SystemLanguage::English);
  EXPECT_EQ(Lang(10022, 7), "Doll 7");
  EXPECT_EQ(Lang(10022, "Mia"), "Doll Mia");
  EXPECT_EQ(Lang(10053, 3, 1, 3), "Watch 3 (1/3)");
  EXPECT_EQ(Lang(10022), "Doll {0}");  // without arguments the text is as written
  try {
    (void)Lang(10099);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table/language_row11: no row with ID 10099");
  }
  // Two values fill {0} and {1}; {2} is left without one, and the error names both the placeholder
  // and the number of values given.
  try {
    (void)Lang(10053, 3, 1);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table/language_row11: text 10053: placeholder {2} has no value (2 given)");
  }
}

TEST(LanguageText, NoTextsLoadedIsAContentError) {
  // Without the reset, texts loaded by an earlier test in the same process could satisfy the
  // lookup.
  CommonData::ResetInstance();
  EXPECT_THROW((void)Lang(10012), ContentError);
  CommonData::ResetInstance();
}

TEST(FormatText, Placeholders) {
  const std::vector<std::string> args = {"a", "bb", "c"};
  // Doubled braces stand for single ones: "{{0}} is {0}" gives a literal {0}, then the first
  // argument. An argument may be used twice or in another order.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"plain", "plain"},
      {"{0}", "a"},
      {"{2}{1}{0}", "cbba"},
      {"{0} and {0}", "a and a"},
      {"{{0}} is {0}", "{0} is a"},
      {"x}}y{{", "x}y{"},
      {"娃娃{0}", "娃娃a"},
  };
  for (const auto& [pattern, expected] : cases) {
    EXPECT_EQ(FormatText(pattern, args), expected) << pattern;
  }
  // Three arguments allow indices 0 to 2, so {3} is refused. The others are unclosed, unopened or
  // empty placeholders, or hold something other than plain digits, down to a single space.
  for (const std::string bad : {"{3}", "{", "}", "{x}", "{-1}", "{}", "{0", "a}b", "{ 0}"}) {
    EXPECT_THROW(FormatText(bad, args), std::invalid_argument) << bad;
  }
}

TEST(FormatText, ArgumentsInTheirTextForm) {
  // The float must be formatted as a float: widened to double first, 0.1f would show as
  // 0.10000000149011612.
  EXPECT_EQ(TextArgument(0.1f), "0.1");
  EXPECT_EQ(TextArgument(2.5), "2.5");
  EXPECT_EQ(TextArgument(-42LL), "-42");
  // The largest unsigned 64-bit value does not fit a signed one, so a conversion through a signed
  // type would show here as -1.
  EXPECT_EQ(TextArgument(18446744073709551615ULL), "18446744073709551615");
}

}  // namespace
}  // namespace orl
