// The desktop's window shapes: a new player's walk over every screen
// (scripts/desktop_walk.play) at each of the six shapes the desktop must serve,
// and the window resized through all of them while each screen is open
// (scripts/desktop_resize.play). Every click must reach its control; the
// screenshots land in <build>/scenario-shots/desktop/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/host/app/play_script.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

const std::filesystem::path kScripts = std::filesystem::path(ORLAINE_SOURCE_DIR) / "tests/scenario/scripts";
const std::filesystem::path kShots = std::filesystem::path(ORLAINE_BINARY_DIR) / "scenario-shots" / "desktop";

struct Shape {
  int width, height;
};
const Shape kShapes[] = {{1280, 720}, {1920, 1080}, {1920, 1200}, {1024, 768}, {1600, 600}, {1080, 1920}};

std::string Name(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// Every root canvas of the game shows the whole 1920x1080 reference area.
void ExpectTheReferenceAreaVisible(GameHarness& game) {
  for (const char* layer : {"CanvasRoot/Canvas", "CanvasRoot/CanvasEffect", "CanvasRoot/CanvasWindows",
                            "CanvasRoot/CanvasTips"}) {
    const eng::Canvas* canvas = game.Find(layer)->GetComponent<eng::Canvas>();
    const eng::Vec2 size = canvas->canvasSize();
    EXPECT_GE(size.x, 1920 - 0.01f) << layer;
    EXPECT_GE(size.y, 1080 - 0.01f) << layer;
    EXPECT_TRUE(std::abs(size.x - 1920) < 0.02f || std::abs(size.y - 1080) < 0.02f) << layer;
  }
}

class DesktopShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(DesktopShapes, ANewPlayerWalksEveryScreen) {
  const Shape shape = GetParam();
  GameHarness game;
  game.host().Resize(shape.width, shape.height);
  ASSERT_EQ(eng::Screen::width, shape.width);
  eng::PlayScript script;
  script.output = [](std::string_view) {};
  script.screenshotDir = kShots / Name(shape);
  std::filesystem::remove_all(script.screenshotDir);  // only this run's pictures
  const auto result = script.RunFile(kScripts / "desktop_walk.play", game.host());
  ASSERT_TRUE(result) << result.message;
  ExpectTheReferenceAreaVisible(game);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DesktopShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& p) { return "w" + Name(p.param); });

TEST(DesktopResize, EveryScreenFollowsTheWindowThroughEveryShape) {
  GameHarness game;
  eng::PlayScript script;
  script.output = [](std::string_view) {};
  script.screenshotDir = kShots / "resized";
  std::filesystem::remove_all(script.screenshotDir);
  const auto result = script.RunFile(kScripts / "desktop_resize.play", game.host());
  ASSERT_TRUE(result) << result.message;
  // Back at 1280x720 after the last shape; laid out again for it.
  EXPECT_EQ(eng::Screen::width, 1280);
  ExpectTheReferenceAreaVisible(game);
  const eng::Vec2 size = game.Find("CanvasRoot/Canvas")->GetComponent<eng::Canvas>()->canvasSize();
  EXPECT_NEAR(size.x, 1920, 0.01f);
  EXPECT_NEAR(size.y, 1080, 0.01f);
}

}  // namespace
}  // namespace orl::testing
