#pragma once
// Chooses the text table of the device language and looks texts up by id.
//
//   LanguageManager::Init();              // after CommonData::Init: the device language
//   title->SetText(Lang(10012));
//   name = Lang(10022, saveNumber);       // "{0}" replaced by the number
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/host/system_language.h"

namespace orl {

// The device languages in the engine's numbering; row ID of "Table/default_language" is
// the number + 1.
using eng::SystemLanguage;

class LanguageManager {
 public:
  // Loads the texts of the device language (eng::CurrentSystemLanguage) into
  // CommonData::LanguageData.
  static void Init();
  // Loads the texts of `language`: the table named by row (number + 1) of
  // CommonData::LanguageTable. The previous texts are replaced only once the new table
  // has loaded; a missing row or table is a ContentError and keeps them.
  static void Init(SystemLanguage language);
};

// The text of `id` in the active language; a ContentError when there is none.
std::string Lang(int id);

// `pattern` with each "{n}" replaced by args[n]; "{{" and "}}" stand for single braces.
// Throws std::invalid_argument for a placeholder without a value or a stray brace.
std::string FormatText(std::string_view pattern, std::span<const std::string> args);

// The text form of one argument: numbers in decimal (floats shortest), text as is.
std::string TextArgument(std::string_view value);
std::string TextArgument(long long value);
std::string TextArgument(unsigned long long value);
std::string TextArgument(float value);
std::string TextArgument(double value);

namespace detail {
std::string FormatLang(int id, std::span<const std::string> args);
}

// The text of `id` with {0}, {1}, ... replaced by the arguments; a ContentError when the
// id is missing or the text has a placeholder beyond the arguments.
template <class... Args>
  requires(sizeof...(Args) > 0)
std::string Lang(int id, const Args&... args) {
  auto convert = [](const auto& arg) {
    using A = std::decay_t<decltype(arg)>;
    if constexpr (std::is_same_v<A, bool>) {
      return std::string(arg ? "True" : "False");
    } else if constexpr (std::is_integral_v<A> && std::is_signed_v<A>) {
      return TextArgument(static_cast<long long>(arg));
    } else if constexpr (std::is_integral_v<A>) {
      return TextArgument(static_cast<unsigned long long>(arg));
    } else if constexpr (std::is_same_v<A, float>) {
      return TextArgument(arg);
    } else if constexpr (std::is_floating_point_v<A>) {
      return TextArgument(static_cast<double>(arg));
    } else {
      return TextArgument(std::string_view(arg));
    }
  };
  const std::vector<std::string> texts{convert(args)...};
  return detail::FormatLang(id, texts);
}

}  // namespace orl
