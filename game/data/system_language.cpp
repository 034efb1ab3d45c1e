/*
 * Turns a language number into its name and a locale string into a language number, using two
 * constant tables. SystemLanguageName indexes the name table directly. SystemLanguageFromLocale
 * cuts the string into lower-case subtags, settles Chinese from its script or region, and searches
 * the code table with the first subtag for other languages.
 */
#include "game/data/system_language.h"

#include <array>
#include <string>

namespace orl {
namespace {

// Indexed by the enumeration's value, so the order must follow SystemLanguage: "Japanese" sits at
// index 22, its number. Inserting a name mid-list would shift each later one.
constexpr std::array<std::string_view, kSystemLanguageCount> kNames = {
    "Afrikaans", "Arabic",     "Basque",    "Belarusian", "Bulgarian",     "Catalan",
    "Chinese",   "Czech",      "Danish",    "Dutch",      "English",       "Estonian",
    "Faroese",   "Finnish",    "French",    "German",     "Greek",         "Hebrew",
    "Hungarian", "Icelandic",  "Indonesian", "Italian",   "Japanese",      "Korean",
    "Latvian",   "Lithuanian", "Norwegian", "Polish",     "Portuguese",    "Romanian",
    "Russian",   "SerboCroatian", "Slovak", "Slovenian",  "Spanish",       "Swedish",
    "Thai",      "Turkish",    "Ukrainian", "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

struct CodeLanguage {
  std::string_view code;  // ISO 639-1, and the older codes some systems still report
  SystemLanguage language;
};

// Codes must be lower case because they are compared with lowered subtags. "zh" is absent since
// the lookup function handles it before searching here.
constexpr CodeLanguage kCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},     {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
};

bool IsSeparator(char c) { return c == '-' || c == '_' || c == '.' || c == '@'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  const auto n = static_cast<int32_t>(language);
  // An enum class can carry any int32_t through a cast, so the range is checked before indexing.
  if (n < 0 || n >= kSystemLanguageCount) return {};
  return kNames[static_cast<std::size_t>(n)];
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // Split into lower-case subtags: "zh_Hant_TW.UTF-8" -> zh, hant, tw, utf, 8.
  std::array<std::string, 4> tags;
  std::size_t count = 0;
  std::string current;
  // Runs one step past the end so the last subtag, which no separator follows, is stored too: "en"
  // is stored at i = 2. Subtags after the fourth are dropped.
  for (std::size_t i = 0; i <= locale.size() && count < tags.size(); ++i) {
    if (i == locale.size() || IsSeparator(locale[i])) {
      // Empty subtags are skipped, so "zh__TW" still gives zh and tw. The break at the dot ends
      // "zh_Hant_TW.UTF-8" after three subtags.
      if (!current.empty()) tags[count++] = std::move(current);
      current.clear();
      // The encoding and modifier say nothing about the language.
      if (i < locale.size() && (locale[i] == '.' || locale[i] == '@')) break;
    } else {
      current += Lower(locale[i]);
    }
  }
  if (count == 0) return SystemLanguage::Unknown;
  const std::string& language = tags[0];
  if (language == "zh") {
    // The first recognised subtag wins, so "zh-Hans-HK" is simplified although hk alone means
    // traditional.
    for (std::size_t i = 1; i < count; ++i) {
      const std::string& tag = tags[i];
      if (tag == "hans" || tag == "cn" || tag == "sg" || tag == "my") return SystemLanguage::ChineseSimplified;
      if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
  }
  for (const CodeLanguage& entry : kCodes) {
    if (entry.code == language) return entry.language;
  }
  // "C" and "POSIX" end up here, as no code matches them.
  return SystemLanguage::Unknown;
}

}  // namespace orl
