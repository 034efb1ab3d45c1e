#pragma once
// The real game booted headless with the dice board a click away: a local
// clock the test sets, the board opened the way the room's button opens it,
// clicks through the real hit test, and what the board's windows show.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/app/play_script.h"
#include "engine/host/app/screenshot.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/ui/text.h"
#include "game/base/local_clock.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/dice/dice_data.h"
#include "game/dice/dice_grid.h"
#include "game/dice/dice_panel.h"
#include "game/dice/dice_role.h"
#include "game/platform/desktop_ad_sdk.h"
#include "game/services/analytics.h"
#include "tests/game/logic/calendar_time.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {

// A local clock that says what it is told.
class SetClock : public LocalClock {
 public:
  SetClock() { Set(2024, 5, 1, 12, 0, 0); }
  std::tm Now() const override { return now_; }
  void Set(int year, int month, int day, int hour, int minute, int second) {
    std::tm t = CalendarTime(year, month, day, hour, minute, second);
    t.tm_isdst = -1;
    std::mktime(&t);  // normalised, weekday and all
    now_ = t;
  }
  // Moves the clock on by `seconds` (across midnight and month ends).
  void Advance(int seconds) {
    now_.tm_sec += seconds;
    now_.tm_isdst = -1;
    std::mktime(&now_);
  }

 private:
  std::tm now_{};
};

// Keeps the analytics events' names.
class EventNames : public IAnalytics {
 public:
  explicit EventNames(std::shared_ptr<std::vector<std::string>> names) : names_(std::move(names)) {}
  void InitAnalytics() override {}
  void SetProperty(const std::string&, const AnalyticsValue&, PropertyType) override {}
  void EventTrack(const std::string& name) override { names_->push_back(name); }
  void EventTrack(const std::string& name, const AnalyticsParams&) override { names_->push_back(name); }

 private:
  std::shared_ptr<std::vector<std::string>> names_;
};

class DiceBoard : public ::testing::Test {
 protected:
  static constexpr const char* kBoard = "CanvasRoot/Canvas/DicePanel(Clone)";
  static constexpr const char* kCoinWindow = "CanvasRoot/CanvasWindows/BookRewardPanel(Clone)";
  static constexpr const char* kSuitWindow = "CanvasRoot/CanvasWindows/BookRewardSuitPanel(Clone)";
  static constexpr const char* kTurnWindow = "CanvasRoot/CanvasWindows/TurnRewardPanel(Clone)";
  static constexpr const char* kStepWindow = "CanvasRoot/Canvas/AddappointPanel(Clone)";
  static constexpr const char* kToast = "CanvasRoot/CanvasTips/Toast(Clone)";
  static constexpr const char* kGo = "CanvasRoot/Canvas/DicePanel(Clone)/BG/DiceGO/GOButton";
  // The shipped board: 22 cells; a few of them by position.
  static constexpr int kCells = 22;
  static constexpr int kCoins20 = 2;      // Gold, 20 coins
  static constexpr int kDresses = 3;      // DressItem
  static constexpr int kSteps = 5;        // Appoint
  static constexpr int kCoatsBeforeSuit = 11;
  static constexpr int kSuit = 12;        // DressSuit

  void SetUp() override {
    LocalClock::Install(&clock);
    game.Frames(6);
    AnalyticsController::Instance().Init(std::make_unique<EventNames>(events));
    eng::Random::Seed(20240501);
  }
  void TearDown() override { LocalClock::Install(nullptr); }

  PanelController& panels() { return PanelController::Instance(); }
  DiceData& dice() { return DiceData::Instance(); }
  DiceGameData& progress() { return DiceData::Instance().GameDatas(); }
  DiceRole* token() { return DiceData::Instance().RoleIns.Get(); }
  DiceGridBase& Cell(int position) { return *DiceData::Instance().DiceGridList.at(static_cast<size_t>(position - 1)); }

  // Opens the board with the token on `position` and waits out the fly-in.
  void OpenBoard(int position = 1) {
    progress().SetCurrentPos(position);
    panels().Open<DicePanel>({});
    game.Seconds(1.2);
    ASSERT_NE(DicePanel::Instance(), nullptr);
  }
  // Walks the token `steps` cells as a roll of that face would and waits for the landing.
  void Walk(int steps) {
    ASSERT_NE(token(), nullptr);
    token()->Walk(steps);
    game.Seconds(0.5 * steps + 0.5);
  }

  void Click(const std::string& path) {
    eng::PlayScript script;
    const auto result = script.RunText("click " + path + "\n", game.host());
    ASSERT_TRUE(result.ok) << result.message;
  }
  // A video of the window at `window` watched to its reward.
  void WatchVideo(const std::string& window) {
    Click(window + "/BG/YesButton");
    ASSERT_TRUE(DesktopAdSdk::Instance().rewardedShowing());
    game.Seconds(DesktopAdSdk::kCountdownSeconds + 0.2);
  }
  bool Exists(const std::string& path) { return game.Find(path) != nullptr; }
  bool Active(const std::string& path) {
    eng::Node* node = game.Find(path);
    return node && node->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    eng::Node* node = game.Find(path);
    eng::Text* text = node ? node->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(events->begin(), events->end(), name));
  }
  void Screenshot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(ORLAINE_BINARY_DIR) / "dice-shots";
    std::filesystem::create_directories(dir);
    auto picture = game.host().Capture();
    std::string error;
    if (picture) eng::WriteScreenshot(*picture, dir / name, error);
  }

  SetClock clock;
  GameHarness game;
  std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
};

}  // namespace orl::testing
