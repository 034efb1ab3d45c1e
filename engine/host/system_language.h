#pragma once
// The device's language as the engine numbers it (0..42). The desktop host reads
// it from the user's locale; --lang overrides it.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class SystemLanguage : int {
  Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
  Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};
inline constexpr int kSystemLanguageCount = 43;

// "Japanese", "ChineseTraditional", ...
std::string_view SystemLanguageName(SystemLanguage language);

// A POSIX or BCP 47 locale: "zh_TW.UTF-8", "pt-BR", "zh-Hant-HK", "sr@latin", "ja".
// Simplified Chinese regions and scripts (CN, SG, Hans) give ChineseSimplified,
// traditional ones (TW, HK, MO, Hant) ChineseTraditional, "zh" alone Chinese;
// "C", "POSIX", empty and unlisted languages give Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);

// What --lang accepts: a locale code, a language name ("Japanese", any case) or
// a number 0..42. None for anything else.
std::optional<SystemLanguage> ParseLanguageOption(std::string_view text);

// The language the game runs in: the override when set, else the first of the
// user's preferred locales (read once).
SystemLanguage CurrentSystemLanguage();
void SetSystemLanguageOverride(std::optional<SystemLanguage> language);

}  // namespace eng
