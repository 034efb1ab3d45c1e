// The title screen driven by tests/scenario/scripts/title_screen.play, once in
// this process (with a look at the state afterwards) and once through the real
// `orlaine` binary, whose exit status tells whether every step held.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/host/app/play_script.h"
#include "game/boot/game_lanuch.h"
#include "game/core/panel_controller.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

const std::filesystem::path kScript = std::filesystem::path(ORLAINE_SOURCE_DIR) / "tests/scenario/scripts/title_screen.play";

TEST(TitleScreen, ConsentPagesAndBackKey) {
  GameHarness game;
  eng::PlayScript script;
  script.screenshotDir = std::filesystem::path(ORLAINE_BINARY_DIR) / "scenario-shots" / "title";
  const auto result = script.RunFile(kScript, game.host());
  ASSERT_TRUE(result) << result.message;
  EXPECT_FALSE(GameLanuch::_instance->canExit);
  EXPECT_FALSE(PanelController::Instance().IsOpen("DressPanel"));
}

TEST(TitleScreen, TheBinaryRunsTheScriptHeadless) {
  TempDir data;
  const std::string command = std::string("cd '") + data.path().string() + "' && '" + ORLAINE_EXE +
                              "' --headless --lang en --data-dir '" + data.path().string() + "' --play-script '" +
                              kScript.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(std::filesystem::exists(data.path() / "exit-panel.png"));
}

}  // namespace
}  // namespace orl::testing
