#pragma once
// The player's persistent progress, as typed properties over PrefsData:
// saved-doll count, owned suits, suit-book progress, music switch, placement
// offset of new room objects and the first-run prompts. Reached through
// CommonData's GameData; one per run.
//
// Cached properties keep their value after the first read and write through
// on every set. The ints start at -1 (not loaded yet); the booleans over an
// inverted integer start true and, once false, stay false without reading.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/shared_types.h"

namespace orl {

// One row of the suit table, in table order: the suit's id and the isSuit type
// of the book row of the same id.
struct SuitOwnershipRow {
  std::int32_t suitId = 0;
  SuitType bookType = SuitType::Suit;
};
// Gives the suit-table rows; set by the game once the tables are loaded.
using SuitOwnershipSource = std::function<std::vector<SuitOwnershipRow>()>;

class GameData {
 public:
  // Number of dolls ever created; the next saved doll takes this value + 1.
  std::int32_t BodySaveSum();
  void SetBodySaveSum(std::int32_t value);

  // Owned dress suits: the stored "ShopSuit" list, then every suit of book
  // type Suit or Dress not already in it, in table order (every suit is owned
  // from the first start).
  void SetDressSuit(std::int32_t id);
  std::vector<std::int32_t> GetDressSuit();
  // Owned room suits: "RoomSuit", then every suit of book type Room not in it.
  void SetRoomSuit(std::int32_t id);
  std::vector<std::int32_t> GetRoomSuit();
  // Dress suits unlocked in the suit book by rewarded videos.
  void SetADSDressSuit(std::int32_t id);
  std::vector<std::int32_t> GetADSDressSuit();

  // Rewarded videos watched for book suit `id`; SetBookSuit adds one.
  void SetBookSuit(std::int32_t id);
  std::int32_t GetBookSuit(std::int32_t id);

  // Offset step for placing the next new room object; 300 or more wraps to 0.
  std::int32_t RoomPos();
  void SetRoomPos(std::int32_t value);

  // Background music on; setting it broadcasts EventType::Music with the new value.
  bool MusicSwitch();
  void SetMusicSwitch(bool on);

  // The age question has not been answered yet.
  bool IsFirstOpenSelectAge();
  void SetIsFirstOpenSelectAge(bool value);
  // The age group the player picked ("8", "0_7", "21_30"); empty until answered.
  std::string AgeGroup();
  void SetAgeGroup(std::string_view group);
  // The tutorial guide has been finished or skipped: it never shows again.
  bool GuideFinished();
  void SetGuideFinished();
  // The rating prompt has been offered: it never shows again.
  bool RatePromptShown();
  void SetRatePromptShown();

  // Where GetDressSuit/GetRoomSuit find the suit table. Without a source there
  // are no suits owned from the first start.
  static void SetSuitOwnershipSource(SuitOwnershipSource source);

 private:
  static SuitOwnershipSource& OwnershipSource();
  std::vector<std::int32_t> StoredPlusTableSuits(std::string_view key, bool room);

  std::int32_t bodySaveSum_ = -1;
  std::int32_t roomPos_ = -1;
  bool musicSwitch_ = true;
  bool isFirstOpenSelectAge_ = true;
};

}  // namespace orl
