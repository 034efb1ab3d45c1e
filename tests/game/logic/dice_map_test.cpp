// The die and the board map: faces come up in proportion to their weights,
// and a map the game cannot play is refused when it loads, naming the row.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/time/random.h"
#include "game/base/content_error.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/data/table_manager.h"
#include "game/dice/dice_data.h"
#include "game/dice/dice_map.h"
#include "game/dice/dice_panel.h"
#include "tests/game/logic/game_harness.h"

namespace orl {
namespace {

using testing::GameHarness;

// Each die gets its own fixed seed, so a run repeats exactly and a failure can be replayed. The
// share each face should have is worked out from the weights themselves, so a new die needs only a
// new row in the table.
TEST(DiceDie, FacesComeUpInProportionToTheirWeights) {
  const std::vector<std::vector<int32_t>> dice = {
      {1, 1, 1, 1, 1, 1},         // a fair die: face 1 as often as any other
      {10, 20, 30, 20, 10, 10},
      {0, 0, 5},                  // always 3
      {7},                        // a die of one face
      {0, 3, 0, 1},
      {1, 0, 0, 0, 0, 1},
      {14, 8, 14, 8, 8, 14},      // the start cell's
  };
  constexpr int kRolls = 60000;
  for (size_t d = 0; d < dice.size(); ++d) {
    const auto& weights = dice[d];
    SCOPED_TRACE("die " + std::to_string(d));
    eng::Random::Seed(static_cast<uint32_t>(1000 + d));
    // Faces count from 1, so slot 0 stays unused and the last face still has a place.
    std::vector<int> counts(weights.size() + 1, 0);
    for (int i = 0; i < kRolls; ++i) {
      const int face = RollFace(weights);
      // These two stop the test before the count below could be written outside the vector.
      ASSERT_GE(face, 1);
      ASSERT_LE(face, static_cast<int>(weights.size()));
      ++counts[static_cast<size_t>(face)];
    }
    double sum = 0;
    for (int32_t w : weights) sum += w;
    for (size_t face = 1; face <= weights.size(); ++face) {
      const double p = weights[face - 1] / sum;
      // A weightless face must never come up at all; the tolerance below would still let one stray
      // roll pass.
      if (p == 0) {
        EXPECT_EQ(counts[face], 0) << "face " << face << " has no weight";
        continue;
      }
      // Five standard deviations of a binomial count: a fault shows, chance never does.
      const double sigma = std::sqrt(kRolls * p * (1 - p));
      // For the fair die p is 1/6: 10000 rolls expected, sigma about 91, so roughly 457 either way
      // is accepted. For a die of one face sigma is 0 and only the added 1 is left as margin.
      EXPECT_NEAR(counts[face], kRolls * p, 5 * sigma + 1) << "face " << face;
    }
  }
}

// 0 lies outside the faces, which start at 1, so it can stand for no roll.
TEST(DiceDie, ADieWithoutWeightRollsNothing) {
  EXPECT_EQ(RollFace({}), 0);
  EXPECT_EQ(RollFace({0, 0, 0}), 0);
}

class DiceMapChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Frames(6);
    LoadDiceMap(shipped);
  }
  // The table manager is a singleton, so a text source set by one test would otherwise still be in
  // place for the next.
  void TearDown() override { TableManager::Instance().SetTextSource({}); }

  // The map's check message, or none when it passes.
  static std::optional<std::string> Problem(const DiceMap& map) {
    // Only a ContentError counts as a refusal; any other exception leaves this helper and fails
    // the test.
    try {
      CheckDiceMap(map);
    } catch (const ContentError& e) {
      return std::string(e.what());
    }
    return std::nullopt;
  }
  // Ids start at 0 while board positions start at 1: row 11 is the suit cell at position 12.
  DiceMapJsonObject& Row(DiceMap& map, int id) { return map.at(id); }

  GameHarness game;
  DiceMap shipped;
};

TEST_F(DiceMapChecks, TheShippedMapIsAPlayableBoardWithEveryKind) {
  ASSERT_GE(shipped.size(), 20u);
  ASSERT_LE(shipped.size(), 24u);
  EXPECT_EQ(Problem(shipped), std::nullopt);
  std::vector<bool> kinds(9, false);
  // The checked lookup throws on a kind above 8 instead of writing past the nine flags.
  for (const auto& [id, row] : shipped) kinds.at(static_cast<size_t>(row.gridType)) = true;
  for (size_t k = 0; k < kinds.size(); ++k) EXPECT_TRUE(kinds[k]) << "no cell of kind " << k;
}

TEST_F(DiceMapChecks, ABadRowIsAContentErrorNamingIt) {
  struct Case {
    const char* what;
    std::function<void(DiceMap&)> spoil;
    const char* message;
  };
  // Each entry spoils one thing only. The 23 faces are one more than the board's 22 cells.
  const std::vector<Case> cases = {
      {"a gap in the ids", [](DiceMap& m) { m.erase(7); }, "no row 7"},
      {"an unknown kind", [this](DiceMap& m) { Row(m, 4).gridType = static_cast<GridInstanceType>(9); },
       "row 4: gridType 9"},
      {"a negative weight", [this](DiceMap& m) { Row(m, 2).group = {5, -1, 5}; }, "row 2: the die (group) has a negative"},
      {"weights summing to nothing", [this](DiceMap& m) { Row(m, 3).group = {0, 0, 0}; }, "row 3: the die's weights"},
      {"no faces", [this](DiceMap& m) { Row(m, 3).group.clear(); }, "row 3: the die (group) has no faces"},
      {"more faces than cells", [this](DiceMap& m) { Row(m, 5).group.assign(23, 1); }, "row 5: the die has 23 faces"},
      {"a coin cell without its video label", [this](DiceMap& m) { Row(m, 1).language.clear(); },
       "row 1: language[0]"},
      {"a video without the plain label", [this](DiceMap& m) { Row(m, 1).language = {12002}; }, "row 1: language[1]"},
      {"a label the texts lack", [this](DiceMap& m) { Row(m, 7).language = {12002, 12999}; }, "names text 12999"},
      {"a suit window without its video", [this](DiceMap& m) { Row(m, 11).adlanguage = false; },
       "row 11: a suit cell must offer its video"},
      {"negative coins", [this](DiceMap& m) { Row(m, 3).Value = -30; }, "row 3: Value is negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for every case, so faults don't add up and the message belongs to this one.
    DiceMap map = shipped;
    c.spoil(map);
    const auto problem = Problem(map);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(c.message), std::string::npos) << *problem;
    EXPECT_NE(problem->find("Table/Percentage_map"), std::string::npos) << *problem;
  }
}

TEST_F(DiceMapChecks, TooSmallABoardOrASuitPrizeOutsideTheBookIsRefused) {
  // Rows 0 to 4 leave no gap in the ids, so the size is what gets reported.
  DiceMap five;
  for (int id = 0; id < 5; ++id) five.try_emplace(id, shipped.at(id));
  five.SetSource("Table/Percentage_map");
  // A map that passes gives an empty text here, in which nothing is found, so the expectation
  // fails without reading an empty optional.
  EXPECT_NE(Problem(five).value_or("").find("the extra-step window needs 6"), std::string::npos);

  // The check also reads the prize list from this shared table, so the untouched shipped map is
  // refused once the list is bad.
  auto& globals = CommonData::Instance().GlobalTable;
  globals.at("ShakingSuitReward").param1 = "5#101";  // 101 is a Dress row of the book, no suit
  EXPECT_NE(Problem(shipped).value_or("").find("names 101, which is no suit"), std::string::npos);
  globals.at("ShakingSuitReward").param1 = "5#x";
  EXPECT_NE(Problem(shipped).value_or("").find("ShakingSuitReward"), std::string::npos);
}

TEST_F(DiceMapChecks, ABrokenMapKeepsTheBoardFromOpening) {
  // The shipped table with the suit row's video switched off.
  std::string text = TableManager::Instance().LoadText("Table/Percentage_map");
  const std::string suitRow = R"("ID":11,"gridType":6,"name":"suit prize","maxValue":1,"ceiling":true,"adlanguage":true)";
  const size_t at = text.find(suitRow);
  // The row is matched character for character; if the table's text changes, the test stops here
  // instead of replacing at an invalid position.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, suitRow.size(), R"("ID":11,"gridType":6,"name":"suit prize","maxValue":1,"ceiling":true,"adlanguage":false)");
  // The text is captured by value because the source stays installed until TearDown, after this
  // function's locals are gone. Other paths still load from the resources.
  TableManager::Instance().SetTextSource([text](std::string_view path) -> std::optional<std::string> {
    if (path == "Table/Percentage_map") return text;
    return eng::Resources::LoadText(path);
  });

  // Starts out full, so finding it empty afterwards shows that the failed load cleared the old
  // rows.
  DiceMap into = shipped;
  EXPECT_THROW(LoadDiceMap(into), ContentError);
  EXPECT_TRUE(into.empty());
  EXPECT_THROW(PanelController::Instance().Open<DicePanel>({}), ContentError);
  game.Frames(2);
  EXPECT_EQ(DicePanel::Instance(), nullptr);
  EXPECT_EQ(game.Find("CanvasRoot/Canvas/DicePanel(Clone)"), nullptr) << "nothing of a half-made board stays";
}

}  // namespace
}  // namespace orl
