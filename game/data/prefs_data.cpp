#include "game/data/prefs_data.h"

#include <charconv>

namespace orl {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A decimal 32-bit integer with optional sign and surrounding blanks.
std::int32_t ParseListPiece(std::string_view key, std::string_view piece) {
  std::string_view text = piece;
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) {
    throw PrefsFormatError("preference \"" + std::string(key) + "\": \"" + std::string(piece) +
                           "\" is not an integer list element");
  }
  return value;
}

}  // namespace

void PrefsData::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void PrefsData::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void PrefsData::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

std::int32_t PrefsData::GetInt(std::string_view key, std::int32_t defaultValue) {
  auto& store = Store();
  if (store.Has(key)) return store.GetInt(key).value_or(defaultValue);
  store.SetInt(key, defaultValue);
  return defaultValue;
}

std::string PrefsData::GetString(std::string_view key, std::string_view defaultValue) {
  auto& store = Store();
  if (store.Has(key)) return store.GetString(key).value_or(std::string(defaultValue));
  store.SetString(key, defaultValue);
  return std::string(defaultValue);
}

float PrefsData::GetFloat(std::string_view key, float defaultValue) {
  auto& store = Store();
  if (store.Has(key)) return store.GetFloat(key).value_or(defaultValue);
  store.SetFloat(key, defaultValue);
  return defaultValue;
}

void PrefsData::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

bool PrefsData::GetBool(std::string_view key, bool defaultValue) {
  auto& store = Store();
  std::int32_t fallback = defaultValue ? 1 : 0;
  std::int32_t value = store.Has(key) ? store.GetInt(key).value_or(fallback) : fallback;
  return value == 1;
}

void PrefsData::SetBigInt(std::string_view key, const BigInt& value) {
  Store().SetString(key, value.ToString());
}

BigInt PrefsData::GetBigInt(std::string_view key, std::string_view defaultText) {
  auto& store = Store();
  std::string text;
  if (!store.Has(key)) {
    store.SetString(key, defaultText);
    text = defaultText;
  } else {
    text = store.GetString(key).value_or(std::string(defaultText));
  }
  std::optional<BigInt> value = BigInt::Parse(text);
  if (!value) {
    throw PrefsFormatError("preference \"" + std::string(key) + "\": \"" + text +
                           "\" is not a decimal integer");
  }
  return *value;
}

void PrefsData::SetList(std::string_view key, std::int32_t value) {
  auto& store = Store();
  // Appends without reading the elements back; an entry of another type is no list to extend.
  std::optional<std::string> old = store.GetString(key);
  store.SetString(key, old ? *old + "," + std::to_string(value) : std::to_string(value));
}

std::vector<std::int32_t> PrefsData::GetIntList(std::string_view key) {
  std::vector<std::int32_t> list;
  auto& store = Store();
  if (!store.Has(key)) return list;
  const std::string text = store.GetString(key).value_or(std::string());
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    std::string_view piece = std::string_view(text).substr(
        start, comma == std::string::npos ? std::string::npos : comma - start);
    list.push_back(ParseListPiece(key, piece));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return list;
}

bool PrefsData::HasKey(std::string_view key) { return Store().Has(key); }
void PrefsData::Delete(std::string_view key) { Store().Delete(key); }

}  // namespace orl
