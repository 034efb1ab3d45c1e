/*
 * Checks how locale strings and language options turn into SystemLanguage values, how those values
 * turn into names, and how an override hides the detected language. The expected numbers are
 * written out, so a reordered enum fails here. A locale that isn't recognised still gives a
 * language, Unknown, while an option that can't be read gives no value.
 */
#include "engine/host/system_language.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(SystemLanguage, LocalesMapToTheEngineNumbers) {
  // Script outranks region: "zh_HK" gives 41, but "zh-Hans-HK" gives 40. Plain "zh" has a number
  // of its own, 6. Case, encoding and "@" suffixes don't matter, and the old codes "iw" and "in"
  // match "he" and "id".
  const std::pair<const char*, int> cases[] = {
      {"zh_CN.UTF-8", 40}, {"zh_SG", 40},        {"zh-Hans", 40},     {"zh-Hans-HK", 40},
      {"zh_TW.UTF-8", 41}, {"zh_HK", 41},        {"zh_MO", 41},       {"zh-Hant", 41},
      {"zh", 6},           {"ja_JP.UTF-8", 22},  {"ja", 22},          {"en_US.UTF-8", 10},
      {"en_GB@euro", 10},  {"pt_BR", 28},        {"PT-pt", 28},       {"de_DE", 15},
      {"fr_CA", 14},       {"es_MX", 34},        {"ko_KR", 23},       {"ru_RU", 30},
      {"he_IL", 17},       {"iw_IL", 17},        {"id_ID", 20},       {"in_ID", 20},
      {"nb_NO", 26},       {"nn_NO", 26},        {"sr_RS@latin", 31}, {"hr_HR", 31},
      {"af_ZA", 0},        {"ar_EG", 1},         {"eu_ES", 2},        {"be_BY", 3},
      {"bg_BG", 4},        {"ca_ES", 5},         {"cs_CZ", 7},        {"da_DK", 8},
      {"nl_NL", 9},        {"et_EE", 11},        {"fo_FO", 12},       {"fi_FI", 13},
      {"el_GR", 16},       {"hu_HU", 18},        {"is_IS", 19},       {"it_IT", 21},
      {"lv_LV", 24},       {"lt_LT", 25},        {"pl_PL", 27},       {"ro_RO", 29},
      {"sk_SK", 32},       {"sl_SI", 33},        {"sv_SE", 35},       {"th_TH", 36},
      {"tr_TR", 37},       {"uk_UA", 38},        {"vi_VN", 39},       {"C", 42},
      {"C.UTF-8", 42},     {"POSIX", 42},        {"", 42},            {"xx_YY", 42},
      {"_", 42},           {"eo", 42},
  };
  for (const auto& [locale, number] : cases)
    EXPECT_EQ(static_cast<int>(LanguageFromLocale(locale)), number) << locale;
}

TEST(SystemLanguage, AllFortyThreeNamesAreDistinctAndParseBack) {
  EXPECT_EQ(SystemLanguageName(SystemLanguage::Japanese), "Japanese");
  EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
  // Unknown is the last value, 42 of 43, so the loop below covers it too.
  EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), kSystemLanguageCount - 1);
  for (int i = 0; i < kSystemLanguageCount; ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    const std::string name(SystemLanguageName(language));
    EXPECT_EQ(ParseLanguageOption(name), language) << name;
    // Compares with earlier names only, so each pair is checked once. Two values sharing a name
    // could not both parse back.
    for (int j = 0; j < i; ++j) EXPECT_NE(name, SystemLanguageName(static_cast<SystemLanguage>(j)));
  }
}

TEST(SystemLanguage, LangOptionTakesCodesNamesAndNumbers) {
  EXPECT_EQ(ParseLanguageOption("zh_TW"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(ParseLanguageOption("zh_CN"), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(ParseLanguageOption("ja"), SystemLanguage::Japanese);
  EXPECT_EQ(ParseLanguageOption("en"), SystemLanguage::English);
  EXPECT_EQ(ParseLanguageOption("japanese"), SystemLanguage::Japanese);
  EXPECT_EQ(ParseLanguageOption("41"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(ParseLanguageOption("0"), SystemLanguage::Afrikaans);
  EXPECT_EQ(ParseLanguageOption("unknown"), SystemLanguage::Unknown);
  // "43" is one past the last number and "10x" has text after its digits. Both must give no value
  // at all, which differs from the valid answer Unknown.
  for (const char* bad : {"", "43", "-1", "klingon", "x", "10x"})
    EXPECT_FALSE(ParseLanguageOption(bad)) << bad;
}

// The override is shared by the whole process, so the detected language is read before it is set.
TEST(SystemLanguage, OverrideWinsUntilCleared) {
  const SystemLanguage detected = CurrentSystemLanguage();
  SetSystemLanguageOverride(SystemLanguage::Japanese);
  EXPECT_EQ(CurrentSystemLanguage(), SystemLanguage::Japanese);
  SetSystemLanguageOverride(SystemLanguage::ChineseTraditional);
  EXPECT_EQ(CurrentSystemLanguage(), SystemLanguage::ChineseTraditional);
  // Clearing also keeps the override from reaching later tests.
  SetSystemLanguageOverride(std::nullopt);
  EXPECT_EQ(CurrentSystemLanguage(), detected);
}

}  // namespace
}  // namespace eng
