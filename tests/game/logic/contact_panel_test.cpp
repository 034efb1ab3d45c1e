// The community contact panel: which rows are listed, the welcome tip's rules
// across days and months, the opener button, link and copy rows, the link
// text's placement and its underline. The panel runs on the real game; clicks
// go through the real hit test.
#include "game/panels/contact_panel.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/layout.h"
#include "engine/host/clipboard.h"
#include "engine/host/open_url.h"
#include "engine/host/app/play_script.h"
#include "engine/host/preference_store.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/panel_controller.h"
#include "game/core/required.h"
#include "game/data/table_manager.h"
#include "game/services/analytics.h"
#include "tests/game/logic/game_harness.h"
#include "tests/game/logic/recording_analytics.h"
#include "tests/game/logic/table_overrides.h"

namespace orl {
namespace {

using testing::GameHarness;

// Tests the contact panel at two levels. The ContactRows tests call the row selection, the
// language choice and the underscore count directly with made-up values. The Contact tests drive a
// running game: they place a tip or click the opener button, advance frames or seconds, and read
// the result from the node tree, the preference store, the clipboard and the recorded addresses.
// The panel takes its date from ContactClock, which the fixture points at its own static time, so
// a test picks the day with SetToday before it places a tip.
constexpr const char* kCanvas = "CanvasRoot/Canvas";
constexpr const char* kPanel = "CanvasRoot/Canvas/contactPanel(Clone)";
constexpr const char* kRows = "CanvasRoot/Canvas/contactPanel(Clone)/ScrollView/Viewport/Content";
constexpr const char* kButton = "CanvasRoot/Canvas/StartPanel(Clone)/BG/ContactButton";

ContactData ContactRow(int country, int game, bool formLink, std::string address) {
  ContactData row;
  row.country = country;
  row.locaGame = game;
  row.formLink = formLink;
  row.arriveLink = std::move(address);
  return row;
}

// A row is expected when its country matches the group, its game is 0 or the game asked for, and,
// if it is a link, its address can be opened. Row 3 (country 2, game 2) is thus listed for
// PetalPaws but not for Orlaine, while row 4 (country 2, game 0) appears for both. Rows 5 and 6
// match group and game but fall out because of their addresses.
TEST(ContactRows, ListedByLanguageGroupGameKeyAndWhatTheyDo) {
  const std::map<int, ContactData> rows = {
      {1, ContactRow(1, 0, true, "https://a.example.com")},  // every game, Chinese
      {2, ContactRow(2, 7, true, "https://b.example.com")},  // this game
      {3, ContactRow(2, 2, true, "https://c.example.com")},  // another game of the studio
      {4, ContactRow(2, 0, false, "")},                      // a copy row needs no address
      {5, ContactRow(2, 7, true, "")},                       // a link row without its address
      {6, ContactRow(2, 7, true, "javascript:alert(1)")},    // an address the game never opens
      {7, ContactRow(3, 7, false, "")},
      {8, ContactRow(2, 7, true, "http://d.example.com")},
      {9, ContactRow(4, 0, false, "")},  // no such group
  };
  struct Case {
    ContactGroup group;
    GameName game;
    std::vector<int> listed;
  };
  const Case cases[] = {
      {ContactGroup::Chinese, GameName::Orlaine, {1}},
      {ContactGroup::Other, GameName::Orlaine, {2, 4, 8}},
      {ContactGroup::Other, GameName::PetalPaws, {3, 4}},
      {ContactGroup::Other, GameName::common, {4}},
      {ContactGroup::ChineseTraditional, GameName::Orlaine, {7}},
  };
  for (const Case& c : cases) {
    // Packs both parts of the case into one number, group times 100 plus game, so that a group
    // valued 2 and a game valued 7 read 207.
    SCOPED_TRACE(static_cast<int>(c.group) * 100 + static_cast<int>(c.game));
    EXPECT_EQ(ListedContacts(rows, c.group, c.game), c.listed);
  }
}

// Languages without a group of their own, Unknown among them, are expected to fall back to the
// group Other and the English file.
TEST(ContactRows, LanguageGroupAndFileOfEachDeviceLanguage) {
  using L = eng::SystemLanguage;
  struct Case {
    L language;
    ContactGroup group;
    std::string_view file;
  };
  const Case cases[] = {
      {L::Chinese, ContactGroup::Chinese, "Data/language_Chinese"},
      {L::ChineseSimplified, ContactGroup::Chinese, "Data/language_Chinese"},
      {L::ChineseTraditional, ContactGroup::ChineseTraditional, "Data/language_ChineseTraditional"},
      {L::English, ContactGroup::Other, "Data/language_English"},
      {L::Japanese, ContactGroup::Other, "Data/language_English"},
      {L::Unknown, ContactGroup::Other, "Data/language_English"},
  };
  for (const Case& c : cases) {
    const ContactLanguage got = ContactLanguageFor(c.language);
    EXPECT_EQ(got.group, c.group) << eng::SystemLanguageName(c.language);
    EXPECT_EQ(got.file, c.file) << eng::SystemLanguageName(c.language);
  }
}

// 25 / 10 is 2.5 and gives 2, while 35 / 10 is 3.5 and gives 4: the even neighbour each time. The
// count doesn't drop below 1, so 4 / 10, which rounds to 0, still gives one underscore, and so
// does an underscore of width 0, by which nothing can be divided.
TEST(ContactRows, UnderscoresRoundToTheNearestWholeNumberHalvesToEven) {
  struct Case {
    float text, underscore;
    int count;
  };
  for (const Case& c : {Case{25, 10, 2}, Case{35, 10, 4}, Case{36, 10, 4}, Case{14, 10, 1}, Case{4, 10, 1},
                        Case{0, 10, 1}, Case{100, 0, 1}}) {
    EXPECT_EQ(UnderscoreCount(c.text, c.underscore), c.count) << c.text << " / " << c.underscore;
  }
}

class Contact : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda needs no capture because now is static. It reads now at each call, so SetToday
    // also takes effect while the game is running.
    ContactClock = [] { return now; };
    SetToday(2024, 3, 15);
    AnalyticsController::Instance().Init(std::make_unique<testing::RecordingAnalytics>(&events));
  }
  // The clock is shared by the whole program; without this, later tests would keep reading the
  // fixture's last date.
  void TearDown() override { ContactClock = eng::LocalTimeNow; }

  static void SetToday(int year, int month, int day) {
    // Clearing the struct first leaves the time of day at 0. std::tm counts years from 1900 and
    // months from 0, so 2024, 3, 15 is stored as 124, 2, 15.
    now = {};
    now.tm_year = year - 1900;
    now.tm_mon = month - 1;
    now.tm_mday = day;
  }

  // A welcome tip, as a copy of the panel's layout placed on the screen.
  eng::Handle<ContactPanel> PlaceWelcomeTip() {
    eng::Node* root = eng::Layouts::Instantiate(*RequirePrefab(ContactPanel::kLayout), *game.Find(kCanvas));
    auto* panel = root->GetComponent<ContactPanel>();
    EXPECT_TRUE(panel && panel->isAutoShow) << "the layout is a welcome tip unless its opener says otherwise";
    // The pointer turns into a handle, which the tests read as false once the tip has closed; a
    // raw pointer could not be asked that.
    return panel;
  }
  static bool Shown(const eng::Handle<ContactPanel>& panel) {
    // A waiting tip already exists, so existence alone doesn't mean it is visible: the x scale
    // must have reached 1. A tip that has closed counts as not shown.
    return panel && panel->node().rect().localScale().x == 1.0f;
  }
  void Click(const std::string& path) {
    eng::PlayScript script;
    const auto result = script.RunText("click " + path + "\n", game.host());
    // A failed ASSERT returns from this helper only; the calling test carries on with its next
    // line.
    ASSERT_TRUE(result.ok) << result.message;
  }
  std::string TextAt(const std::string& path) {
    eng::Node* node = game.Find(path);
    auto* text = node ? node->GetComponent<eng::Text>() : nullptr;
    // A missing node or text gives a marker, so the comparison in the test fails with a readable
    // value instead of following a null pointer.
    return text ? text->text : "<none>";
  }
  // The items share one name, so the index in brackets tells them apart. It counts from 0 in the
  // order the rows are listed.
  static std::string Row(int index) { return std::string(kRows) + "/contactItem(Clone)[" + std::to_string(index) + "]"; }
  static eng::PreferenceStore& Store() { return eng::PreferenceStore::Shared(); }

  static inline std::tm now{};
  GameHarness game;
  std::vector<testing::Event> events;
};

TEST_F(Contact, WelcomeTipWaitsThreeSecondsAndNotTodayHoldsOnlyForThatDate) {
  game.Frames(6);
  auto tip = PlaceWelcomeTip();
  game.Frames(2);
  ASSERT_TRUE(tip);
  EXPECT_FALSE(Shown(tip));
  EXPECT_FALSE(tip->scrollRect->enabled());
  // The wait is bracketed from both sides: after two frames and 2.8 seconds the tip is still
  // hidden, and another 0.3 brings it to at least 3.1, past the three seconds.
  game.Seconds(2.8);
  EXPECT_FALSE(Shown(tip));
  game.Seconds(0.3);
  ASSERT_TRUE(Shown(tip));
  EXPECT_TRUE(tip->scrollRect->enabled());

  Click(std::string(kPanel) + "/nextText");
  EXPECT_FALSE(tip);
  EXPECT_EQ(Store().GetInt("welcomeTodayNotTip"), 1);
  // The date is packed as year * 10000 + month * 100 + day: 20240000 + 300 + 15. Stored as 15
  // alone, it would also match 15 April, which the cases below expect to show the tip.
  EXPECT_EQ(Store().GetInt("welcomeDay"), 20240315) << "the whole date, not the day of the month";
  EXPECT_EQ(Store().GetInt("welcomeNeverTip"), 0) << "read, and stored as 0, when the tip started";

  struct Day {
    int year, month, day;
    bool shows;
  };
  const Day days[] = {
      {2024, 3, 15, false},  // the day it was asked for
      {2024, 3, 16, true},   // the next day
      {2024, 4, 15, true},   // the same day of the next month
      {2025, 3, 15, true},   // the same date a year later
  };
  // The loop doesn't click nextText again, so the choice made on 15 March 2024 is the one each of
  // these days is tried against.
  for (const Day& d : days) {
    SCOPED_TRACE(d.year * 10000 + d.month * 100 + d.day);
    SetToday(d.year, d.month, d.day);
    auto again = PlaceWelcomeTip();
    game.Frames(2);
    if (!d.shows) {
      EXPECT_FALSE(again) << "closed at its first frame";
      continue;
    }
    game.Seconds(3.1);
    EXPECT_TRUE(Shown(again));
    // Closes through the panel itself and not through one of the two texts, so the test asks for
    // no new preference. The frame after it lets the panel go before the next tip is placed.
    again->Close();
    game.Frames(1);
  }
}

TEST_F(Contact, NeverAgainHidesEveryLaterTipButTheButtonStillOpensThePanelAtOnce) {
  game.Frames(6);
  auto tip = PlaceWelcomeTip();
  game.Seconds(3.2);
  ASSERT_TRUE(Shown(tip));
  Click(std::string(kPanel) + "/neverText");
  EXPECT_FALSE(tip);
  EXPECT_EQ(Store().GetInt("welcomeNeverTip"), 1);

  // Unlike the choice for one day, this one must hold whatever the date: the same day, the next
  // day and another month are tried.
  for (auto [month, day] : {std::pair{3, 15}, std::pair{3, 16}, std::pair{7, 1}}) {
    SetToday(2024, month, day);
    auto again = PlaceWelcomeTip();
    game.Frames(2);
    EXPECT_FALSE(again) << month << "/" << day;
  }

  // Forgets what was recorded up to here, so that the comparison at the end sees only what follows
  // from the button.
  events.clear();
  Click(kButton);
  auto* opened = ContactPanel::_ins();
  ASSERT_NE(opened, nullptr);
  EXPECT_FALSE(opened->isAutoShow);
  EXPECT_EQ(opened->node().rect().localScale().x, 1.0f) << "shown at once";
  // Four seconds outlast the tip's three-second wait, so a panel that still obeyed the tip's rules
  // would have closed by now.
  game.Seconds(4);
  EXPECT_NE(ContactPanel::_ins(), nullptr) << "the button's panel ignores the tip's keys";
  EXPECT_EQ(testing::EventNames(events), std::vector<std::string>{"CommunityBtn"});
}

TEST_F(Contact, LinkRowsOpenTheirAddressAndCopyRowsCopyWithAToast) {
  game.Frames(6);
  Click(kButton);
  game.Frames(1);

  // The English rows of this game and of every game, in table order.
  const auto rows = [] {
    std::map<int, ContactData> all;
    for (auto& [line, row] : TableManager::Instance().LoadRecords<ContactData>(ContactPanel::kContactTable))
      all.emplace(line - 1, row);
    return all;
  }();
  const std::vector<int> listed = ListedContacts(rows, ContactGroup::Other, GameName::Orlaine);
  ASSERT_GE(listed.size(), 3u);
  // The counts must agree exactly, so that item i on the screen can be paired with listed[i] in
  // the loop below.
  ASSERT_EQ(game.Find(kRows)->childCount(), listed.size());
  for (size_t i = 0; i < listed.size(); ++i) {
    const ContactData& row = rows.at(listed[i]);
    EXPECT_EQ(TextAt(Row(static_cast<int>(i)) + "/nameText"), row.socialname);
    EXPECT_EQ(TextAt(Row(static_cast<int>(i)) + "/urlNameText"), row.linkName);
    EXPECT_TRUE(game.Find(Row(static_cast<int>(i)) + "/icon")->GetComponent<eng::Image>()->sprite) << row.icon;
  }

  // The first row is a link, the second a copy row (the shipped table says so).
  ASSERT_TRUE(rows.at(listed[0]).formLink);
  ASSERT_FALSE(rows.at(listed[1]).formLink);
  Click(Row(0) + "/urlNameText");
  // Compares the whole record and not just its last entry, so the click must have opened one
  // address and no other.
  EXPECT_EQ(eng::RecordedUrls(), std::vector<std::string>{rows.at(listed[0]).arriveLink});

  // Emptied first, so that the text found after the click can only have come from it.
  eng::Clipboard::SetText("");
  Click(Row(1) + "/urlNameText");
  EXPECT_EQ(eng::Clipboard::GetText(), rows.at(listed[1]).linkName);
  // The copied text is expected as soon as the click returns, but the toast is given two frames to
  // open.
  game.Frames(2);
  EXPECT_TRUE(PanelController::Instance().IsOpen("ToastTip"));
  EXPECT_EQ(TextAt("CanvasRoot/CanvasTips/Toast(Clone)/Text"), "Copied to the clipboard!");
  EXPECT_EQ(eng::RecordedUrls().size(), 1u) << "a copy row opens nothing";

  Click(std::string(kPanel) + "/closeBtn");
  EXPECT_EQ(game.Find(kPanel), nullptr);
}

TEST_F(Contact, ACopyWithoutTheCopiedTextStillCopiesButShowsNoToast) {
  testing::TableOverrides tables;
  // Set before the button is clicked, so that the panel meets this table when it opens. Its single
  // row has ID 1, which leaves the text for kCopiedText missing.
  tables.Set("Data/language_English", {R"({"ID":1,"text":"something else"})"});
  game.Frames(6);
  Click(kButton);
  game.Frames(1);
  eng::Clipboard::SetText("");
  Click(Row(1) + "/urlNameText");
  game.Frames(2);
  // Only the language file is replaced. The contact table is still the shipped one, so this is the
  // link text of its second listed row.
  EXPECT_EQ(eng::Clipboard::GetText(), "hello@orlaine.example.com");
  EXPECT_FALSE(PanelController::Instance().IsOpen("ToastTip"));
  EXPECT_NE(game.Find(kPanel), nullptr) << "the panel carries on";
}

TEST_F(Contact, TwoLineLinksSitLowerAndTheUnderlineSpansTheLinkText) {
  game.Frames(6);
  Click(kButton);
  game.Frames(1);
  ContactPanel* panel = ContactPanel::_ins();
  ASSERT_NE(panel, nullptr);
  auto item = RequirePrefab(ContactPanel::kItemLayout);

  ContactData twoLines = ContactRow(2, 0, true, "https://two.example.com");
  twoLines.linkName = "first line\nsecond";
  twoLines.icon = "no_such_picture";
  ContactData oneLine = ContactRow(2, 0, false, "");
  oneLine.linkName = "one line only";
  oneLine.icon = "contact_mail";

  struct Case {
    const ContactData* row;
    float y;
    bool icon;
  };
  // A line break in the link text moves both the text and its underline down by 20, from -38 to
  // -58, while x stays at 235. If only one of them moved, the underline would no longer lie under
  // its text.
  for (const Case& c : {Case{&twoLines, -58, false}, Case{&oneLine, -38, true}}) {
    SCOPED_TRACE(c.row->linkName);
    eng::Node* node = eng::Layouts::Instantiate(*item, *game.Find(kRows));
    // Called for what it does to the node, so the result isn't kept. The checks below all read the
    // node.
    ContactItem(*node, *c.row, *panel);
    game.Frames(1);  // the underline starts
    for (const char* part : {"urlNameText", "underLine"}) {
      const eng::Vec2 at = node->Find(part)->rect().anchoredPosition();
      EXPECT_EQ(at.x, 235) << part;
      EXPECT_EQ(at.y, c.y) << part;
    }
    EXPECT_EQ(node->Find("icon")->GetComponent<eng::Image>()->enabled(), c.icon) << "a missing picture leaves it empty";
    const float textWidth = node->Find("urlNameText")->GetComponent<eng::Text>()->preferredWidth();
    EXPECT_GT(textWidth, 50);
    EXPECT_FLOAT_EQ(node->Find("underLine/Line")->rect().rect().width, textWidth);
  }

  // The underscore form: as many "_" as the link text is wide, give or take one.
  eng::Node* host = game.Find(kRows)->CreateChild("UnderscoreLine");
  eng::Node* url = host->CreateChild("url");
  auto* urlText = url->AddComponent<eng::Text>();
  urlText->text = "community.orlaine.example.com";
  urlText->fontSize = 30;
  eng::Node* under = host->CreateChild("under");
  auto* underText = under->AddComponent<eng::Text>();
  underText->fontSize = 30;
  auto* line = host->AddComponent<UnderLine>();
  line->URL = url;
  line->URL_UderLine = under;
  // Type 0 selects the form that writes underscores into a text. The fields must be set before the
  // next frame, in which the component starts and uses them.
  line->Type = 0;
  game.Frames(1);
  // Ends the test on an empty text, whose length would otherwise be the divisor below.
  ASSERT_FALSE(underText->text.empty());
  EXPECT_EQ(underText->text.find_first_not_of('_'), std::string::npos);
  EXPECT_GT(underText->text.size(), 10u);
  // The average width of one underscore. Rounding to a whole count leaves a gap of about half of
  // that: a link 25 wide over underscores 10 wide gets 2 of them, 20 in all, and misses by 5. The
  // tolerance of one whole underscore leaves room for this.
  const float one = underText->preferredWidth() / static_cast<float>(underText->text.size());
  EXPECT_NEAR(underText->preferredWidth(), urlText->preferredWidth(), one);
}

}  // namespace
}  // namespace orl
