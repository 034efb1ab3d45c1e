/*
 * Maps typed preferences onto a key-value store of ints, floats and strings. Booleans are kept as
 * the ints 1 and 0, big integers as decimal text, and integer lists as comma-separated text that
 * ReadList takes apart. Most getters write their default when the key is missing, so a read can
 * change the store; GetBool and GetIntList do not.
 */
#include "game/data/prefs_data.h"

#include <charconv>

#include "engine/scene/log.h"

namespace orl {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A decimal 32-bit integer with optional sign and surrounding blanks; none otherwise.
std::optional<std::int32_t> ParseListPiece(std::string_view piece) {
  std::string_view text = piece;
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // from_chars accepts a leading minus but not a plus, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Comparing `ptr` with `end` rejects trailing text such as "12a", which from_chars would read as
  // 12. Values outside 32 bits fail through `ec`.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

struct ListRead {
  std::vector<std::int32_t> values;              // the pieces before the first bad one
  // A view into the text given to ReadList, so that text must outlive it.
  std::optional<std::string_view> badPiece;      // that piece, when there is one
};

// Stops at the first bad piece: "1,2,x,4" gives 1, 2 and the piece "x". Empty text counts as one
// blank, bad piece, and a trailing comma leaves one too.
ListRead ReadList(std::string_view text) {
  ListRead read;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view piece =
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    std::optional<std::int32_t> value = ParseListPiece(piece);
    if (!value) {
      read.badPiece = piece;
      return read;
    }
    read.values.push_back(*value);
    if (comma == std::string_view::npos) return read;
    start = comma + 1;
  }
}

}  // namespace

void PrefsData::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void PrefsData::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void PrefsData::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

std::int32_t PrefsData::GetInt(std::string_view key, std::int32_t defaultValue) {
  auto& store = Store();
  // An entry that does not read as an int yields the default but is left unchanged.
  if (store.Has(key)) return store.GetInt(key).value_or(defaultValue);
  // From here on HasKey is true for this key, even though only a read took place.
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
  // Only 1 is true, so a stored 2 reads as false.
  return value == 1;
}

void PrefsData::SetBigInt(std::string_view key, const BigInt& value) {
  Store().SetString(key, value.ToString());
}

// The default is text so that it can be stored as it stands. Stored text and default go through
// the same parse, and PrefsFormatError is thrown if it fails.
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

// Appends one value to the list under the key, or starts a new list.
void PrefsData::SetList(std::string_view key, std::int32_t value) {
  auto& store = Store();
  // An entry of another type is no list to extend; a damaged list keeps what reads.
  std::optional<std::string> old = store.GetString(key);
  if (!old) {
    store.SetString(key, std::to_string(value));
    return;
  }
  const ListRead read = ReadList(*old);
  if (!read.badPiece) {
    // An intact list keeps its text, blanks included: "1, 2" plus 3 becomes "1, 2,3".
    store.SetString(key, *old + "," + std::to_string(value));
    return;
  }
  std::string text;
  // A damaged list is rebuilt from its readable start, dropping the rest: "1,2,x,4" plus 5 becomes
  // "1,2,5".
  for (std::int32_t v : read.values) text += std::to_string(v) + ",";
  store.SetString(key, text + std::to_string(value));
}

std::vector<std::int32_t> PrefsData::GetIntList(std::string_view key) {
  auto& store = Store();
  if (!store.Has(key)) return {};
  // Kept in a named local because badPiece points into it until the report. An entry that is not a
  // string is read as empty text, giving an empty list and a warning.
  const std::string text = store.GetString(key).value_or(std::string());
  ListRead read = ReadList(text);
  if (read.badPiece) ReportBadList(key, text, *read.badPiece);
  return std::move(read.values);
}

void PrefsData::ReportBadList(std::string_view key, std::string_view text, std::string_view piece) {
  // The insertion fails for a key already reported, so repeated reads of the same damaged list log
  // one warning.
  if (!reportedLists_.emplace(key).second) return;
  eng::LogWarning("prefs: \"" + std::string(key) + "\" = \"" + std::string(text) + "\": \"" +
                  std::string(piece) + "\" is not an integer; the list is read up to it");
}

bool PrefsData::HasKey(std::string_view key) { return Store().Has(key); }
void PrefsData::Delete(std::string_view key) { Store().Delete(key); }

}  // namespace orl
