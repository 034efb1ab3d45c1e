/*
 * Loads one language's texts into the shared CommonData instance and serves them by id, as stored
 * or with values filled in. An Init call has to come before the lookups, and CommonData's language
 * table has to be loaded before that. For a text with values, the header's Lang template turns the
 * arguments into strings, FormatLang fetches the pattern and FormatText fills it.
 */
#include "game/data/language_manager.h"

#include <charconv>
#include <stdexcept>

#include "game/data/common_data.h"
#include "game/base/content_error.h"
#include "game/data/table_manager.h"

namespace orl {
namespace {

// With no format given, to_chars picks the shorter of fixed and scientific notation: 0.5 gives
// "0.5", but 100000.0 gives "1e+05".
template <class N>
std::string ShortestText(N value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc{}) return {};
  return std::string(buffer, end);
}

}  // namespace

void LanguageManager::Init() { Init(eng::CurrentSystemLanguage()); }

void LanguageManager::Init(SystemLanguage language) {
  CommonData& data = CommonData::Instance();
  const int row = static_cast<int>(language) + 1;
  const std::string table = "Table/" + data.LanguageTable.at(row).jsonName;
  // Loads into a local map, so LanguageData is still untouched if the row lookup above or
  // LoadTable throws.
  TableMap<int, LanguageJsonObject> texts(table);
  TableManager::Instance().LoadTable(table, texts);
  data.LanguageData = std::move(texts);
}

// Returns the stored text without going through FormatText, so "{{" or "{0}" in it comes out
// unchanged.
std::string Lang(int id) { return CommonData::Instance().LanguageData.at(id).text; }

std::string FormatText(std::string_view pattern, std::span<const std::string> args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      throw std::invalid_argument("a \"}\" without its \"{\"");
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const std::size_t close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) throw std::invalid_argument("a \"{\" without its \"}\"");
    const std::string_view number = pattern.substr(i + 1, close - i - 1);
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // from_chars has to consume the whole number, so "{}", "{ 0}", "{-1}" and "{0:N2}" throw, as
    // does an index too large for size_t.
    if (number.empty() || error != std::errc{} || end != number.data() + number.size()) {
      throw std::invalid_argument("\"{" + std::string(number) + "}\" is not a placeholder");
    }
    if (index >= args.size()) {
      throw std::invalid_argument("placeholder {" + std::string(number) + "} has no value (" +
                                  std::to_string(args.size()) + " given)");
    }
    out += args[index];
    // Jumps past the placeholder. The inserted value is not scanned, so a "{1}" inside it stays
    // literal.
    i = close;
  }
  return out;
}

std::string TextArgument(std::string_view value) { return std::string(value); }
std::string TextArgument(long long value) { return std::to_string(value); }
std::string TextArgument(unsigned long long value) { return std::to_string(value); }
std::string TextArgument(float value) { return ShortestText(value); }
std::string TextArgument(double value) { return ShortestText(value); }

namespace detail {

std::string FormatLang(int id, std::span<const std::string> args) {
  const auto& texts = CommonData::Instance().LanguageData;
  const std::string& pattern = texts.at(id).text;
  // Adds the table's source and the text id, which FormatText does not know. Surplus arguments
  // raise no error.
  try {
    return FormatText(pattern, args);
  } catch (const std::invalid_argument& e) {
    throw ContentError(texts.Source().empty() ? std::string("language texts") : texts.Source(),
                       "text " + std::to_string(id) + ": " + e.what());
  }
}

}  // namespace detail
}  // namespace orl
