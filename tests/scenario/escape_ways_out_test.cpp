// Escape as the way out of the screens and windows that came after the first
// ones, driven by tests/scenario/scripts/escape_ways_out.play.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/host/app/play_script.h"
#include "game/core/panel_controller.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

TEST(EscapeWaysOut, EveryNewScreenClosesOnEscapeBeforeTheBackKey) {
  TempDir data;
  PassFirstRunPrompts(data.path());
  GameHarness game(data.path());
  eng::PlayScript script;
  const auto result = script.RunFile(
      std::filesystem::path(ORLAINE_SOURCE_DIR) / "tests/scenario/scripts/escape_ways_out.play", game.host());
  ASSERT_TRUE(result) << result.message;
  EXPECT_FALSE(PanelController::Instance().IsOpen("ExitPanel"));
}

}  // namespace
}  // namespace orl::testing
