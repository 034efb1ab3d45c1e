/*
 * Turns locale strings, option text and the user's SDL locale into one SystemLanguage value. A
 * locale is cut into lower-case subtags; the first is looked up in a code table, and for Chinese
 * the later ones pick the variant. CurrentSystemLanguage prefers the override and otherwise
 * detects the language once and keeps it. Override and detected value are globals that are read
 * and written under one mutex.
 */
#include "engine/host/system_language.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace eng {
namespace {

// Indexed by the enum's value, so the order must match SystemLanguage exactly, with Unknown last
// because SystemLanguageName falls back to the final entry.
constexpr std::array<std::string_view, kSystemLanguageCount> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech",
    "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek",
    "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian",
    "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian",
    "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Unknown"};

struct Code {
  std::string_view iso;
  SystemLanguage language;
};
// ISO 639-1 codes (and the old or 639-2 spellings systems still report).
constexpr Code kCodes[] = {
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
    {"ro", SystemLanguage::Romanian},   {"mo", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"zh", SystemLanguage::Chinese},
    {"zho", SystemLanguage::Chinese},   {"chi", SystemLanguage::Chinese},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values, which a plain char can have for a non-ASCII
  // byte, hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Splits "zh_TW.UTF-8@euro" / "zh-Hant-HK" into lower-case subtags: {"zh", "tw"} / {"zh", "hant", "hk"}.
std::vector<std::string> Subtags(std::string_view locale) {
  // Drops the encoding and the modifier. With neither present, cut is npos and substr keeps the
  // whole text.
  const size_t cut = locale.find_first_of(".@");
  locale = locale.substr(0, cut);
  std::vector<std::string> tags;
  size_t start = 0;
  while (start <= locale.size()) {
    // Clamping npos to the size makes the last subtag end with the text; start then becomes size +
    // 1 and the loop stops.
    const size_t end = std::min(locale.find_first_of("_-", start), locale.size());
    // Empty pieces are dropped, so "zh__TW" still gives {"zh", "tw"} and an empty locale gives no
    // tags at all.
    if (end > start) tags.push_back(Lower(locale.substr(start, end - start)));
    start = end + 1;
  }
  return tags;
}

// Starts after the language subtag, and the first script or region it recognises decides:
// "zh-Hant-CN" is Traditional because "hant" comes before "cn".
SystemLanguage ChineseVariant(const std::vector<std::string>& tags) {
  for (size_t i = 1; i < tags.size(); ++i) {
    const std::string& t = tags[i];
    if (t == "hans" || t == "cn" || t == "sg" || t == "chs") return SystemLanguage::ChineseSimplified;
    if (t == "hant" || t == "tw" || t == "hk" || t == "mo" || t == "cht")
      return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::Chinese;
}

std::optional<SystemLanguage> DetectedLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return std::nullopt;
  std::optional<SystemLanguage> found;
  // SDL ends the list with an entry whose language is null, so an empty list is caught here and
  // gives none.
  if (locales[0].language) {
    std::string code = locales[0].language;
    if (locales[0].country) code += std::string("_") + locales[0].country;
    found = LanguageFromLocale(code);
  }
  // The strings belong to this one allocation, so it is freed only after the code has been copied
  // out and parsed.
  SDL_free(locales);
  return found;
}

std::mutex gMutex;
std::optional<SystemLanguage> gOverride;
std::optional<SystemLanguage> gDetected;

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  // The range check covers integers cast to the enum: 43 or -1 gives "Unknown" instead of an index
  // outside the table.
  const int n = static_cast<int>(language);
  return n >= 0 && n < kSystemLanguageCount ? kNames[static_cast<size_t>(n)] : kNames.back();
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
  const std::vector<std::string> tags = Subtags(locale);
  if (tags.empty()) return SystemLanguage::Unknown;
  for (const Code& c : kCodes) {
    if (tags[0] != c.iso) continue;
    return c.language == SystemLanguage::Chinese ? ChineseVariant(tags) : c.language;
  }
  return SystemLanguage::Unknown;
}

// Tries a number, then a language name, then a locale code. Text that is wholly a number is
// settled by its range alone: "10" gives English, and "43" gives none without being tried as a
// name.
std::optional<SystemLanguage> ParseLanguageOption(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int number = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec == std::errc() && end == text.data() + text.size())
    return number >= 0 && number < kSystemLanguageCount ? std::optional(static_cast<SystemLanguage>(number))
                                                        : std::nullopt;
  const std::string lower = Lower(text);
  for (int i = 0; i < kSystemLanguageCount; ++i)
    if (Lower(kNames[static_cast<size_t>(i)]) == lower) return static_cast<SystemLanguage>(i);
  const SystemLanguage fromLocale = LanguageFromLocale(text);
  // Here Unknown means that the code was not recognised, so the option is refused. The name
  // "unknown" has already matched in the loop above and does return Unknown.
  if (fromLocale != SystemLanguage::Unknown) return fromLocale;
  return std::nullopt;
}

SystemLanguage CurrentSystemLanguage() {
  std::lock_guard lock(gMutex);
  if (gOverride) return *gOverride;
  // Unknown is stored too, so a detection that found nothing is not repeated.
  if (!gDetected) gDetected = DetectedLanguage().value_or(SystemLanguage::Unknown);
  return *gDetected;
}

void SetSystemLanguageOverride(std::optional<SystemLanguage> language) {
  std::lock_guard lock(gMutex);
  // An empty value removes the override, and the detected language applies again.
  gOverride = language;
}

}  // namespace eng
