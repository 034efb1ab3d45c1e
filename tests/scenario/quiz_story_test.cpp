// The quiz and the story as a player meets them, from
// tests/scenario/scripts/quiz_round.play (with --seed 5, as the binary runs it,
// on an install past the first-run prompts) and tests/scenario/scripts/story.play,
// with a look at the state afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/app/play_script.h"
#include "engine/time/random.h"
#include "game/core/panel_controller.h"
#include "game/data/shared_types.h"
#include "game/doll/role_item.h"
#include "game/dress/dress_role.h"
#include "game/quiz/select_data.h"
#include "game/story/plot_game_data.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

// Built from the source directory rather than the working directory, because the binary's test
// below changes into a temporary folder before it names the script.
const std::filesystem::path kScripts = std::filesystem::path(ORLAINE_SOURCE_DIR) / "tests/scenario/scripts";
constexpr uint32_t kQuizSeed = 5;

// Plays one script against the running game and hands back its result, which tests as false when
// the script failed and then carries a message. Each caller names its own `shots` folder, so
// screenshots of different scripts don't overwrite each other.
eng::PlayScriptResult RunScript(GameHarness& game, const std::string& name, const std::string& shots) {
  eng::PlayScript script;
  script.screenshotDir = std::filesystem::path(ORLAINE_BINARY_DIR) / "scenario-shots" / shots;
  return script.RunFile(kScripts / name, game.host());
}

TEST(QuizRound, OneWrongPieceAndTheDollOfTheDressScreenIsUntouched) {
  // Seeded before the harness is built, so that whatever the game draws while it starts up already
  // comes from this sequence.
  eng::Random::Seed(kQuizSeed);
  TempDir data;
  PassFirstRunPrompts(data.path());
  GameHarness game(data.path());
  const auto result = RunScript(game, "quiz_round.play", "quiz");
  ASSERT_TRUE(result) << result.message;
  EXPECT_FALSE(PanelController::Instance().IsOpen("SelectPanel"));
  ASSERT_TRUE(PanelController::Instance().IsOpen("DressPanel"));
  // Seven picks in order; the fourth (index 3) is the wrong one the script makes on purpose.
  EXPECT_EQ(SelectData::Instance().selectResultBool, (std::vector<bool>{true, true, true, false, true, true, true}));
  // The body and the fringe put on before the quiz, and nothing else.
  std::vector<RoleItem*> pictures;
  DressRole::Instance()->node().GetComponentsInChildren(pictures, true);
  // An assert rather than an expect, since the two lines below index into the vector.
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0]->m_table.BigEquipTypeID, BigEquipType::Body);
  EXPECT_EQ(pictures[1]->m_table.BigEquipTypeID, BigEquipType::FrontHair);
}

TEST(QuizRound, TheBinaryPlaysTheSameRoundWithTheSameSeed) {
  TempDir data;
  PassFirstRunPrompts(data.path());
  // The && skips the binary if the cd fails, and the shell's nonzero status then fails the test.
  // The single quotes let the paths hold spaces.
  const std::string command = std::string("cd '") + data.path().string() + "' && '" + ORLAINE_EXE +
                              "' --headless --lang en --seed " + std::to_string(kQuizSeed) + " --data-dir '" +
                              data.path().string() + "' --play-script '" + (kScripts / "quiz_round.play").string() +
                              "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // std::system gives a wait status, not an exit code; WEXITSTATUS means something only once
  // WIFEXITED holds.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(std::filesystem::exists(data.path() / "quiz" / "03-result.png"));
}

TEST(StoryChapter, ReadThroughAndBackToTheTitle) {
  GameHarness game;
  const auto result = RunScript(game, "story.play", "story");
  ASSERT_TRUE(result) << result.message;
  EXPECT_FALSE(PanelController::Instance().IsOpen("PlotGuidePanel"));
  EXPECT_TRUE(PanelController::Instance().IsOpen("StartPanel"));
  EXPECT_FALSE(PanelController::Instance().IsOpen("DressPanel"));
  // Auto mode must not outlast the chapter, or it would still be on for the next story opened.
  EXPECT_FALSE(PlotGameData::Instance().IsAuto());
}

}  // namespace
}  // namespace orl::testing
