// A new player's first visit to the dice board, played from
// tests/scenario/scripts/dice.play on the real game with its seed: the coins
// the board paid are in the balance and the preference store, the token's
// place is saved, and the day's counts hold what the landings paid.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/app/play_script.h"
#include "engine/time/random.h"
#include "game/core/panel_controller.h"
#include "game/data/prefs_data.h"
#include "game/dice/dice_data.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

constexpr uint32_t kSeed = 114;  // the seed the script's comment names

TEST(DiceNewPlayer, PlaysTheBoardFromTheRoomAndBack) {
  eng::Random::Seed(kSeed);
  TempDir data;
  PassFirstRunPrompts(data.path());
  GameHarness game(data.path());
  eng::PlayScript script;
  script.screenshotDir = std::filesystem::path(ORLAINE_BINARY_DIR) / "scenario-shots";
  std::vector<std::string> log;
  script.output = [&log](std::string_view line) { log.emplace_back(line); };
  const auto result =
      script.RunFile(std::filesystem::path(ORLAINE_SOURCE_DIR) / "tests/scenario/scripts/dice.play", game.host());
  ASSERT_TRUE(result) << result.message;

  // 20 coins, doubled by the video, 50 for the coats, 20 after the extra steps.
  EXPECT_EQ(PrefsData::Instance().GetInt("DiceGold", -1), 110);
  EXPECT_EQ(DiceData::Instance().GameDatas().Gold(), 110);
  // Two rolls and three extra steps from the start, wherever the seed sent the token.
  const int place = PrefsData::Instance().GetInt("CurrentPos", -1);
  EXPECT_GT(place, 4);
  EXPECT_LE(place, 22);
  DiceGameData& dice = DiceData::Instance().GameDatas();
  EXPECT_EQ(dice.GetDiceReardSum(GridInstanceType::Gold), 2);
  EXPECT_EQ(dice.GetDiceReardSum(GridInstanceType::Coast), 1);
  EXPECT_EQ(dice.GetDiceReardSum(GridInstanceType::Appoint), 1);
  // The board is gone with its cells; the room is back.
  EXPECT_TRUE(DiceData::Instance().DiceGridList.empty());
  EXPECT_TRUE(PanelController::Instance().IsOpen("RoomPanel"));
}

}  // namespace
}  // namespace orl::testing
