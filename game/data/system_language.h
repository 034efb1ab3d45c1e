#pragma once
// The device languages, numbered as the engine reports them; row ID of
// "Table/default_language" is the number + 1.
#include <cstdint>
#include <string_view>

namespace orl {

enum class SystemLanguage : int32_t {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};
inline constexpr int kSystemLanguageCount = 43;

// The member name ("Japanese"); empty for a number outside the enumeration.
std::string_view SystemLanguageName(SystemLanguage language);

// The language of a locale name as desktops and command lines give it: "ja_JP.UTF-8",
// "zh-Hant", "zh_TW", "pt-BR", "en". Chinese with a script or region becomes
// ChineseSimplified or ChineseTraditional, bare "zh" Chinese; anything unknown Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

}  // namespace orl
