// The language tables as built into the game's content: every language row, every text
// id the game shows, in every language with texts of its own.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "game/data/common_data.h"
#include "game/data/language_manager.h"
#include "game/data/table_manager.h"

namespace orl {
namespace {

// Text ids the game looks up, with the number of values each is formatted with.
struct UsedText {
  int id;
  // Also one more than the highest placeholder index: 3 means that {0}, {1} and {2} must occur in
  // the text.
  int values;
};
// A new lookup in the game needs its id and value count here, or the shipped tables go unchecked
// for it.
const std::vector<UsedText> kUsedTexts = {
    {10012, 0}, {10014, 0}, {10015, 0}, {10018, 0}, {10019, 0}, {10022, 1}, {10023, 0},
    {10024, 0}, {10033, 0}, {10034, 0}, {10035, 0}, {10047, 0}, {10052, 0}, {10053, 3},
    {10054, 0}, {10060, 0}, {10061, 0}, {10066, 0}, {10067, 0}, {10080, 0}, {10081, 0},
    {10082, 2}, {10085, 0}, {10086, 0}, {10087, 0}, {10089, 0}, {10090, 0},
    {30001, 0},  // the window title
};

class ShippedLanguageTables : public ::testing::Test {
 protected:
  // Loads only the list of languages. The texts come from LanguageManager::Init, which finds its
  // row in that list.
  void SetUp() override {
    eng::Resources::SetContentRoot(ORLAINE_CONTENT_DIR);
    TableManager::ResetInstance();
    CommonData::ResetInstance();
    TableManager::Instance().LoadTable("Table/default_language", CommonData::Instance().LanguageTable);
  }
  void TearDown() override {
    CommonData::ResetInstance();
    TableManager::ResetInstance();
    eng::Resources::SetContentRoot({});
  }
};

TEST_F(ShippedLanguageTables, EveryDeviceLanguageHasItsRow) {
  const auto& rows = CommonData::Instance().LanguageTable;
  // Fatal, so the row lookups below run on a table of the expected size.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(eng::kSystemLanguageCount));
  for (int number = 0; number < eng::kSystemLanguageCount; ++number) {
    const auto language = static_cast<SystemLanguage>(number);
    // English is the fallback for a device language without texts of its own; three of the
    // language numbers depart from it.
    std::string expected = "language_English";
    if (language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified) {
      expected = "language_ChineseSimplified";
    } else if (language == SystemLanguage::ChineseTraditional) {
      expected = "language_ChineseTraditional";
    }
    // Table ids start at 1 and the language numbers at 0, hence the plus one.
    EXPECT_EQ(rows.at(number + 1).jsonName, expected) << eng::SystemLanguageName(language);
  }
}

TEST_F(ShippedLanguageTables, EveryUsedTextExistsInEveryLanguage) {
  // Japanese stands for the languages that fall back to the English table; the other three load
  // tables of their own.
  for (auto language : {SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional,
                        SystemLanguage::English, SystemLanguage::Japanese}) {
    LanguageManager::Init(language);
    for (const UsedText& used : kUsedTexts) {
      SCOPED_TRACE(std::string(eng::SystemLanguageName(language)) + " text " + std::to_string(used.id));
      // Looked up without arguments, a text keeps its placeholders as written, which is what the
      // search below needs.
      const std::string text = Lang(used.id);
      EXPECT_FALSE(text.empty());
      // Each placeholder the code fills is in the text, and none beyond.
      for (int n = 0; n < 3; ++n) {
        // For a text with one value, {0} must be found and {1} and {2} must not. An extra
        // placeholder would make the formatted lookup throw, and a lacking one would drop a value
        // from the screen.
        const bool has = text.find("{" + std::to_string(n) + "}") != std::string::npos;
        EXPECT_EQ(has, n < used.values) << text;
      }
    }
    EXPECT_NE(Lang(10022, 12).find("12"), std::string::npos);
    // The value 2 is passed only for {1}, between two fives, so finding it points to the middle
    // placeholder.
    EXPECT_NE(Lang(10053, 5, 2, 5).find("2"), std::string::npos);
  }
}

TEST_F(ShippedLanguageTables, LanguagesShowTheirOwnTexts) {
  LanguageManager::Init(SystemLanguage::ChineseSimplified);
  // Copied into a string of its own, because the next Init replaces the loaded texts.
  const std::string simplified = Lang(10089);
  LanguageManager::Init(SystemLanguage::ChineseTraditional);
  const std::string traditional = Lang(10089);
  LanguageManager::Init(SystemLanguage::English);
  const std::string english = Lang(10089);
  EXPECT_NE(simplified, traditional);
  EXPECT_NE(simplified, english);
  EXPECT_NE(traditional, english);
  // Plain Chinese has a row of its own but must lead to the same texts as simplified Chinese.
  LanguageManager::Init(SystemLanguage::Chinese);
  EXPECT_EQ(Lang(10089), simplified);
}

}  // namespace
}  // namespace orl
