// The suit book on the real game: which suits are listed and unlocked, the
// rewarded-video steps, revealing items in the dress screen, dress-this-suit
// and the book's analytics events. Clicks go through the real hit test.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/host/app/play_script.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/book/book_panel.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/data/event_temp_data.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_panel.h"
#include "game/dress/dress_role.h"
#include "game/platform/desktop_ad_sdk.h"
#include "game/services/analytics.h"
#include "tests/game/logic/game_harness.h"
#include "tests/game/logic/recording_analytics.h"

namespace orl {
namespace {

using testing::Event;
using testing::GameHarness;
using testing::RecordingAnalytics;

constexpr const char* kBook = "CanvasRoot/CanvasWindows/BookPanel(Clone)";
constexpr const char* kCards = "CanvasRoot/CanvasWindows/BookPanel(Clone)/BG/SuitPanel/Scroll View/Viewport/mask2d/Content";

class Book : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Frames(6);
    AnalyticsController::Instance().Init(std::make_unique<RecordingAnalytics>(&events));
  }

  CommonData& data() { return CommonData::Instance(); }
  PanelController& panels() { return PanelController::Instance(); }
  BookPanel* book() { return static_cast<BookPanel*>(panels().Registered("BookPanel")); }

  void OpenBook(int opener) {
    panels().Open<BookPanel>({opener});
    game.Frames(2);
  }
  // Opens the dress screen for a new doll; over the first one of the run the book opens by itself.
  void OpenDress() {
    panels().Open<DressPanel>({DressOpenType::Create});
    game.Seconds(1.2);
  }

  // The card of the index-th listed suit, as a path (cards are listed in table order).
  std::string Card(int index) { return std::string(kCards) + "/BookItem(Clone)[" + std::to_string(index) + "]"; }
  int CardIndex(int bookId) {
    int index = 0;
    for (const auto& [id, row] : data().BookTable) {
      if (id == bookId) return index;
      if (row.isSuit == SuitType::Suit) ++index;
    }
    throw std::runtime_error("no book " + std::to_string(bookId));
  }
  std::string CardPart(int bookId, const std::string& part) { return Card(CardIndex(bookId)) + "/" + part; }

  void Click(const std::string& path) {
    eng::PlayScript script;
    auto result = script.RunText("click " + path + "\n", game.host());
    ASSERT_TRUE(result.ok) << result.message;
  }
  std::string TextAt(const std::string& path) {
    eng::Node* node = game.Find(path);
    return node && node->GetComponent<eng::Text>() ? node->GetComponent<eng::Text>()->text : "<none>";
  }
  bool Active(const std::string& path) {
    eng::Node* node = game.Find(path);
    return node && node->activeInHierarchy();
  }
  // Clicks the card's video button and lets the desktop ad run to its reward.
  void WatchVideo(int bookId) {
    Click(CardPart(bookId, "ToBuy"));
    ASSERT_TRUE(DesktopAdSdk::Instance().rewardedShowing());
    game.Seconds(DesktopAdSdk::kCountdownSeconds + 0.2);
  }
  int Count(const std::string& name) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; }));
  }
  const Event* Last(const std::string& name) {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }

  GameHarness game;
  std::vector<Event> events;
};

TEST_F(Book, ListsOnlySuitRowsInTableOrder) {
  data().BookTable.at(5).isSuit = SuitType::Room;  // a suit row turned into a room row is not listed
  OpenBook(BookPanel::kFromDress);
  ASSERT_NE(book(), nullptr);
  std::vector<int> expected;
  for (const auto& [id, row] : data().BookTable)
    if (row.isSuit == SuitType::Suit) expected.push_back(id);
  std::vector<int> listed;
  for (const auto& [id, item] : book()->BookDict) listed.push_back(id);
  EXPECT_EQ(listed, expected);
  for (int absent : {5, 101, 102, 201, 202}) EXPECT_FALSE(book()->BookDict.contains(absent)) << absent;
  EXPECT_EQ(game.Find(kCards)->childCount(), expected.size());
  // The cards are in table order on screen too.
  EXPECT_EQ(book()->BookDict.at(expected[1]).node(), game.Find(Card(1)));
  EXPECT_EQ(TextAt(std::string(kBook) + "/BG/Head/Text"), "Suit Book");
}

TEST_F(Book, LockedAndUnlockedLookFromProgressAndOwnedSuits) {
  // Book 2 needs no video; book 3 one; book 4 is put into an owned dress suit.
  data().BookTable.at(2).AdvUnlockNum = 0;
  data().BookTable.at(3).AdvUnlockNum = 1;
  data().BookTable.at(4).AdvUnlockNum = 2;
  data().SuitTable.at(1).group.suitId.push_back(4);  // suit 1 is owned from the first start
  OpenBook(BookPanel::kFromDress);

  struct Case {
    int bookId;
    bool unlocked;
  };
  for (const Case& c : {Case{2, true}, Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE(c.bookId);
    EXPECT_EQ(book()->BookDict.at(c.bookId).unlocked(), c.unlocked);
    EXPECT_EQ(Active(CardPart(c.bookId, "ToBuy")), !c.unlocked);
    EXPECT_EQ(Active(CardPart(c.bookId, "OneDress")), c.unlocked);
  }
  EXPECT_EQ(TextAt(CardPart(3, "ToBuy/AdsText")), "0/1 videos watched\nunlocks at 1");
  EXPECT_EQ(TextAt(CardPart(3, "ToBuy/Text")), "Unlock");
  EXPECT_EQ(TextAt(CardPart(2, "OneDress/Text")), "Wear It");
  EXPECT_EQ(data().GameData().GetBookSuit(4), 0);  // owned, not watched
}

TEST_F(Book, ThreeVideosUnlockASuitThatNeedsThree) {
  data().BookTable.at(3).AdvUnlockNum = 3;
  OpenBook(BookPanel::kFromDress);
  const std::string progress = CardPart(3, "ToBuy/AdsText");
  EXPECT_EQ(TextAt(progress), "0/3 videos watched\nunlocks at 3");

  // A video closed before its end counts nothing.
  Click(CardPart(3, "ToBuy"));
  Click("CanvasRoot/CanvasTips/RewardedAd(Clone)/Close");
  EXPECT_EQ(data().GameData().GetBookSuit(3), 0);
  EXPECT_EQ(TextAt(progress), "0/3 videos watched\nunlocks at 3");

  WatchVideo(3);
  EXPECT_EQ(TextAt(progress), "1/3 videos watched\nunlocks at 3");
  WatchVideo(3);
  EXPECT_EQ(TextAt(progress), "2/3 videos watched\nunlocks at 3");
  EXPECT_TRUE(Active(CardPart(3, "ToBuy")));
  EXPECT_FALSE(panels().IsOpen("ToastTip"));
  EXPECT_TRUE(data().GameData().GetADSDressSuit().empty());

  WatchVideo(3);
  EXPECT_EQ(data().GameData().GetBookSuit(3), 3);
  EXPECT_FALSE(Active(CardPart(3, "ToBuy")));
  EXPECT_TRUE(Active(CardPart(3, "OneDress")));
  EXPECT_TRUE(panels().IsOpen("ToastTip"));
  EXPECT_EQ(TextAt("CanvasRoot/CanvasTips/Toast(Clone)/Text"), "Congratulations!");
  EXPECT_EQ(data().GameData().GetADSDressSuit(), std::vector<int32_t>{3});
  EXPECT_EQ(EventTempData::Instance().SuitUnlockNum(), 1);
  ASSERT_EQ(Count("ADBookUnlock"), 1);
  EXPECT_EQ(std::get<int64_t>(Last("ADBookUnlock")->params.at("ADBook")), 3);

  // The pulse: 0.2 s after the reward it is growing; after ten half-second legs it is back at rest.
  eng::Node* oneDress = game.Find(CardPart(3, "OneDress"));
  EXPECT_GT(oneDress->rect().localScale().x, 1.05f);
  EXPECT_LT(oneDress->rect().localScale().x, 1.3f);
  game.Seconds(5.0);
  EXPECT_FLOAT_EQ(oneDress->rect().localScale().x, 1.0f);
}

TEST_F(Book, AVideoThatEndsAfterTheBookClosedStillCounts) {
  data().BookTable.at(3).AdvUnlockNum = 1;
  OpenBook(BookPanel::kFromRoom);
  Click(CardPart(3, "ToBuy"));
  panels().Close("BookPanel");
  game.Frames(2);
  ASSERT_EQ(book(), nullptr);
  game.Seconds(DesktopAdSdk::kCountdownSeconds + 0.2);
  EXPECT_EQ(data().GameData().GetBookSuit(3), 1);
  EXPECT_EQ(data().GameData().GetADSDressSuit(), std::vector<int32_t>{3});
  OpenBook(BookPanel::kFromRoom);
  EXPECT_TRUE(Active(CardPart(3, "OneDress")));
}

TEST_F(Book, OpenerAndFirstCloseAreReported) {
  OpenBook(BookPanel::kFromDress);
  EXPECT_EQ(std::get<std::string>(Last("BookPanel")->params.at("BookPanel")), "Dress");
  Click(std::string(kBook) + "/BG/Close");
  game.Frames(2);
  EXPECT_EQ(game.Find(kBook), nullptr);
  OpenBook(BookPanel::kFromRoom);
  EXPECT_EQ(std::get<std::string>(Last("BookPanel")->params.at("BookPanel")), "DIY");
  Click(std::string(kBook) + "/BG/Close");
  EXPECT_EQ(Count("Orlaine_FirstCloseBookBtn"), 1);
  EXPECT_FALSE(EventTempData::Instance().Event_IsFirstClickCloseBookBtn());
}

// The ids worn now, sorted.
std::vector<int> WornIds() {
  std::vector<int> ids;
  for (const auto& [category, slots] : DressData::Instance().DressThumbItemDict)
    for (const auto& [slot, item] : slots)
      if (item) ids.push_back(item->m_table.ID);
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<int> Hidden(const std::vector<int32_t>& ids) {
  std::vector<int> hidden;
  for (int id : ids)
    if (DressItem* item = DressData::Instance().GridItem(id); item && !item->node().activeSelf()) hidden.push_back(id);
  return hidden;
}

// Book 3, on screen and one video away, gets the items of book 7, some of
// which no owned suit contains: they are hidden in a fresh catalogue.
constexpr int kRevealBook = 3;
void GiveBookHiddenItems() {
  auto& books = CommonData::Instance().BookTable;
  books.at(kRevealBook).group = books.at(7).group;
  books.at(kRevealBook).AdvUnlockNum = 1;
}

TEST_F(Book, UnlockingWithTheDressScreenOpenRevealsItsItemsAtOnce) {
  GiveBookHiddenItems();
  OpenDress();
  ASSERT_NE(book(), nullptr) << "the book opens over the first dress screen";
  const auto& items = data().BookTable.at(kRevealBook).group.suitId;
  ASSERT_FALSE(Hidden(items).empty());
  WatchVideo(kRevealBook);
  EXPECT_TRUE(Hidden(items).empty());
}

TEST_F(Book, UnlockingWithoutTheDressScreenRevealsItsItemsInTheNextOne) {
  GiveBookHiddenItems();
  data().isFirstOpenDress = false;
  const auto& items = data().BookTable.at(kRevealBook).group.suitId;
  OpenDress();
  ASSERT_FALSE(Hidden(items).empty());
  panels().Close("DressPanel");
  game.Frames(2);
  OpenBook(BookPanel::kFromRoom);
  WatchVideo(kRevealBook);
  panels().Close("BookPanel");
  OpenDress();
  EXPECT_TRUE(Hidden(items).empty());
}

TEST_F(Book, DressThisSuitInTheDressScreenKeepsTheBodyAndWearsOnlyTheSuit) {
  OpenDress();
  ASSERT_NE(book(), nullptr);
  panels().Close("BookPanel");
  // A body other than the default one, and an item the suit does not have.
  DressData::Instance().GridItem(1003)->OnClickItem();
  game.Frames(3);
  DressData::Instance().GridItem(17001)->OnClickItem();
  game.Frames(3);
  ASSERT_EQ(WornIds(), (std::vector<int>{1003, 17001}));

  OpenBook(BookPanel::kFromDress);
  const auto& suit = data().BookTable.at(2).group.suitId;
  Click(CardPart(2, "OneDress"));
  EXPECT_EQ(book(), nullptr);
  game.Frames(3);
  std::vector<int> expected(suit.begin(), suit.end());
  expected.push_back(1003);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(WornIds(), expected);
  // The hair takes the colour the suit's card shows.
  ASSERT_NE(DressRole::Instance(), nullptr);
  EXPECT_EQ(DressRole::Instance()->HairColorID(), std::optional<std::string>(data().BookTable.at(2).hairColor));
}

TEST_F(Book, DressThisSuitWithoutTheDressScreenOpensANewDollInTheSuit) {
  data().isFirstOpenDress = false;
  OpenBook(BookPanel::kFromRoom);
  Click(CardPart(2, "OneDress"));
  EXPECT_EQ(book(), nullptr);
  game.Seconds(1.3);  // behind the loading panel
  ASSERT_TRUE(panels().IsOpen("DressPanel"));
  const auto& suit = data().BookTable.at(2).group.suitId;
  std::vector<int> expected(suit.begin(), suit.end());
  expected.push_back(data().GlobalInt("DefaultBodyID"));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(WornIds(), expected);
  const std::string& card = data().BookTable.at(2).hairColor;
  EXPECT_EQ(card, "EDCB7A") << "book 2's card is drawn with honey blonde hair";
  EXPECT_NE(card, DressRole::NewDollHairColor());
  EXPECT_EQ(DressRole::Instance()->HairColorID(), std::optional<std::string>(card));
}

}  // namespace
}  // namespace orl
