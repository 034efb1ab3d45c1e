#pragma once
// The real game booted headless on a data directory of its own, for the
// first-run prompts: restarts keep the directory (a returning player), taps go
// through the real hit test, analytics events are recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/app/play_script.h"
#include "engine/host/open_url.h"
#include "engine/input/event_system.h"
#include "engine/scene/node.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/services/analytics.h"
#include "tests/game/logic/game_harness.h"
#include "tests/game/logic/recording_analytics.h"

namespace orl::testing {

using TrackedEvent = Event;
using EventRecorder = RecordingAnalytics;

class FirstRunPrompts : public ::testing::Test {
 protected:
  static constexpr const char* kTitle = "CanvasRoot/Canvas/StartPanel(Clone)";
  static constexpr const char* kAge = "CanvasRoot/CanvasWindows/AgePanel(Clone)";
  static constexpr const char* kDress = "CanvasRoot/Canvas/DressPanel(Clone)";
  static constexpr const char* kBook = "CanvasRoot/CanvasWindows/BookPanel(Clone)";
  static constexpr const char* kGuide = "CanvasRoot/CanvasWindows/GuidePanel(Clone)/Guide";
  static constexpr const char* kRoom = "CanvasRoot/Canvas/RoomPanel(Clone)";
  static constexpr const char* kRate = "CanvasRoot/CanvasEffect/RatePanel(Clone)";
  static constexpr const char* kAward = "CanvasRoot/CanvasTips/RateAwardPanel(Clone)";

  void SetUp() override { Restart(); }
  void TearDown() override { game.reset(); }

  // Quits and starts again on the same data directory; the title screen is up.
  void Restart() {
    game.reset();
    events.clear();
    game = std::make_unique<GameHarness>(data.path());
    game->Frames(6);
    AnalyticsController::Instance().Init(std::make_unique<EventRecorder>(&events));
  }

  // A real tap at the centre of the node at `path`; fails when something covers it.
  void Click(const std::string& path) {
    eng::PlayScript script;
    const auto result = script.RunText("click " + path + "\n", game->host());
    ASSERT_TRUE(result.ok) << result.message;
  }
  // Why a tap at `path` would not reach it ("" when it would).
  std::string Unreachable(const std::string& path) {
    eng::Node* node = game->Find(path);
    if (!node) return "no node at " + path;
    eng::Vec2 point;
    std::string why;
    return eng::PlayScript::Reach(game->host(), *node, point, why) ? "" : why;
  }
  // A tap at the centre of `path` whatever lies above it.
  void TapOver(const std::string& path) {
    eng::Node* node = game->Find(path);
    ASSERT_NE(node, nullptr) << path;
    const eng::Vec2 p = eng::ScreenBounds(*node, eng::CameraFor(*node)).Center();
    game->host().events().PointerDown(p);
    game->host().events().PointerUp(p);
    game->Frames(1);
  }
  bool Active(const std::string& path) {
    eng::Node* node = game->Find(path);
    return node && node->activeInHierarchy();
  }
  bool Exists(const std::string& path) { return game->Find(path) != nullptr; }
  std::string TextAt(const std::string& path) {
    eng::Node* node = game->Find(path);
    auto* text = node ? node->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "<no text at " + path + ">";
  }

  // Consent, then the title screen's start button.
  void PressStart() {
    Click(std::string(kTitle) + "/DBT/Check");
    Click(std::string(kTitle) + "/BG/Start");
    game->Frames(1);
  }
  // From the title screen to the dress screen with its book, the age answered.
  void StartToDress() {
    PressStart();
    if (Exists(kAge)) {
      Click(std::string(kAge) + "/BG/Grid/12");
      Click(std::string(kAge) + "/EnterGameBtn");
    }
    game->Seconds(1.3);
  }

  GameData& progress() { return CommonData::Instance().GameData(); }
  PanelController& panels() { return PanelController::Instance(); }

  TempDir data;
  std::unique_ptr<GameHarness> game;
  std::vector<TrackedEvent> events;
};

}  // namespace orl::testing
