// A player whose preference file holds suit lists of the wrong shape still
// reaches the dress screen and the room: the lists are read as far as they
// are valid, with one warning each, and no error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/app/play_script.h"
#include "engine/host/preference_store.h"
#include "engine/scene/log.h"
#include "game/data/const_class.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

constexpr const char* kToDressAndRoom = R"(
frames 6
click CanvasRoot/Canvas/StartPanel(Clone)/DBT/Check
click CanvasRoot/Canvas/StartPanel(Clone)/BG/Start
wait 1.6
expect CanvasRoot/CanvasWindows/BookPanel(Clone) active
key escape
wait 0.3
expect CanvasRoot/Canvas/DressPanel(Clone) active
click CanvasRoot/Canvas/DressPanel(Clone)/UI/Scroll/Save
wait 0.3
click CanvasRoot/Canvas/DressPanel(Clone)/UI/SaveTip/bg/Yes
wait 1.6
expect CanvasRoot/Canvas/RoomPanel(Clone) active
)";

TEST(DamagedPreferences, SuitListsOfTheWrongShapeStopNoStart) {
  TempDir data;
  PassFirstRunPrompts(data.path());
  {
    eng::PreferenceStore store(data.path() / eng::PreferenceStore::kFileName);
    store.SetString(ConstClass::ShopSuit, "1,x");
    store.SetString(ConstClass::RoomSuit, "abc");
    ASSERT_TRUE(store.Flush());
  }
  std::vector<std::string> errors;
  eng::LogSink old = eng::SetLogSink([&errors](eng::LogLevel level, std::string_view m) {
    if (level == eng::LogLevel::Error) errors.emplace_back(m);
  });
  {
    GameHarness game(data.path());
    eng::PlayScript script;
    script.output = [](std::string_view) {};
    const auto result = script.RunText(kToDressAndRoom, game.host());
    EXPECT_TRUE(result) << result.message;
  }
  eng::SetLogSink(std::move(old));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace orl::testing
