// What the board's cells pay and how their windows show it: coins with a
// video that pays them again, consolations, the suit prize won through the
// suit book's own reward step, the flying coins, and the daily caps with
// their new start at local midnight.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/data/prefs_data.h"
#include "game/dice/currency_collect.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_panel.h"
#include "tests/game/logic/dice_fixture.h"

namespace orl::testing {
namespace {

class DiceRewards : public DiceBoard {
 protected:
  eng::Vec3 LocalOf(const std::string& path) { return game.Find(path)->rect().localPosition(); }
  UICurrentcyCollect& Coins() { return *UICurrentcyCollect::Instance(); }
  size_t FlyingCoins() {
    eng::Node* container = Coins().parentOfCurrency.Get();
    return container ? container->childCount() : 0;
  }
  // Lands on `position` as a walk would end there.
  void Land(int position) {
    Cell(position).OnTrigger();
    game.Frames(2);
  }
  // The toast's text while it is up, or none.
  std::string Toast() {
    PanelBase* toast = panels().Registered("ToastTip");
    return toast && !toast->isCaching ? TextAt(std::string(kToast) + "/Text") : "<no toast>";
  }
};

TEST_F(DiceRewards, ACoinCellPaysAtOnceAndItsVideoPaysTheAmountAgain) {
  OpenBoard(1);
  Walk(1);
  ASSERT_TRUE(Exists(kCoinWindow));
  EXPECT_EQ(progress().Gold(), 20);
  EXPECT_EQ(PrefsData::Instance().GetInt("DiceGold", -1), 20);
  EXPECT_EQ(TextAt(std::string(kBoard) + "/BG/Gold/Text"), "20");
  const std::string w = kCoinWindow;
  EXPECT_EQ(TextAt(w + "/BG/title/Text"), "Lucky Reward");
  EXPECT_EQ(TextAt(w + "/BG/Grid/Text"), "20");
  EXPECT_EQ(TextAt(w + "/BG/des"), "Today: 1/15");
  EXPECT_EQ(TextAt(w + "/BG/YesButton/Text"), "Double It!");
  EXPECT_EQ(TextAt(w + "/BG/defaultButton/Text"), "Collect");
  EXPECT_TRUE(Active(w + "/BG/YesButton/ads"));
  EXPECT_FALSE(Active(w + "/BG/Grid/bg"));
  EXPECT_EQ(LocalOf(w + "/BG/YesButton").x, -182.0f);
  EXPECT_EQ(LocalOf(w + "/BG/defaultButton").x, 182.0f);
  EXPECT_EQ(LocalOf(w + "/BG/defaultButton").y, -290.0f);
  Screenshot("coin-window.png");

  // A video closed early pays nothing and leaves the window as it was.
  Click(w + "/BG/YesButton");
  Click("CanvasRoot/CanvasTips/RewardedAd(Clone)/Close");
  EXPECT_EQ(progress().Gold(), 20);
  EXPECT_TRUE(Exists(kCoinWindow));

  WatchVideo(w);
  EXPECT_EQ(progress().Gold(), 40);
  EXPECT_EQ(TextAt(std::string(kBoard) + "/BG/Gold/Text"), "40");
  EXPECT_FALSE(Exists(kCoinWindow));
  // The window's close sends 20 coins flying; a second request meanwhile is dropped.
  ASSERT_TRUE(Coins().running());
  EXPECT_EQ(FlyingCoins(), 20u);
  Coins().BoombToCollectCurrency(20);
  EXPECT_EQ(FlyingCoins(), 20u);
  game.Seconds(0.2);
  Screenshot("coin-flight.png");
  // Spread 0.45 s, pause 0.25 s, flight 0.6 s, rest 1 s: gone about 2.3 s after the request.
  game.Seconds(1.5);
  ASSERT_TRUE(Coins().running());
  const eng::Vec3 icon = game.Find(std::string(kBoard) + "/BG/Gold/goldicon")->rect().position();
  for (size_t i = 0; i < FlyingCoins(); ++i) {
    const eng::Vec3 at = Coins().parentOfCurrency->child(i)->rect().position();
    EXPECT_NEAR(at.x, icon.x, 1e-3f);
    EXPECT_NEAR(at.y, icon.y, 1e-3f);
  }
  game.Seconds(0.8);
  EXPECT_FALSE(Coins().running());
  EXPECT_EQ(Coins().parentOfCurrency.Get(), nullptr);

  // The close button instead: the burst, no second payment.
  Walk(2);  // onto 30 coins
  ASSERT_TRUE(Exists(kCoinWindow));
  EXPECT_EQ(progress().Gold(), 70);
  Click(w + "/BG/Close");
  EXPECT_EQ(progress().Gold(), 70);
  EXPECT_TRUE(Coins().running());
}

TEST_F(DiceRewards, ACoinCellWithoutAVideoHasOneCentredCollectButton) {
  OpenBoard(7);
  Cell(8).m_table.adlanguage = false;
  Walk(1);
  const std::string w = kCoinWindow;
  ASSERT_TRUE(Exists(w));
  EXPECT_EQ(progress().Gold(), 100);
  EXPECT_FALSE(Active(w + "/BG/YesButton"));
  EXPECT_EQ(LocalOf(w + "/BG/defaultButton").x, 0.0f);
  EXPECT_EQ(TextAt(w + "/BG/defaultButton/Text"), "Collect");
  Click(w + "/BG/defaultButton");
  EXPECT_FALSE(Exists(w));
  EXPECT_TRUE(Coins().running()) << "closing a coin window always sends coins";
}

TEST_F(DiceRewards, AClothingCellPaysFiftyCoinsWithTheConsolationWindow) {
  OpenBoard(kDresses - 1);
  Walk(1);
  EXPECT_FALSE(Exists(kCoinWindow));
  const std::string w = kTurnWindow;
  ASSERT_TRUE(Exists(w));
  EXPECT_TRUE(Active(w + "/BG"));
  EXPECT_EQ(progress().Gold(), 50);
  EXPECT_EQ(TextAt(w + "/BG/Grid/Text"), "x50");
  EXPECT_EQ(TextAt(w + "/BG/des"), "Here are some coins for you!");
  EXPECT_EQ(TextAt(w + "/BG/title/Text"), "Congratulations!");
  EXPECT_FALSE(Active(w + "/BG/Grid/bg"));
  Screenshot("clothing-window.png");
  Click(w + "/BG/YesButton");
  EXPECT_FALSE(Exists(w));
  EXPECT_FALSE(Coins().running()) << "a consolation sends no coins";
}

// Hidden catalogue items of book `bookId` in an open dress screen.
std::vector<int> HiddenItems(int bookId) {
  std::vector<int> hidden;
  for (int id : CommonData::Instance().BookTable.at(bookId).group.suitId)
    if (DressItem* item = DressData::Instance().GridItem(id); item && !item->node().activeSelf()) hidden.push_back(id);
  return hidden;
}

TEST_F(DiceRewards, ASuitWonOnTheBoardIsUnlockedWithItsItemsInTheCatalogue) {
  auto& data = CommonData::Instance();
  // Book 7 has items no owned suit holds; here one video unlocks it.
  constexpr int kBook = 7;
  data.GlobalTable.at("ShakingSuitReward").param1 = "7#10";
  data.BookTable.at(kBook).AdvUnlockNum = 1;
  data.GameData().SetADSDressSuit(10);  // the other prize is won already
  data.isFirstOpenDress = false;
  panels().Open<DressPanel>({DressOpenType::Create});
  game.Seconds(1.2);
  ASSERT_FALSE(HiddenItems(kBook).empty());
  panels().Close("DressPanel");
  game.Frames(2);

  OpenBoard(kCoatsBeforeSuit);
  Walk(1);
  const std::string w = kSuitWindow;
  ASSERT_TRUE(Exists(w));
  auto& suitCell = static_cast<DiceGridSuit&>(Cell(kSuit));
  EXPECT_EQ(suitCell.suitCandidates, std::vector<int32_t>{kBook});
  EXPECT_EQ(TextAt(w + "/BG/title/Text"), "Lucky Reward");
  EXPECT_EQ(TextAt(w + "/BG/Des"), "Wonderful!");
  EXPECT_EQ(TextAt(w + "/BG/Progress"), "Suit unlock: 0/1 videos");
  EXPECT_EQ(TextAt(w + "/BG/YesButton/Text"), "Watch to Win");
  EXPECT_EQ(TextAt(w + "/BG/defaultButton/Text"), "Maybe Later");
  EXPECT_EQ(LocalOf(w + "/BG/YesButton").x, -182.0f);
  EXPECT_EQ(LocalOf(w + "/BG/YesButton").y, -471.0f);
  EXPECT_NE(game.Find(w + "/BG/show")->GetComponent<eng::Image>()->sprite, nullptr);
  Screenshot("suit-window.png");

  // The video: only the centred collect button is left; the suit is not granted yet.
  WatchVideo(w);
  ASSERT_TRUE(Exists(w));
  EXPECT_FALSE(Active(w + "/BG/YesButton"));
  EXPECT_FALSE(Active(w + "/BG/Des"));
  EXPECT_TRUE(Active(w + "/BG/defaultButton"));
  EXPECT_EQ(LocalOf(w + "/BG/defaultButton").x, 0.0f);
  EXPECT_EQ(TextAt(w + "/BG/defaultButton/Text"), "Collect");
  EXPECT_EQ(data.GameData().GetBookSuit(kBook), 0);
  Screenshot("suit-window-collect.png");

  // Collect: the suit book's own reward step counts the video and unlocks the suit.
  Click(w + "/BG/defaultButton");
  EXPECT_FALSE(Exists(w));
  EXPECT_EQ(data.GameData().GetBookSuit(kBook), 1);
  const auto unlocked = data.GameData().GetADSDressSuit();
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), kBook), unlocked.end());
  EXPECT_EQ(Toast(), "Congratulations!");

  // Every prize won: the next day's landing pays 300 coins instead.
  clock.Advance(24 * 3600);
  const int before = progress().Gold();
  Land(kSuit);
  EXPECT_TRUE(suitCell.suitCandidates.empty());
  EXPECT_EQ(progress().Gold(), before + 300);
  EXPECT_EQ(TextAt(std::string(kTurnWindow) + "/BG/Grid/Text"), "x300");
  EXPECT_EQ(TextAt(std::string(kTurnWindow) + "/BG/des"), "Here are some coins for you!");

  // Its items are in the next dress screen.
  panels().Close("TurnRewardPanel");
  panels().Close("DicePanel");
  game.Frames(2);
  panels().Open<DressPanel>({DressOpenType::Create});
  game.Seconds(1.2);
  EXPECT_TRUE(HiddenItems(kBook).empty());
}

TEST_F(DiceRewards, ASuitVideoThatEndsAfterItsWindowClosedStillCounts) {
  CommonData::Instance().GlobalTable.at("ShakingSuitReward").param1 = "5";
  OpenBoard(kCoatsBeforeSuit);
  Walk(1);
  ASSERT_TRUE(Exists(kSuitWindow));
  Click(std::string(kSuitWindow) + "/BG/YesButton");
  panels().Close("BookRewardSuitPanel");
  game.Seconds(DesktopAdSdk::kCountdownSeconds + 0.2);
  EXPECT_EQ(CommonData::Instance().GameData().GetBookSuit(5), 1);
}

TEST_F(DiceRewards, DailyCapsCountLandingsPerKindAndStartAgainAtLocalMidnight) {
  clock.Set(2024, 5, 31, 23, 59, 58);
  OpenBoard(1);
  // Both 20-coin and 30-coin cells are of kind Gold and share one count; the heap has its own.
  for (int p : {2, 4, 8}) Cell(p).m_table.maxValue = 2;
  struct Landing {
    int position;
    int goldAfter;
    const char* count;  // the window's line, or none when capped
  };
  const std::vector<Landing> today = {
      {2, 20, "Today: 1/2"}, {4, 50, "Today: 2/2"}, {8, 150, "Today: 1/2"}, {2, 150, nullptr}, {4, 150, nullptr},
  };
  for (const Landing& l : today) {
    SCOPED_TRACE(l.position);
    panels().Close("ToastTip");
    Land(l.position);
    EXPECT_EQ(progress().Gold(), l.goldAfter);
    if (l.count) {
      EXPECT_EQ(TextAt(std::string(kCoinWindow) + "/BG/des"), l.count);
      panels().Close("BookRewardPanel");
      game.Frames(1);
    } else {
      EXPECT_FALSE(Exists(kCoinWindow));
      EXPECT_EQ(Toast(), "No more rewards here today. Come back tomorrow!");
    }
  }
  EXPECT_EQ(progress().GetDiceReardSum(GridInstanceType::Gold), 2);

  // Local midnight, with the board still open: every count starts again.
  clock.Advance(2);
  EXPECT_EQ(progress().GetDiceReardSum(GridInstanceType::Gold), 0);
  EXPECT_EQ(progress().GetDiceReardSum(GridInstanceType::GoldMore), 0);
  Land(2);
  EXPECT_EQ(progress().Gold(), 170);
  EXPECT_EQ(TextAt(std::string(kCoinWindow) + "/BG/des"), "Today: 1/2");
  // Yesterday's counts stay under yesterday's keys.
  std::tm yesterday{};
  yesterday.tm_year = 2024 - 1900;
  yesterday.tm_mon = 4;
  yesterday.tm_mday = 31;
  EXPECT_EQ(PrefsData::Instance().GetInt(DiceGameData::DayKey(GridInstanceType::Gold, yesterday), -1), 2);
}

TEST_F(DiceRewards, UncappedKindsNeverCountAndACapOfNothingBlocksEveryLanding) {
  OpenBoard(1);
  // The start cell is not capped: no count, no toast.
  for (int i = 0; i < 3; ++i) Land(1);
  EXPECT_EQ(progress().GetDiceReardSum(GridInstanceType::Start), 0);
  EXPECT_EQ(Toast(), "<no toast>");
  // Capped at nothing, it shows the toast on every landing.
  Cell(1).m_table.ceiling = true;
  for (int i = 0; i < 2; ++i) {
    panels().Close("ToastTip");
    game.Frames(1);
    Land(1);
    EXPECT_EQ(Toast(), "No more rewards here today. Come back tomorrow!");
  }
}

}  // namespace
}  // namespace orl::testing
