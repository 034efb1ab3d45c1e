// The way into the dice board: the room menu's fourth button, which fits the
// menu bar clear of the fold handle at every window shape we ship for, and
// the board's way back.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/host/app/play_script.h"
#include "engine/scene/node.h"
#include "engine/ui/screen_space.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/data/local_data_manager.h"
#include "game/dice/dice_panel.h"
#include "game/dress/dress_panel.h"
#include "game/room/room_panel.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

constexpr const char* kRoom = "CanvasRoot/Canvas/RoomPanel(Clone)";

// Within half a pixel: the bar sits flush with the screen's left edge.
bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
  // A bar whose left edge lies at -0.3 still counts as inside a screen starting at 0; one at -0.6
  // does not.
  constexpr float e = 0.5f;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
         inner.y + inner.height <= outer.y + outer.height + e;
}
// Strict comparisons: rectangles that only share an edge, one ending at x = 100 and the other
// starting there, do not overlap. Unlike Inside, there is no tolerance.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void OpenRoom(GameHarness& game) {
  game.Frames(6);
  PanelController::Instance().Open<RoomPanel>({});
  // Long enough for the one-second loading panel to finish and the room to appear.
  game.Seconds(1.2);
  ASSERT_NE(RoomPanel::Instance(), nullptr);
}

void Click(GameHarness& game, const std::string& path) {
  eng::PlayScript script;
  // A click that the script cannot carry out fails the test with the script's own message; the
  // assertion leaves only this helper, not the test.
  const auto result = script.RunText("click " + path + "\n", game.host());
  ASSERT_TRUE(result.ok) << result.message;
}

TEST(DiceEntry, TheRoomMenuHoldsFourButtonsClearOfTheFoldHandle) {
  // Two 16:9 windows and one 4:3 window. The size is a constructor argument of the harness, so
  // each shape gets a new game.
  for (const auto& window : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1024, 768}}) {
    SCOPED_TRACE(std::to_string(window.first) + "x" + std::to_string(window.second));
    GameHarness game({}, true, eng::SystemLanguage::English, window);
    OpenRoom(game);
    // Gives a node's rectangle as seen by its own camera, so parts of the menu can be compared
    // with the window size. A missing node is reported and yields an empty rectangle; EXPECT is
    // needed because ASSERT cannot be used in a lambda that returns a value.
    auto bounds = [&](const char* path) {
      eng::Node* node = game.Find(std::string(kRoom) + "/" + path);
      EXPECT_NE(node, nullptr) << path;
      return node ? eng::ScreenBounds(*node, eng::CameraFor(*node)) : eng::Rect{};
    };
    const eng::Rect bar = bounds("UI/MenuPanel/Bar");
    const eng::Rect flex = bounds("UI/Flex");
    EXPECT_FALSE(Overlap(bar, flex));
    EXPECT_TRUE(Inside(bar, eng::Rect{0, 0, static_cast<float>(window.first), static_cast<float>(window.second)}));
    const char* buttons[] = {"UI/MenuPanel/BookButton", "UI/MenuPanel/DeleteAll", "UI/MenuPanel/Music",
                             "UI/MenuPanel/DiceButton"};
    for (size_t i = 0; i < 4; ++i) {
      const eng::Rect b = bounds(buttons[i]);
      EXPECT_TRUE(Inside(b, bar)) << buttons[i];
      // Starting at i + 1 compares each of the six pairs once and keeps a button from being tested
      // against itself.
      for (size_t j = i + 1; j < 4; ++j) EXPECT_FALSE(Overlap(b, bounds(buttons[j]))) << buttons[i] << " " << buttons[j];
    }
  }
}

TEST(DiceEntry, TheDiceButtonLeavesTheRoomSavedAndTheBoardReturnsToIt) {
  GameHarness game;
  OpenRoom(game);
  Click(game, std::string(kRoom) + "/UI/MenuPanel/DiceButton");
  // The callback runs only after the shrink and return, about 0.2 s, so the room is still open
  // right after the click.
  game.Seconds(0.3);  // the press feedback
  EXPECT_EQ(RoomPanel::Instance(), nullptr);
  // Read while the board is up, before Return opens the room again, so the save belongs to leaving
  // the room.
  EXPECT_TRUE(LocalDataManager::Instance().ReadData<LocalRoomData>("/RoomSave_0.data").has_value())
      << "the room is saved as on any close";
  ASSERT_NE(DicePanel::Instance(), nullptr);
  // The cells fly in and the token is placed within about 1.2 s; Return is clicked on a settled
  // board.
  game.Seconds(1.2);

  Click(game, "CanvasRoot/Canvas/DicePanel(Clone)/BG/Return");
  // The board is gone within two frames, while the room needs the loading second and is checked
  // later.
  game.Frames(2);
  EXPECT_EQ(DicePanel::Instance(), nullptr);
  game.Seconds(1.2);  // behind the loading panel
  EXPECT_NE(RoomPanel::Instance(), nullptr);
}

TEST(DiceEntry, ABoardEnteredFromTheDressScreenReturnsToANewDoll) {
  GameHarness game;
  game.Frames(6);
  // Return goes by this value to choose the screen behind the board. Setting it here stands in for
  // entering from the dress screen, which the test never opens itself.
  CommonData::Instance().M_ToDiceWay = ToDiceWay::Dress;
  CommonData::Instance().isFirstOpenDress = false;
  PanelController::Instance().Open<DicePanel>({});
  game.Seconds(1.2);
  Click(game, "CanvasRoot/Canvas/DicePanel(Clone)/BG/Return");
  // Covers the closing of the board and the loading second before the dress screen exists.
  game.Seconds(1.3);
  EXPECT_EQ(DicePanel::Instance(), nullptr);
  ASSERT_NE(DressPanel::Instance(), nullptr);
  EXPECT_TRUE(DressPanel::Instance()->isNewDoll);
}

}  // namespace
}  // namespace orl::testing
