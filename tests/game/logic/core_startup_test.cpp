// The start-up sequence, the back key and focus handling, on the real game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/host/app/play_script.h"
#include "game/core/common_object.h"
#include "game/boot/game_lanuch.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/data/event_temp_data.h"
#include "game/platform/desktop_ad_sdk.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "game/services/file_analytics.h"
#include "tests/game/logic/game_harness.h"

namespace orl {
namespace {

using testing::GameHarness;

// A file that cannot be opened gives an empty string, so a search in the result finds nothing and
// the caller's expectation fails.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// ASSERT_TRUE returns from this helper only: after a failed script the calling test is marked
// failed but still runs its remaining lines.
void RunScript(GameHarness& game, std::string_view script) {
  eng::PlayScript runner;
  const auto result = runner.RunText(script, game.host());
  ASSERT_TRUE(result.ok) << result.message;
}

TEST(StartUp, RunsOneStepPerFrame) {
  GameHarness game;
  game.Frames(1);  // step 0: tables, loader, panel framework, texts
  EXPECT_NE(PanelController::Instance().root(), nullptr);
  EXPECT_FALSE(CommonData::Instance().DressTableData.empty());
  // Checked before step 1 as well as after it, so a step that ran a frame early would fail the
  // test.
  EXPECT_EQ(AdsController::Instance().AdsInstance(), nullptr);
  game.Frames(1);  // step 1: advertising
  EXPECT_NE(AdsController::Instance().AdsInstance(), nullptr);
  EXPECT_FALSE(PanelController::Instance().IsOpen("StartPanel"));
  game.Frames(1);  // step 2: the title screen, two frames after step 0
  EXPECT_TRUE(PanelController::Instance().IsOpen("StartPanel"));
  EXPECT_NE(game.Find("CanvasRoot/Canvas/StartLoading"), nullptr);
  game.Frames(1);  // step 3: the overlay goes, the touch effect comes
  EXPECT_EQ(game.Find("CanvasRoot/Canvas/StartLoading"), nullptr);
  EXPECT_NE(game.Find("CanvasRoot/CanvasTips/clickPtc(Clone)"), nullptr);
  // Still set after step 3, because reporting the first start in step 4 is what clears it.
  EXPECT_TRUE(EventTempData::Instance().Event_IsFirstGame());
  game.Frames(1);  // step 4: the first start is reported
  EXPECT_FALSE(EventTempData::Instance().Event_IsFirstGame());
}

TEST(StartUp, SecondRunKeepsFlagsAndReportsNoFirstStart) {
  // Declared ahead of every harness, so the directory outlives them all and each run starts from
  // what the run before saved.
  testing::TempDir data;
  const auto events = data.path() / "events.jsonl";
  for (int run = 0; run < 2; ++run) {
    GameHarness game(data.path());
    // Must come before the frames: the first start is reported in step 4, and a later Init would
    // miss it. Both runs write to the same log.
    AnalyticsController::Instance().Init(std::make_unique<FileAnalytics>(events));
    game.Frames(6);
    // Set in the first run only, so the 3 read at the end must have lasted through the whole
    // second run.
    if (run == 0) CommonData::Instance().GameData().SetBodySaveSum(3);
    game.Frames(1);
  }
  const std::string log = ReadAll(events);
  const auto first = log.find("Orlaine_FirstGame");
  EXPECT_NE(first, std::string::npos);
  // Searching from one past the first hit finds a second report from either run; the log is
  // printed if there is one.
  EXPECT_EQ(log.find("Orlaine_FirstGame", first + 1), std::string::npos) << log;
  // No frame is run on this harness: the saved value has to be there once it is constructed.
  GameHarness again(data.path(), false);
  EXPECT_EQ(CommonData::Instance().GameData().BodySaveSum(), 3);
}

TEST(BackKey, ToastThenExitPanelThenNo) {
  GameHarness game;
  game.Frames(6);
  // The first escape shows the toast and sets canExit; the second, pressed while the toast is
  // still up, opens the exit panel instead.
  RunScript(game, R"(
key escape
frames 2
expect CanvasRoot/CanvasTips/Toast(Clone) exists
key escape
frames 2
expect CanvasRoot/CanvasTips/ExitPanel(Clone) exists
click CanvasRoot/CanvasTips/ExitPanel(Clone)/bg/No
wait 0.1
expect CanvasRoot/CanvasTips/ExitPanel(Clone) missing
)");
  EXPECT_FALSE(GameLanuch::_instance->canExit);
  game.Frames(1);
  EXPECT_TRUE(GameLanuch::_instance->showExitToast);
}

TEST(BackKey, PressAfterTheToastClosedShowsTheToastAgain) {
  GameHarness game;
  game.Frames(6);
  // A toast closes by itself after about 1.1 s, so after 1.5 s canExit is down and the next escape
  // counts as a first press.
  RunScript(game, "key escape\nwait 1.5\n");
  EXPECT_FALSE(GameLanuch::_instance->canExit);  // the toast closed by itself
  RunScript(game, "key escape\nframes 2\n");
  EXPECT_FALSE(PanelController::Instance().IsOpen("ExitPanel"));
  EXPECT_TRUE(GameLanuch::_instance->canExit);
}

TEST(Focus, BannerReturnsSixSecondsAfterFocusUnlessFocusIsLostAgain) {
  GameHarness game;
  game.Frames(6);
  auto& sdk = DesktopAdSdk::Instance();
  game.host().SetFocus(false);
  game.host().SetFocus(true);
  // 5.9 s and then 0.2 s more put the two checks on either side of the six-second delay.
  game.Seconds(5.9);
  EXPECT_EQ(sdk.banner(), nullptr);
  game.Seconds(0.2);
  ASSERT_NE(sdk.banner(), nullptr);
  EXPECT_TRUE(sdk.banner()->activeSelf());

  game.host().SetFocus(false);
  EXPECT_FALSE(sdk.banner()->activeSelf());  // hidden on every focus change
  game.host().SetFocus(true);
  game.Seconds(3);
  game.host().SetFocus(false);  // within 6 s: the pending re-show is cancelled
  game.host().SetFocus(true);
  // Six seconds after the earlier return but only three after the latest one, so the current
  // re-show is still pending when focus goes again.
  game.Seconds(3);
  game.host().SetFocus(false);
  // Focus stays lost, and 10 s outlasts the 3 s left of the last delay, so a re-show that was not
  // cancelled would be visible.
  game.Seconds(10);
  EXPECT_FALSE(sdk.banner()->activeSelf());
}

TEST(Focus, StoreReturnOpensTheRewardOnlyAfterFiveSeconds) {
  GameHarness game;
  game.Frames(6);
  GameLanuch::_instance->isToStore = true;
  game.host().SetFocus(false);
  // Time away is counted from the loss of focus: 4.9 s falls short and leaves isToStore set, while
  // the 5.1 s of the second trip clears it.
  game.Seconds(4.9);
  game.host().SetFocus(true);
  EXPECT_TRUE(GameLanuch::_instance->isToStore);  // judged again on the next return
  game.host().SetFocus(false);
  game.Seconds(5.1);
  game.host().SetFocus(true);
  EXPECT_FALSE(GameLanuch::_instance->isToStore);
}

}  // namespace
}  // namespace orl

namespace orl {
namespace {

TEST(Music, SwitchStopsTheMusicAtOnceAndStaysOffAfterARestart) {
  testing::TempDir data;
  {
    // The inner scope ends this harness before the second one starts on the same directory, which
    // makes it a restart.
    GameHarness game(data.path());
    // Music starts only after kAudioDelayFrames; checking sooner would find silence whatever the
    // switch says.
    game.Frames(CommonObject::kAudioDelayFrames + 2);
    ASSERT_NE(CommonObject::_instance, nullptr);
    EXPECT_TRUE(CommonObject::_instance->music.IsPlaying());
    CommonData::Instance().GameData().SetMusicSwitch(false);  // broadcasts Music
    // No frame runs between the switch and this check, so the broadcast must stop the music within
    // the setter call.
    EXPECT_FALSE(CommonObject::_instance->music.IsPlaying());
    game.Frames(1);
  }
  GameHarness again(data.path());
  // The same wait as in the first run, so the silence comes from the saved switch and not from
  // audio that has yet to start.
  again.Frames(CommonObject::kAudioDelayFrames + 2);
  EXPECT_FALSE(CommonObject::_instance->music.IsPlaying());
  CommonData::Instance().GameData().SetMusicSwitch(true);
  EXPECT_TRUE(CommonObject::_instance->music.IsPlaying());
}

}  // namespace
}  // namespace orl
