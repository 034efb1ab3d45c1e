/*
 * Serves the player's progress from PrefsData, holding four values in memory and asking the store
 * for the others on each call. Setters of the cached values update memory and store together, so
 * those keys should be written through this class alone. The owned-suit lists combine stored ids
 * with rows from an installed source, which is static and therefore shared by all GameData
 * objects.
 */
#include "game/data/game_data.h"

#include <algorithm>
#include <string>

#include "game/base/event_center.h"
#include "game/data/const_class.h"
#include "game/data/prefs_data.h"

namespace orl {
namespace {

constexpr std::int32_t kRoomPosLimit = 300;

// Cached bool over an integer where 0 means true (so an absent key reads true).
bool ReadInverted(bool& cache, std::string_view key) {
  // Only false is served from memory; while the cache is true, each call reads the store again. A
  // stored 1 is therefore noticed later, but a change back to 0 is not, unless it goes through
  // WriteInverted.
  if (!cache) return false;
  cache = PrefsData::Instance().GetInt(key, 0) == 0;
  return cache;
}

void WriteInverted(bool& cache, std::string_view key, bool value) {
  cache = value;
  PrefsData::Instance().SetInt(key, value ? 0 : 1);
}

std::int32_t ReadCached(std::int32_t& cache, std::string_view key) {
  // Since -1 marks "not loaded", a property whose real value is -1 is read from the store each
  // time.
  if (cache == -1) cache = PrefsData::Instance().GetInt(key, 0);
  return cache;
}

// Each suit has its own counter: id 12 uses the key "BookAdsID12".
std::string BookSuitKey(std::int32_t id) { return std::string(ConstClass::BookAdsID) + std::to_string(id); }

}  // namespace

std::int32_t GameData::BodySaveSum() { return ReadCached(bodySaveSum_, ConstClass::BodySaveSum); }

void GameData::SetBodySaveSum(std::int32_t value) {
  bodySaveSum_ = value;
  PrefsData::Instance().SetInt(ConstClass::BodySaveSum, value);
}

void GameData::SetDressSuit(std::int32_t id) { PrefsData::Instance().SetList(ConstClass::ShopSuit, id); }
std::vector<std::int32_t> GameData::GetDressSuit() { return StoredPlusTableSuits(ConstClass::ShopSuit, false); }

void GameData::SetRoomSuit(std::int32_t id) { PrefsData::Instance().SetList(ConstClass::RoomSuit, id); }
std::vector<std::int32_t> GameData::GetRoomSuit() { return StoredPlusTableSuits(ConstClass::RoomSuit, true); }

void GameData::SetADSDressSuit(std::int32_t id) { PrefsData::Instance().SetList(ConstClass::ShopADSSuit, id); }
std::vector<std::int32_t> GameData::GetADSDressSuit() {
  return PrefsData::Instance().GetIntList(ConstClass::ShopADSSuit);
}

std::vector<std::int32_t> GameData::StoredPlusTableSuits(std::string_view key, bool room) {
  std::vector<std::int32_t> owned = PrefsData::Instance().GetIntList(key);
  if (!OwnershipSource()) return owned;
  // Fixed before anything is appended, so the duplicate check below covers stored ids alone. With
  // 3 and 5 stored and table rows 5, 7, 7, the result is 3, 5, 7, 7. The end iterator is rebuilt
  // on each pass because push_back may reallocate the vector.
  const std::size_t storedCount = owned.size();
  for (const SuitOwnershipRow& row : OwnershipSource()()) {
    // With `room` false, each type other than Room passes.
    if ((row.bookType == SuitType::Room) != room) continue;
    // Only the stored part is checked: the table's own ids are listed as the table has them.
    auto storedEnd = owned.begin() + static_cast<std::ptrdiff_t>(storedCount);
    if (std::find(owned.begin(), storedEnd, row.suitId) != storedEnd) continue;
    owned.push_back(row.suitId);
  }
  return owned;
}

void GameData::SetBookSuit(std::int32_t id) {
  const std::string key = BookSuitKey(id);
  PrefsData& prefs = PrefsData::Instance();
  prefs.SetInt(key, prefs.GetInt(key, 0) + 1);
}

std::int32_t GameData::GetBookSuit(std::int32_t id) { return PrefsData::Instance().GetInt(BookSuitKey(id), 0); }

std::int32_t GameData::RoomPos() { return ReadCached(roomPos_, ConstClass::RoomPos); }

void GameData::SetRoomPos(std::int32_t value) {
  // 299 is kept, while 300 and 305 both become 0, with no remainder carried over. Negative values
  // pass unchanged. The wrapped value is what gets stored.
  roomPos_ = value < kRoomPosLimit ? value : 0;
  PrefsData::Instance().SetInt(ConstClass::RoomPos, roomPos_);
}

bool GameData::MusicSwitch() { return ReadInverted(musicSwitch_, ConstClass::MusicSwitch); }

void GameData::SetMusicSwitch(bool on) {
  WriteInverted(musicSwitch_, ConstClass::MusicSwitch, on);
  // Sent after the write, so a listener that calls MusicSwitch() already gets the new value. It is
  // sent even when the value did not change.
  EventCenter::Broadcast(EventType::Music, on);
}

bool GameData::IsFirstOpenSelectAge() { return ReadInverted(isFirstOpenSelectAge_, ConstClass::FirstSelectAge); }

void GameData::SetIsFirstOpenSelectAge(bool value) {
  WriteInverted(isFirstOpenSelectAge_, ConstClass::FirstSelectAge, value);
}

std::string GameData::AgeGroup() {
  PrefsData& prefs = PrefsData::Instance();
  // The key is tested first, so GetString is not called before an answer has been stored.
  return prefs.HasKey(ConstClass::AgeGroup) ? prefs.GetString(ConstClass::AgeGroup, "") : std::string();
}

void GameData::SetAgeGroup(std::string_view group) { PrefsData::Instance().SetString(ConstClass::AgeGroup, group); }

bool GameData::GuideFinished() { return PrefsData::Instance().GetBool(ConstClass::GuideFinished, false); }
void GameData::SetGuideFinished() { PrefsData::Instance().SetBool(ConstClass::GuideFinished, true); }

bool GameData::RatePromptShown() { return PrefsData::Instance().GetBool(ConstClass::RatePromptShown, false); }
void GameData::SetRatePromptShown() { PrefsData::Instance().SetBool(ConstClass::RatePromptShown, true); }

SuitOwnershipSource& GameData::OwnershipSource() {
  // Built on first use, so a source can be installed even during static initialization.
  static SuitOwnershipSource source;
  return source;
}

// Replaces the previous source; an empty function leaves just the stored suits.
void GameData::SetSuitOwnershipSource(SuitOwnershipSource source) { OwnershipSource() = std::move(source); }

}  // namespace orl
