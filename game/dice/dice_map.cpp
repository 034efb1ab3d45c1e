/*
 * Loads the board's map, refuses one its cells could not play, and draws die faces by weight.
 * LoadDiceMap fills a local map, has CheckDiceMap go through it and only then hands it over, so
 * cells can read their rows without repeating the checks. The first problem found throws a
 * ContentError naming the table. The texts, suit books and globals in CommonData must be loaded
 * before, since rows are checked against them.
 */
#include "game/dice/dice_map.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/time/random.h"
#include "game/base/content_error.h"
#include "game/data/common_data.h"
#include "game/data/table_manager.h"
#include "game/dice/dice_data.h"

namespace orl {

namespace {

bool PaysCoins(GridInstanceType kind) { return kind == GridInstanceType::Gold || kind == GridInstanceType::GoldMore; }

bool OpensRewardWindow(GridInstanceType kind) { return PaysCoins(kind) || kind == GridInstanceType::DressSuit; }

void CheckRow(const DiceMap& map, const DiceMapJsonObject& row, int cells) {
  // Throws, so each check below can rely on those above it.
  auto fail = [&](const std::string& problem) {
    throw ContentError(map.Source(), "row " + std::to_string(row.ID) + ": " + problem);
  };
  if (GridInstanceTypeName(row.gridType).empty())
    fail("gridType " + std::to_string(static_cast<int32_t>(row.gridType)) + " is no cell kind");

  // The die of a roll from this cell.
  if (row.group.empty()) fail("the die (group) has no faces");
  // Two weights of 2000000000 would overflow 32 bits; here they add up to 4000000000 and are
  // refused, because RollFace draws within an int.
  int64_t sum = 0;
  for (int32_t weight : row.group) {
    if (weight < 0) fail("the die (group) has a negative weight");
    sum += weight;
  }
  if (sum < 1) fail("the die's weights (group) sum to nothing");
  if (sum > std::numeric_limits<int32_t>::max()) fail("the die's weights (group) sum beyond a 32-bit integer");
  // RollFace numbers faces from 1 to the count of weights, so this keeps the highest face within
  // the number of cells.
  if (static_cast<int64_t>(row.group.size()) > cells)
    fail("the die has " + std::to_string(row.group.size()) + " faces, more than the " + std::to_string(cells) +
         " cells of the board");

  if (row.maxValue < 0) fail("maxValue is negative");
  if (PaysCoins(row.gridType) && row.Value < 0) fail("Value is negative");

  // The buttons of the payout window.
  const auto& texts = CommonData::Instance().LanguageData;
  auto needText = [&](std::size_t index, const char* what) {
    // The size is tested first, as the text lookup below indexes the list.
    if (row.language.size() <= index) fail(std::string("language[") + std::to_string(index) + "] (" + what + ") is missing");
    if (!texts.contains(row.language[index]))
      fail("language[" + std::to_string(index) + "] names text " + std::to_string(row.language[index]) +
           ", which the language table lacks");
  };
  // Gold and suit cells read entry 0 even when no video is offered, but entry 1 only with
  // adlanguage.
  if (OpensRewardWindow(row.gridType)) needText(0, "the video button's label");
  if (OpensRewardWindow(row.gridType) && row.adlanguage) needText(1, "the plain button's label");
  // A suit is won only through the window's video: without one the window would grant nothing.
  if (row.gridType == GridInstanceType::DressSuit && !row.adlanguage)
    fail("a suit cell must offer its video (adlanguage true)");
}

// The suit cell looks up its drawn id in BookTable. An empty list passes: landing then pays the
// coins for a player who owns them all.
void CheckSuitPrizes(const DiceMap& map) {
  auto& data = CommonData::Instance();
  for (int bookId : data.GlobalIntList("ShakingSuitReward")) {
    auto book = data.BookTable.find(bookId);
    if (book == data.BookTable.end() || book->second.isSuit != SuitType::Suit)
      throw ContentError(map.Source(), "global \"ShakingSuitReward\" names " + std::to_string(bookId) +
                                           ", which is no suit of the suit book");
  }
}

}  // namespace

void CheckDiceMap(const DiceMap& map) {
  const int cells = static_cast<int>(map.size());
  if (cells < kMaxExtraSteps)
    throw ContentError(map.Source(), "the board has " + std::to_string(cells) + " cells; the extra-step window needs " +
                                         std::to_string(kMaxExtraSteps));
  bool suitCell = false;
  // As many rows as ids, and every id found, leaves no room for a stray key: a row numbered
  // `cells` means a lower id is missing.
  for (int id = 0; id < cells; ++id) {
    auto row = map.find(id);
    if (row == map.end())
      throw ContentError(map.Source(), "no row " + std::to_string(id) + " (the rows are numbered 0 to " +
                                           std::to_string(cells - 1) + ")");
    CheckRow(map, row->second, cells);
    suitCell = suitCell || row->second.gridType == GridInstanceType::DressSuit;
  }
  if (suitCell) CheckSuitPrizes(map);
}

void LoadDiceMap(DiceMap& into) {
  // Emptied first, so a failed load leaves no rows of an earlier board.
  into.clear();
  DiceMap map(DiceConst::Percentage_map);
  TableManager::Instance().LoadTable(DiceConst::Percentage_map, map);
  CheckDiceMap(map);
  into = std::move(map);
}

// Walks the running total until it passes the drawn number. Weights {1, 0, 3} sum to 4 and the
// draw is 0 to 3: 0 gives face 1, 1 to 3 give face 3, and face 2 cannot come up. Negative weights
// count as 0; with no positive weight the result is 0, which is no face.
int RollFace(const std::vector<int32_t>& weights) {
  int64_t sum = 0;
  for (int32_t w : weights) sum += w > 0 ? w : 0;
  if (sum < 1) return 0;
  const int a = eng::Random::Range(0, static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
  int64_t total = 0;
  for (std::size_t face = 0; face < weights.size(); ++face) {
    total += weights[face] > 0 ? weights[face] : 0;
    if (a < total) return static_cast<int>(face) + 1;
  }
  return 0;
}

}  // namespace orl
