// The rating prompt on the real game: offered once per install over the room
// screen after the third saved doll; the first star tapped is the answer; four
// or five stars open the store page and a return after five seconds brings the
// reward window, which grants a suit the player did not own, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/host/open_url.h"
#include "engine/ui/image.h"
#include "game/core/game_root.h"
#include "game/core/toast_tip.h"
#include "game/data/const_class.h"
#include "game/data/language_manager.h"
#include "game/data/prefs_data.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"
#include "game/panels/rate_award_panel.h"
#include "game/panels/rate_panel.h"
#include "game/platform/host_settings.h"
#include "game/room/room_panel.h"
#include "tests/game/logic/prompts_fixture.h"

namespace orl::testing {
namespace {

constexpr int kReward = 102;  // "Raterewards" of the shipped tables: two hairstyles
constexpr int kRewardItems[] = {2011, 3011};

class Rating : public FirstRunPrompts {
 protected:
  void SetUp() override {
    FirstRunPrompts::SetUp();
    eng::SetUrlRecording(true);  // each test starts with an empty record
  }
  void TearDown() override {
    eng::SetUrlLauncher(nullptr);
    FirstRunPrompts::TearDown();
  }

  void OpenRoom() {
    panels().Open<RoomPanel>({});
    game->Seconds(1.2);
  }
  void OpenPrompt() {
    panels().Open<RatePanel>({});
    game->Frames(1);
  }
  std::string Star(int n) { return std::string(kRate) + "/Google/Google/Grid/" + std::to_string(n); }
  bool StarFilled(int n) { return game->Find(Star(n) + "/Image")->GetComponent<eng::Image>()->enabled(); }
  void Away(double seconds) {
    game->host().SetFocus(false);
    game->Seconds(seconds);
    game->host().SetFocus(true);
    game->Frames(1);
  }
  bool ToStore() { return GameRoot::_instance->isToStore; }
  std::vector<int32_t> StoredSuits() { return PrefsData::Instance().GetIntList(ConstClass::ShopSuit); }
  bool Toast(int textId) { return Active("CanvasRoot/CanvasTips/Toast(Clone)") && TextAt("CanvasRoot/CanvasTips/Toast(Clone)/Text") == Lang(textId); }
};

TEST_F(Rating, OfferedOverTheRoomOnceThreeDollsAreSavedAndOnlyOncePerInstall) {
  struct Case {
    int dolls;
    bool offered;
  };
  for (const Case c : {Case{0, false}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.dolls);
    progress().SetBodySaveSum(c.dolls);
    EXPECT_EQ(RatingDue(), c.offered);
    OpenRoom();
    game->Seconds(0.3);
    EXPECT_FALSE(Exists(kRate)) << "the room is shown first";
    game->Seconds(0.5);
    EXPECT_EQ(Exists(kRate), c.offered);
    panels().Close(RoomPanel::kTypeName);
    game->Frames(1);
  }
  EXPECT_TRUE(progress().RatePromptShown());
  EXPECT_FALSE(RatingDue());

  panels().Close(RatePanel::kTypeName);
  progress().SetBodySaveSum(4);
  OpenRoom();
  game->Seconds(1);
  EXPECT_FALSE(Exists(kRate)) << "not twice in a run";
  Restart();
  OpenRoom();
  game->Seconds(1);
  EXPECT_FALSE(Exists(kRate)) << "nor in a later run";
}

TEST_F(Rating, TheFirstStarTappedIsTheAnswer) {
  OpenPrompt();
  ASSERT_TRUE(Active(std::string(kRate) + "/Google"));
  EXPECT_EQ(TextAt(std::string(kRate) + "/Google/Google/des1"), Lang(10052));
  Click(Star(2));
  Click(Star(5));  // within the half second: no second answer
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(StarFilled(n), n <= 2) << n;
  game->Seconds(0.6);
  EXPECT_FALSE(Exists(kRate));
  EXPECT_TRUE(Toast(10047));
  EXPECT_TRUE(eng::RecordedUrls().empty()) << "the fifth star did not send the player to the store";
  EXPECT_FALSE(ToStore());
}

TEST_F(Rating, FourStarsOpenTheStoreAndAReturnAfterFiveSecondsGrantsAnUnownedSuitOnce) {
  // The reward suit and its hairstyles are not the player's from the start.
  const auto owned = progress().GetDressSuit();
  EXPECT_EQ(std::find(owned.begin(), owned.end(), kReward), owned.end());
  progress().SetGuideFinished();
  StartToDress();
  Click(std::string(kBook) + "/BG/Close");
  for (int item : kRewardItems) EXPECT_FALSE(DressData::Instance().GridItem(item)->node().activeSelf()) << item;

  OpenPrompt();
  Click(Star(4));
  EXPECT_TRUE(StarFilled(4));
  EXPECT_FALSE(StarFilled(5));
  EXPECT_FALSE(ToStore()) << "nothing happens before the half second";
  game->Seconds(0.6);
  EXPECT_FALSE(Exists(kRate));
  EXPECT_EQ(eng::RecordedUrls(), std::vector<std::string>{host_settings::kStorePageUrl});
  EXPECT_TRUE(ToStore());

  Away(3);
  EXPECT_FALSE(Exists(kAward)) << "a short absence brings nothing";
  EXPECT_TRUE(ToStore());
  EXPECT_TRUE(StoredSuits().empty());
  Away(6);
  ASSERT_TRUE(Active(kAward));
  EXPECT_FALSE(ToStore());
  EXPECT_EQ(StoredSuits(), std::vector<int32_t>{kReward});
  EXPECT_EQ(TextAt(std::string(kAward) + "/YesButton/Text"), Lang(10066));
  // Shown again while open (a second open of the same window) it grants nothing more.
  panels().Open<RateAwardPanel>({});
  EXPECT_EQ(StoredSuits(), std::vector<int32_t>{kReward});
  // The open dress screen lists the hairstyles at once.
  for (int item : kRewardItems) EXPECT_TRUE(DressData::Instance().GridItem(item)->node().activeSelf()) << item;

  Click(std::string(kAward) + "/YesButton");
  game->Frames(1);
  EXPECT_FALSE(Exists(kAward));
  Away(6);
  EXPECT_FALSE(Exists(kAward)) << "one reward per store visit";
  const auto now = progress().GetDressSuit();
  EXPECT_EQ(std::count(now.begin(), now.end(), kReward), 1);
}

TEST_F(Rating, AStorePageThatDoesNotOpenArmsNoReward) {
  eng::SetUrlLauncher([](const std::string&) { return false; });
  OpenPrompt();
  Click(Star(5));
  game->Seconds(0.6);
  EXPECT_FALSE(Exists(kRate));
  EXPECT_FALSE(ToStore());
  EXPECT_TRUE(Toast(10047)) << "the player is thanked instead";
  Away(6);
  EXPECT_FALSE(Exists(kAward));
  EXPECT_TRUE(StoredSuits().empty());
}

}  // namespace
}  // namespace orl::testing
