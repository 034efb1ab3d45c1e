#pragma once
// The board map "Table/Percentage_map" and the die it gives each cell.
#include <cstdint>
#include <vector>

#include "game/data/records.h"
#include "game/data/table_map.h"

namespace orl {

using DiceMap = TableMap<int, DiceMapJsonObject>;

// The extra-step window offers walks of up to this many cells.
inline constexpr int kMaxExtraSteps = 6;

// Loads the map into `into` (emptied first) and checks it; a ContentError
// naming the row when it is not a board the game can play, and then `into`
// stays empty.
void LoadDiceMap(DiceMap& into);

// The checks: rows numbered 0 to N-1; a known kind on every row; a die of
// non-negative weights summing to at least 1 with no more faces than cells;
// at least as many cells as the extra-step window walks; texts present for
// every button a payout window shows; suit rows that offer their video; and
// a "ShakingSuitReward" of suits of the suit book when the map has a suit cell.
void CheckDiceMap(const DiceMap& map);

// A weighted roll: face i (from 1) comes up with weights[i-1] / sum. Draws
// one integer from 0 to sum-1 from the engine's generator. 0 for a die
// whose weights sum to nothing.
int RollFace(const std::vector<int32_t>& weights);

}  // namespace orl
