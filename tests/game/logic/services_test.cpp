// The advertising service over a recording SDK, the desktop ad provider in
// the running game, and the analytics call-site rules.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/app/play_script.h"
#include "engine/scene/log.h"
#include "game/core/panel_controller.h"
#include "game/data/event_temp_data.h"
#include "game/platform/desktop_ad_sdk.h"
#include "game/services/ads_mediation.h"
#include "game/services/analytics.h"
#include "game/services/file_analytics.h"
#include "tests/game/logic/game_harness.h"

namespace orl {
namespace {

using testing::GameHarness;

// Runs the ad service over a fake SDK that writes its requests, shows and banner calls down as
// strings, so a test can compare a whole sequence, and that keeps the reward handler for the test
// to fire by hand. Other tests play the desktop provider's video inside a running game, and send
// analytics events to a recording back end and to a file. The provider and the controllers are
// shared by the whole process, so what one test sets there can reach the next.
class RecordingSdk : public IAdSdk {
 public:
  // Readiness questions are answered from here and not recorded, so they never show up in the
  // expected call lists.
  bool ready = true;
  std::vector<std::string> calls;
  std::function<void()> reward;
  AdSdkEvents events;

  void LoadRewardedPlugin(const std::string& u) override { calls.push_back("rewardedPlugin " + u); }
  void LoadBannerPlugin(const std::string& u) override { calls.push_back("bannerPlugin " + u); }
  void RequestRewarded(const std::string& u, bool autoReload) override {
    calls.push_back("request " + u + (autoReload ? " auto" : ""));
  }
  bool IsRewardedReady(const std::string&) override { return ready; }
  void ShowRewarded(const std::string&) override { calls.push_back("show"); }
  void CreateBanner(const std::string&, BannerPosition p) override {
    calls.push_back(p == BannerPosition::BottomCenter ? "banner bottom" : "banner top");
  }
  void SetBannerVisible(bool v) override { calls.push_back(v ? "banner visible" : "banner hidden"); }
  void SetEvents(AdSdkEvents e) override { events = std::move(e); }
  void SetRewardHandler(std::function<void()> r) override { reward = std::move(r); }
};

TEST(AdsMediation, BannerPositionIsChosenOnlyWhenFirstCreated) {
  RecordingSdk sdk;
  ADS_Mediation ads(sdk, "R", "B");
  ads.InitAds();
  // The first ShowBanner creates the banner at the bottom. After the hide, ShowBanner(2) only
  // makes that banner visible again: the list has no second creation, whatever position is asked
  // for.
  ads.ShowBanner(1);
  ads.HideBanner();
  ads.ShowBanner(2);
  EXPECT_EQ(sdk.calls, (std::vector<std::string>{"rewardedPlugin R", "bannerPlugin B", "request R auto",
                                                 "banner bottom", "banner hidden", "banner visible"}));
}

TEST(AdsMediation, TheLoadResultsOfTheFirstRequestReachTheDebugLog) {
  // The desktop provider answers a request at once: the service must already listen.
  std::vector<std::string> lines;
  // The sink is global and writes into a local vector, so the earlier one must be back before this
  // test returns. Other log levels are dropped to keep the exact comparison below stable.
  const eng::LogSink before = eng::SetLogSink([&](eng::LogLevel level, std::string_view m) {
    if (level == eng::LogLevel::Debug) lines.emplace_back(m);
  });
  auto& sdk = DesktopAdSdk::Instance();
  // Readiness is set before each InitAds, because the provider answers the request during that
  // call.
  sdk.SetReadiness(DesktopAdSdk::Readiness::Always);
  ADS_Mediation(sdk, "R1", "B1").InitAds();
  sdk.SetReadiness(DesktopAdSdk::Readiness::Never);
  ADS_Mediation(sdk, "R2", "B2").InitAds();
  // The provider is a shared instance; Always is restored so that later tests do not inherit one
  // without videos.
  sdk.SetReadiness(DesktopAdSdk::Readiness::Always);
  eng::SetLogSink(before);
  EXPECT_EQ(lines, (std::vector<std::string>{"激励广告源加载成功:R1", "激励整个广告位加载结果：True R1",
                                             "激励广告源加载失败:R2 no fill", "激励整个广告位加载结果：False R2"}));
}

TEST(AdsMediation, OnlyTheLatestVideosCallbackRunsAndEachShowCounts) {
  GameHarness game;  // the "no video" toast and the counters need the running game
  game.Frames(6);
  RecordingSdk sdk;
  ADS_Mediation ads(sdk, "R", "B");
  ads.InitAds();
  // Taken as a baseline, since the check is on the growth and not on the number the game starts
  // with.
  const int before = EventTempData::Instance().StimulateAdsNum();
  int first = 0, second = 0;
  EXPECT_TRUE(ads.PlayStimulateAds([&] { ++first; }, "suit"));
  EXPECT_TRUE(ads.PlayStimulateAds([&] { ++second; }, "suit"));
  ASSERT_TRUE(sdk.reward);
  // Stands for one finished video. Both shows were accepted, but the second replaced the first
  // one's handler, so only the second callback runs.
  sdk.reward();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The counter follows accepted shows, not rewards: two shows and a single reward add 2.
  EXPECT_EQ(EventTempData::Instance().StimulateAdsNum(), before + 2);

  sdk.ready = false;
  int never = 0;
  EXPECT_FALSE(ads.PlayStimulateAds([&] { ++never; }, "suit"));
  EXPECT_TRUE(PanelController::Instance().IsOpen("ToastTip"));  // text 10033: no video ready
  EXPECT_FALSE(sdk.reward);  // the old handler is gone too
}

TEST(AdsController, SecondInitKeepsTheFirstService) {
  GameHarness game;
  game.Frames(6);
  IAds* installed = AdsController::Instance().AdsInstance();
  ASSERT_NE(installed, nullptr);
  RecordingSdk sdk;
  AdsController::Instance().Init(std::make_unique<ADS_Mediation>(sdk, "X", "Y"));
  EXPECT_EQ(AdsController::Instance().AdsInstance(), installed);
  // The refused service is not even initialised, as InitAds would have left its plugin and request
  // calls here.
  EXPECT_TRUE(sdk.calls.empty());
}

TEST(DesktopAds, RewardAfterTheCountdownButNotWhenClosedEarly) {
  GameHarness game;
  game.Frames(6);
  IAds& ads = *AdsController::Instance().AdsInstance();
  int rewards = 0;
  ASSERT_TRUE(ads.PlayStimulateAds([&] { ++rewards; }, "suit"));
  ASSERT_NE(game.Find("CanvasRoot/CanvasTips/RewardedAd(Clone)"), nullptr);
  eng::PlayScript script;
  // Closes the video after one second, before the countdown is through; the two extra frames let
  // the close take effect before the window is looked for.
  auto r = script.RunText("wait 1\nclick CanvasRoot/CanvasTips/RewardedAd(Clone)/Close\nframes 2\n", game.host());
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(game.Find("CanvasRoot/CanvasTips/RewardedAd(Clone)"), nullptr);

  ASSERT_TRUE(ads.PlayStimulateAds([&] { ++rewards; }, "suit"));
  // The 0.2 s on top carry the clock past the end of the countdown, so the check does not hang on
  // a single frame.
  game.Seconds(DesktopAdSdk::kCountdownSeconds + 0.2);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(game.Find("CanvasRoot/CanvasTips/RewardedAd(Clone)"), nullptr);

  DesktopAdSdk::Instance().SetReadiness(DesktopAdSdk::Readiness::Never);
  EXPECT_FALSE(ads.PlayStimulateAds([&] { ++rewards; }, "suit"));
}

// The controller owns the back end, so the list is held by pointer and stays with the test. A "+"
// after a name marks the overload with parameters; their values are not recorded, and neither are
// properties.
class RecordingAnalytics : public IAnalytics {
 public:
  std::vector<std::string>* events;
  explicit RecordingAnalytics(std::vector<std::string>* e) : events(e) {}
  void InitAnalytics() override { events->push_back("init"); }
  void SetProperty(const std::string&, const AnalyticsValue&, PropertyType) override {}
  void EventTrack(const std::string& name) override { events->push_back(name); }
  void EventTrack(const std::string& name, const AnalyticsParams&) override { events->push_back(name + "+"); }
};

TEST(Analytics, OnceEventsClearTheirFlagWithOrWithoutABackEnd) {
  // Starts without a back end, whatever ran before.
  AnalyticsController::ResetInstance();
  bool flag = true;
  auto get = [&] { return flag; };
  auto set = [&](bool v) { flag = v; };
  TrackFirstTime("Orlaine_FirstPhotoBtn", get, set);  // no back end: dropped, flag cleared
  EXPECT_FALSE(flag);

  std::vector<std::string> events, other;
  AnalyticsController::Instance().Init(std::make_unique<RecordingAnalytics>(&events));
  // The second Init is ignored: "init" appears once in events, and nothing reaches other.
  AnalyticsController::Instance().Init(std::make_unique<RecordingAnalytics>(&other));
  // The flag was cleared by the dropped call above, so the event is not sent now that a back end
  // exists.
  TrackFirstTime("Orlaine_FirstPhotoBtn", get, set);  // the milestone does not come back
  TrackEvent("PhotoClickBtn");
  TrackEvent("BookPanel", {{"BookPanel", std::string("Dress")}});
  EXPECT_EQ(events, (std::vector<std::string>{"init", "PhotoClickBtn", "BookPanel+"}));
  EXPECT_TRUE(other.empty());
  // Drops the back end, which points at a vector local to this test.
  AnalyticsController::ResetInstance();
}

TEST(Analytics, FileBackEndWritesOneJsonObjectPerEvent) {
  testing::TempDir dir;
  FileAnalytics file(dir.path() / "events.jsonl");
  file.EventTrack("ADBookUnlock", {{"ADBook", int64_t{16}}});
  // Read while the writer is still alive, so the line has to reach the file without waiting for
  // its destructor. The integer must come out as a bare 16, without quotes.
  std::ifstream in(dir.path() / "events.jsonl");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, R"({"event":"ADBookUnlock","params":{"ADBook":16}})");
}

}  // namespace
}  // namespace orl
