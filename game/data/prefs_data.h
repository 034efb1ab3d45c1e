#pragma once
// The game's only access to the preference store: typed reads that write
// their default back, booleans as integers (only 1 is true), big integers as
// decimal text, and integer lists appended to as comma-separated text.
//
// Works on eng::PreferenceStore::Shared(); the frame loop flushes it.
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/preference_store.h"
#include "game/base/singleton.h"
#include "game/data/big_int.h"

namespace orl {

// A stored text that does not parse as the number or list it should hold.
class PrefsFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PrefsData : public SingleTon<PrefsData> {
 public:
  void SetInt(std::string_view key, std::int32_t value);
  void SetString(std::string_view key, std::string_view value);
  void SetFloat(std::string_view key, float value);

  // The stored value; when the key is absent the default is stored and returned.
  // A key holding an entry of another type answers the default and is left as it is.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
  std::string GetString(std::string_view key, std::string_view defaultValue);
  float GetFloat(std::string_view key, float defaultValue);

  // Stored as the integer 1 or 0.
  void SetBool(std::string_view key, bool value);
  // Whether the stored integer is 1 (the default counts as 1 or 0); an absent key is not written.
  bool GetBool(std::string_view key, bool defaultValue);

  void SetBigInt(std::string_view key, const BigInt& value);
  // The stored decimal text, or `defaultText` (stored when the key is absent), parsed.
  // Throws PrefsFormatError when the text is not a decimal integer.
  BigInt GetBigInt(std::string_view key, std::string_view defaultText);

  // Appends `value` to the list under `key`: old text + "," + value, or just the value.
  // A damaged list is rewritten as its readable part followed by the value, so
  // that nothing added later hides behind the damage.
  void SetList(std::string_view key, std::int32_t value);
  // The list in stored order; empty for an absent key. A damaged list (an empty
  // or non-numeric piece) is read up to that piece, with one warning per key.
  std::vector<std::int32_t> GetIntList(std::string_view key);

  bool HasKey(std::string_view key);
  void Delete(std::string_view key);

 private:
  static eng::PreferenceStore& Store() { return eng::PreferenceStore::Shared(); }
  void ReportBadList(std::string_view key, std::string_view text, std::string_view piece);

  std::set<std::string, std::less<>> reportedLists_;  // damaged lists already warned about
};

}  // namespace orl
