/*
 * Keeps the board's progress in the preference store and maps cell kinds to their layouts and
 * names to pictures. Position and coins are served from a copy in memory once it is filled, so a
 * change made directly in the store is not noticed. The daily counters have no such copy: both
 * accessors build a key from the kind and the local date, and a new day finds no entry and counts
 * from 0.
 */
#include "game/dice/dice_data.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "game/base/content_error.h"
#include "game/base/event_center.h"
#include "game/base/local_clock.h"
#include "game/core/loader.h"
#include "game/data/prefs_data.h"
#include "game/dice/dice_grid.h"

namespace orl {

std::shared_ptr<eng::Picture> DicePicture(const std::string& name) {
  auto picture = LoaderManager::Instance().loader().GetSpriteFromAB(DiceConst::UI_dicecommon, name);
  if (!picture) throw ContentError(DiceConst::UI_dicecommon, "no picture \"" + name + "\"");
  return picture;
}

const char* GridLayoutOf(GridInstanceType kind) {
  switch (kind) {
    case GridInstanceType::Start: return DiceConst::GridStart;
    case GridInstanceType::Gold: return DiceConst::GridGold;
    case GridInstanceType::GoldMore: return DiceConst::GridGoldMore;
    case GridInstanceType::DressItem: return DiceConst::GridDress;
    case GridInstanceType::Neck: return DiceConst::GridNeck;
    case GridInstanceType::Coast: return DiceConst::GridCoat;
    case GridInstanceType::DressSuit: return DiceConst::GridSuit;
    case GridInstanceType::Appoint: return DiceConst::GridAppoint;
    case GridInstanceType::Shoes: return DiceConst::GridShoes;
  }
  // A table number that matches no kind ends here; the cell's constructor turns the null into a
  // ContentError.
  return nullptr;
}

// ------------------------------------------------------------------ DiceGameData

int32_t DiceGameData::CurrentPos() {
  // Positions start at 1, so -1 can mark a copy not loaded yet.
  if (currentPos_ == -1) currentPos_ = PrefsData::Instance().GetInt(DiceConst::CurrentPos, 1);
  return currentPos_;
}

void DiceGameData::SetCurrentPos(int32_t value) {
  currentPos_ = value;
  PrefsData::Instance().SetInt(DiceConst::CurrentPos, value);
}

int32_t DiceGameData::Gold() {
  if (gold_ == -1) gold_ = PrefsData::Instance().GetInt(DiceConst::DiceGold, 0);
  return gold_;
}

void DiceGameData::SetGold(int32_t value) {
  gold_ = value;
  PrefsData::Instance().SetInt(DiceConst::DiceGold, value);
  // Sent last, so a listener that calls Gold() already reads the new value.
  EventCenter::Broadcast(EventType::DiceGoldChange, value);
}

void DiceGameData::AddGold(int32_t amount) {
  // Added in 64 bits because a 32-bit sum could overflow: 2147483600 + 100 is cut to 2147483647.
  const int64_t sum = int64_t{Gold()} + amount;
  SetGold(static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
}

std::string DiceGameData::DayKey(GridInstanceType kind, const std::tm& local) {
  char date[64];
  // tm_year counts from 1900 and tm_mon from 0, so 124, 4, 1 gives 2024-05-01.
  std::snprintf(date, sizeof date, "%04d-%02d-%02d 00:00:00", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return std::string(DiceConst::DiceRewardDayNum) + date + std::string(GridInstanceTypeName(kind));
}

int32_t DiceGameData::GetDiceReardSum(GridInstanceType kind) {
  return PrefsData::Instance().GetInt(DayKey(kind, LocalClock::Current().Now()), 0);
}

void DiceGameData::SetDiceReardSum(GridInstanceType kind, int32_t add) {
  // One reading of the clock: the count read and the count stored are of the same day.
  const std::string key = DayKey(kind, LocalClock::Current().Now());
  PrefsData& prefs = PrefsData::Instance();
  prefs.SetInt(key, prefs.GetInt(key, 0) + add);
}

// ------------------------------------------------------------------ DiceData

DiceData::DiceData() = default;
// Defined here because destroying the cell list needs the full DiceGridBase, which the header only
// declares.
DiceData::~DiceData() = default;

DiceGameData& DiceData::GameDatas() {
  if (!gameDatas_) gameDatas_ = std::make_unique<DiceGameData>();
  return *gameDatas_;
}

void DiceData::ClearBoard() {
  // The cells are destroyed with their list, so references from CreateDiceGrid end here;
  // gameDatas_ stays.
  GridMapTable.clear();
  DiceGridList.clear();
}

}  // namespace orl
