// The cross-promotion module: its scene-component singleton and its own event
// bus, its tables (language, first row wins, rows read once), which rows a
// game lists, the promotion button's icon cycle, and the panel (one at a
// time, selection, store button, close) on the real game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/open_url.h"
#include "engine/host/app/play_script.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/timers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/event_center.h"
#include "game/matrix/const_center.h"
#include "game/matrix/matrix_assets.h"
#include "game/matrix/matrix_base.h"
#include "game/matrix/matrix_data.h"
#include "game/matrix/matrix_icon.h"
#include "game/matrix/matrix_manager.h"
#include "game/services/analytics.h"
#include "tests/game/logic/game_harness.h"
#include "tests/game/logic/recording_analytics.h"
#include "tests/game/logic/table_overrides.h"

namespace Dress_Matrix {
namespace {

using orl::testing::GameHarness;

// ----------------------------------------------------------------- the module's singleton bases and bus

int gCreated = 0;
int gDestroyed = 0;

// OnCreated runs for each Probe made, whether or not it takes the singleton slot, so the counters
// tell "made again" apart from "found again", which the returned reference alone cannot show.
struct Probe : MonoSingleton<Probe> {
  static constexpr std::string_view kTypeName = "Probe";
  void OnCreated() override { ++gCreated; }
  void OnDestroyed() override { ++gDestroyed; }
};

// Gives each test an empty scene without booting the game. Instance() takes no scene argument, so
// SetUp has to make this one current first, and it zeroes the counters because they are shared by
// the whole file.
class BareScene : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Scene::SetCurrent(&scene);
    gCreated = gDestroyed = 0;
  }
  void TearDown() override {
    // Counts down so that child(i - 1) is a valid index whether or not Destroy takes the child out
    // of the list at once. The unsigned index cannot wrap, because the loop tests i and the body
    // uses i - 1.
    for (size_t i = scene.root().childCount(); i > 0; --i) scene.Destroy(scene.root().child(i - 1));
    // Completes the destruction while this scene is still the current one; the pointer is cleared
    // only after that.
    scene.ReleaseDestroyed();
    eng::Scene::SetCurrent(nullptr);
  }
  eng::Scene scene;
};

TEST_F(BareScene, MonoSingletonIsMadeWhenNoneIsThereAndTheFirstMadeKeepsTheSlot) {
  Probe& made = Probe::Instance();
  EXPECT_EQ(made.node().name(), "Singleton of Probe");
  EXPECT_EQ(&Probe::Instance(), &made);
  // One node and one OnCreated after two reads: the second read took the slot and neither searched
  // nor built.
  EXPECT_EQ(scene.root().childCount(), 1u);
  EXPECT_EQ(gCreated, 1);

  // A second one made later leaves the slot as it is (and is not destroyed).
  Probe* second = scene.CreateNode("Other")->AddComponent<Probe>();
  EXPECT_EQ(gCreated, 2);
  EXPECT_EQ(&Probe::Instance(), &made);
  EXPECT_TRUE(second->isAlive());

  // Any of them going empties the slot; the next read finds the one in the scene.
  eng::Destroy(second);
  // The counters and the slot are checked only after this call, which finishes what Destroy began.
  scene.ReleaseDestroyed();
  EXPECT_EQ(gDestroyed, 1);
  // Held() looks at the slot without filling it, so this check has to come before Instance(),
  // which would refill the slot.
  EXPECT_EQ(Probe::Held(), nullptr);
  EXPECT_EQ(&Probe::Instance(), &made);
  // The two nodes are "Singleton of Probe" and "Other". Destroying the component left its node in
  // place, so a third node would mean that the read had built a new singleton.
  EXPECT_EQ(scene.root().childCount(), 2u) << "found, not made again";

  // With none left, a read makes a new one.
  eng::Destroy(&made.node());
  // This time the whole node was destroyed and its component with it. "Other" lost its Probe
  // earlier, so there is none left for a search to find.
  scene.ReleaseDestroyed();
  EXPECT_EQ(Probe::Held(), nullptr);
  Probe& fresh = Probe::Instance();
  EXPECT_EQ(fresh.node().name(), "Singleton of Probe");
  // The three are made, second and fresh; finding made again in between added nothing to the
  // count.
  EXPECT_EQ(gCreated, 3);
}

TEST_F(BareScene, MonoSingletonPlacedInTheSceneIsTheOneReadAndAnInactiveOneIsNotFound) {
  Probe* placed = scene.CreateNode("Placed")->AddComponent<Probe>();
  EXPECT_EQ(&Probe::Instance(), placed);
  EXPECT_EQ(scene.root().childCount(), 1u);

  // Takes away only the component. The "Placed" node stays behind without a Probe, so the one
  // Probe left to find later is the one on the inactive node.
  eng::Destroy(placed);
  scene.ReleaseDestroyed();
  eng::Node* off = scene.CreateNode("Off");
  // The node is switched off before the component is added, so the component has no active moment
  // in which it could wake.
  off->SetActive(false);
  off->AddComponent<Probe>();  // not awake while its object is inactive
  Probe& made = Probe::Instance();
  EXPECT_EQ(made.node().name(), "Singleton of Probe");
}

TEST(MatrixEvents, TheModulesBusIsItsOwnWithTheSameRulesAndMessages) {
  // Both buses are static and outlive a test, so both are emptied first; otherwise an entry left
  // by an earlier test could decide the HasEntry checks.
  EventCenter::Clear();
  orl::EventCenter::Clear();
  int heard = 0;
  // Lambdas cannot be compared with each other, so the callback is given an identity of its own:
  // the address of heard and a name.
  EventCenter::AddListener(EventType::Null, CallBack<bool>::WithId(&heard, "probe", [&](bool) { ++heard; }));
  EXPECT_TRUE(EventCenter::HasEntry(EventType::Null));
  EXPECT_FALSE(orl::EventCenter::HasEntry(orl::EventType::Music)) << "the game's bus has no entry of value 0";
  EventCenter::Broadcast(EventType::Null, true);
  EXPECT_EQ(heard, 1);
  // A try block rather than EXPECT_THROW, because the text of the message is checked too.
  // ADD_FAILURE covers the case where nothing is thrown.
  try {
    EventCenter::AddListener(EventType::Null, CallBack<int>::WithId(&heard, "other", [](int) {}));
    ADD_FAILURE() << "a handler of another signature was added";
  } catch (const orl::EventCenterError& e) {
    EXPECT_EQ(std::string(e.what()),
              "尝试为事件Null添加不同类型的委托，当前事件所对应委托是Action<Boolean>，要添加的委托类型为Action<Int32>");
  }
  // The handler captures heard by reference, so it must leave the bus before this function returns
  // and heard is gone.
  EventCenter::Clear();
}

// ----------------------------------------------------------------- tables and rows on the real game

std::string AdRow(std::string_view main, std::string_view promoted, bool google, int link, int text) {
  // The values are pasted into the JSON without escaping, so a name must hold no quotes or
  // backslashes. The iOS fields are fixed as off, which leaves the Google pair alone to decide
  // whether a row can be shown.
  return "{\"main_Game\":\"" + std::string(main) + "\",\"rotate_Game\":\"" + std::string(promoted) +
         "\",\"app_Google\":" + (google ? "true" : "false") + ",\"id_Google\":" + std::to_string(link) +
         ",\"app_Ios\":false,\"id_Appid\":0,\"rotate_language\":" + std::to_string(text) + "}";
}
std::string LinkRow(int id, std::string_view address) {
  // The linkId is what AdRow's id_Google refers to: a row with link 1 opens the address stored
  // under linkId 1.
  return "{\"linkId\":" + std::to_string(id) + ",\"rotate_Link\":\"" + std::string(address) + "\"}";
}
std::string TextRow(int id, std::string_view text) {
  return "{\"ID\":" + std::to_string(id) + ",\"text\":\"" + std::string(text) + "\"}";
}

// Reduces rows to the names they promote, in the same order, so a failed comparison prints names
// and also catches a change of order.
std::vector<std::string> Promoted(const std::vector<ItemData>& rows) {
  std::vector<std::string> keys;
  for (const ItemData& row : rows) keys.push_back(row.rotate_Game);
  return keys;
}

class MatrixTables : public ::testing::Test {
 protected:
  void SetUp() override {
    // Id 10004 is there twice on purpose: three rows must end up as two texts, with "first" kept
    // for 10004.
    tables.Set(ConstCenter::Path_Language_EN, {TextRow(10004, "first"), TextRow(10101, "Paws"), TextRow(10004, "second")});
    tables.Set(ConstCenter::Path_AD, {
        AdRow("Orlaine", "PetalPaws", true, 1, 10101),
        AdRow("Orlaine", "CozyCottage", false, 2, 10102),     // no store page
        AdRow("Orlaine", "CandyCafe", true, 3, 10103),        // an address the desktop cannot open
        AdRow("Orlaine", "StarryStable", true, 9, 10104),     // no link at all
        AdRow("Orlaine", "TeaPartyTales", true, 5, 10105),
        AdRow("PetalPaws", "Orlaine", true, 6, 10106),
    });
    // Id 1 is there twice to test that the first row wins. Id 9, which the StarryStable row asks
    // for, is left out, and id 3 has a scheme other than http or https.
    tables.Set(ConstCenter::Path_Link, {LinkRow(1, "https://store.example.com/paws"), LinkRow(1, "https://dup.example.com"),
                                        LinkRow(2, "https://store.example.com/cottage"),
                                        LinkRow(3, "market://details?id=candy"), LinkRow(5, "http://store.example.com/tea"),
                                        LinkRow(6, "https://store.example.com/orlaine")});
  }
  // Members are destroyed in reverse order, so the table overrides go away before the game does.
  GameHarness game;
  orl::testing::TableOverrides tables;
};

TEST_F(MatrixTables, FirstRowOfAnIdWinsAndRowsAreReadOnceThoughTheManagerComesAgain) {
  // Called for its effect: the manager's arrival fills DataManager's tables, which the checks
  // below read.
  MatrixManager::Instance();
  auto& data = DataManager::Instance();
  EXPECT_EQ(data.Text(10004), "first");
  EXPECT_EQ(data._DicLink.at(1), "https://store.example.com/paws");
  // All five Orlaine rows are kept, even those a player is not offered. Rows are filtered when
  // ShownRows is asked, not when the table is loaded.
  EXPECT_EQ(data._DicItemData.at("Orlaine").size(), 5u);

  eng::Destroy(&MatrixManager::Instance().node());
  // The frame lets the destruction finish. The reference data stays valid, since DataManager is
  // not destroyed with the manager.
  game.Frames(1);
  EXPECT_TRUE(data._DicItemData.empty()) << "emptied when the manager goes";
  MatrixManager::Instance();
  // Five again and not ten: the new manager fills emptied tables instead of adding to the old
  // rows.
  EXPECT_EQ(data._DicItemData.at("Orlaine").size(), 5u);
  EXPECT_EQ(data._DicItemData.at("PetalPaws").size(), 1u);
  EXPECT_EQ(data._DicLanguage.size(), 2u);
  // An id without a row is reported as a content error, not returned as an empty text.
  EXPECT_THROW(data.Text(4242), orl::ContentError);
}

TEST_F(MatrixTables, AGameListsItsRowsWithAStorePageTheDesktopCanOpen) {
  MatrixManager::Instance();
  const auto& data = DataManager::Instance();
  // Of Orlaine's five rows, CozyCottage drops out because app_Google is false although link 2
  // exists, CandyCafe because of its market address, and StarryStable because link 9 is missing.
  // The two left keep their table order, and plain http is accepted as well as https.
  EXPECT_EQ(Promoted(data.ShownRows(GameName::Orlaine)), (std::vector<std::string>{"PetalPaws", "TeaPartyTales"}));
  EXPECT_EQ(Promoted(data.ShownRows(GameName::PetalPaws)), std::vector<std::string>{"Orlaine"});
  // Neither value is the main game of any row. A missing key gives an empty list, not an
  // exception, and the const reference shows that asking adds no entry.
  EXPECT_TRUE(data.ShownRows(GameName::CandyCafe).empty());
  EXPECT_TRUE(data.ShownRows(GameName::common).empty());
}

TEST(MatrixLanguage, TraditionalChineseReadsItsOwnFileInAFaceWithItsGlyphs) {
  struct Case {
    eng::SystemLanguage language;
    const char* file;
    const char* font;
    const char* download;
  };
  // The two Chinese texts differ only in their last character, so a mix-up of the files shows.
  // French gets the English file, but the same face as simplified Chinese.
  const Case cases[] = {
      {eng::SystemLanguage::ChineseTraditional, ConstCenter::Path_Language_CN_Traditional, "Noto Sans CJK TC", "立即下載"},
      {eng::SystemLanguage::Chinese, ConstCenter::Path_Language_CN, "Noto Sans CJK SC", "立即下载"},
      {eng::SystemLanguage::French, ConstCenter::Path_Language_EN, "Noto Sans CJK SC", "Get the game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The language is a boot argument, so each case boots a game of its own, which is gone at the
    // end of the pass before the next one starts.
    GameHarness game({}, true, c.language);
    EXPECT_EQ(AssetManager::Instance().Language(), c.file);
    EXPECT_EQ(AssetManager::Instance().GetCurrentFont(), c.font);
    MatrixManager::Instance();
    auto& text = *game.scene().CreateNode("Label")->AddComponent<eng::Text>();
    // One call does both: it returns the text it looked up and sets the label's font, which the
    // next line checks.
    EXPECT_EQ(TextManager::SetTextContent(text, kDownloadText), c.download);
    EXPECT_EQ(text.fontName, c.font);
  }
}

// ----------------------------------------------------------------- the button's icon cycle

TEST(MatrixIconCycle, EveryOtherGameInValueOrderOrPetalPawsOwnList) {
  const IconCycle orlaine = IconCycleFor(GameName::Orlaine);
  EXPECT_EQ(orlaine.names, (std::vector<std::string>{"CandyCafe", "PetalPaws", "MoonlitBallet", "SeashellTown",
                                                     "StarryStable", "TeaPartyTales", "CozyCottage"}));
  // Seven names, so 6 is the last index: the cycle opens on CozyCottage.
  EXPECT_EQ(orlaine.start, 6u);
  const IconCycle paws = IconCycleFor(GameName::PetalPaws);
  // This order is not the value order used for Orlaine. It has eight entries, with one extra icon
  // that is not taken from the other games' names, and it opens in the middle, on its third entry.
  EXPECT_EQ(paws.names, (std::vector<std::string>{"SeashellTown", "Orlaine", "MoonlitBallet", "StarryStable",
                                                  "CandyCafe", "TeaPartyTales", "CozyCottage", kPetalPawsExtraIcon}));
  EXPECT_EQ(paws.names[paws.start], "MoonlitBallet");
  EXPECT_EQ(IconCycleFor(GameName::CandyCafe).names.size(), 7u);
  // A value with no cycle, even one outside the enumeration, gives an empty list. A caller must
  // check for that before using start as an index.
  EXPECT_TRUE(IconCycleFor(GameName::common).names.empty());
  EXPECT_TRUE(IconCycleFor(static_cast<GameName>(42)).names.empty());
}

class MatrixGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // These frames bring up the title screen, whose nodes PlaceIcon and Click look up by path. The
    // recorder goes in afterwards, so events from the boot are not in the list.
    game.Frames(6);
    orl::AnalyticsController::Instance().Init(std::make_unique<orl::testing::RecordingAnalytics>(&events));
  }

  // A promotion button of `game` placed on the title screen.
  MatrixIcon* PlaceIcon(GameName gameName, const std::shared_ptr<eng::Picture>& face) {
    eng::Node* node = game.Find("CanvasRoot/Canvas/StartPanel(Clone)/BG")->CreateChild("TestIcon");
    node->AddComponent<eng::Image>()->sprite = face;
    node->AddComponent<eng::Button>();
    auto* icon = node->AddComponent<MatrixIcon>();
    // Set after AddComponent, so the icon can only use it once it starts. A test has to run a
    // frame after placing icons before it looks at them.
    icon->gameName = gameName;
    return icon;
  }
  static std::shared_ptr<eng::Picture> Icon(const std::string& key) {
    // The checks compare pictures by pointer, so they rely on the same key giving back the same
    // picture object.
    return AssetManager::Instance().GetSpriteFromAB(ConstCenter::Path_matrix_icon, key);
  }
  static eng::Picture* Shown(MatrixIcon* icon) { return icon->node().GetComponent<eng::Image>()->sprite.get(); }

  void Click(const std::string& path) {
    eng::PlayScript script;
    const auto result = script.RunText("click " + path + "\n", game.host());
    // A failed ASSERT leaves only this helper; the test that called it carries on with its next
    // line.
    ASSERT_TRUE(result.ok) << result.message;
  }

  GameHarness game;
  std::vector<orl::testing::Event> events;
};

TEST_F(MatrixGame, TheIconCycleWithZeroOneAndThreeIconsAndNoneWhenNothingIsPromoted) {
  auto& data = DataManager::Instance();
  auto row = [](std::string main, std::string promoted) {
    ItemData r;
    r.main_Game = std::move(main);
    r.rotate_Game = std::move(promoted);
    r.app_Google = true;
    r.id_Google = 1;
    return r;
  };
  // Every row built above has link 1, so this one address makes all of them showable.
  data._DicLink[1] = "https://store.example.com/x";
  data._DicItemData["Orlaine"] = {row("Orlaine", "PetalPaws"), row("Orlaine", "CozyCottage"), row("Orlaine", "CandyCafe")};
  data._DicItemData["PetalPaws"] = {row("PetalPaws", "CozyCottage")};
  data._DicItemData["CandyCafe"] = {row("CandyCafe", "StarryStable")};  // promoted, but there is no icon of it
  data._DicItemData["CozyCottage"].clear();

  auto face = eng::Resources::LoadPicture("Matrix/UI/more_games");
  MatrixIcon* three = PlaceIcon(GameName::Orlaine, face);
  MatrixIcon* one = PlaceIcon(GameName::PetalPaws, face);
  MatrixIcon* zero = PlaceIcon(GameName::CandyCafe, face);
  MatrixIcon* none = PlaceIcon(GameName::CozyCottage, face);
  game.Frames(1);

  // The icons follow the cycle's order, not the rows': CandyCafe, PetalPaws, CozyCottage. The
  // first picture is the last of these, at position 2.
  ASSERT_EQ(three->spriteIcon.size(), 3u);
  EXPECT_EQ(Shown(three), Icon("CozyCottage").get()) << "starts with the last of the cycle";
  ASSERT_EQ(one->spriteIcon.size(), 1u);
  EXPECT_EQ(Shown(one), Icon("CozyCottage").get());
  EXPECT_TRUE(zero->spriteIcon.empty());
  EXPECT_EQ(Shown(zero), face.get()) << "keeps its layout picture";
  EXPECT_FALSE(eng::IsInvoking(*zero)) << "nothing to cycle, no timer";
  EXPECT_TRUE(eng::IsInvoking(*one));
  // The difference from the next check: CandyCafe does promote a game and only lacks its picture,
  // so the button stays, while CozyCottage has no rows at all and its button is hidden.
  EXPECT_TRUE(zero->node().activeSelf());
  EXPECT_FALSE(none->node().activeSelf()) << "a game that promotes nothing shows no button";

  const std::vector<std::string> expected = {"PetalPaws", "CozyCottage", "CandyCafe"};  // index 1, 2, 0
  game.Seconds(119.5);
  EXPECT_EQ(Shown(three), Icon("CozyCottage").get()) << "not before two minutes";
  for (const std::string& key : expected) {
    // 119.5 + 0.6 is 120.1 seconds, just past the first change; each further 120 lands just past
    // the next one, at 240.1 and 360.1.
    game.Seconds(key == "PetalPaws" ? 0.6 : 120.0);
    EXPECT_EQ(Shown(three), Icon(key).get()) << key;
    EXPECT_EQ(Shown(one), Icon("CozyCottage").get());
    EXPECT_EQ(Shown(zero), face.get());
  }
  // The index counts changes and does not wrap: 1, 2 and 3 pick positions 1, 2 and 3 % 3 = 0. The
  // single icon cycles onto itself, and the icon without a timer stays at 0.
  EXPECT_EQ(three->index, 3);
  EXPECT_EQ(zero->index, 0);
}

TEST_F(MatrixGame, OnePanelAtATimeItsOwnViewsSelectionStoreButtonAndClose) {
  const std::string title = "CanvasRoot/Canvas/StartPanel(Clone)/BG/Matrix/MatrixIcon";
  const std::string panelPath = "CanvasRoot/Canvas/MatrixPanel(Clone)";
  // The strip's items share one name, so a position such as [1] is added to the path to pick one
  // of them.
  const std::string strip = panelPath + "/BottomContent/Scroll View/Viewport/Content/IconItem(Clone)";
  const std::string center = panelPath + "/CenterContent/";
  Click(title);
  MatrixManager* manager = MatrixManager::Held();
  ASSERT_NE(manager, nullptr);
  MatrixPanel* panel = manager->OpenPanel();
  ASSERT_NE(panel, nullptr);

  // Tapping again (the panel covers the button: straight through its handler) keeps the one panel.
  auto* button = game.Find(title)->GetComponent<MatrixIcon>();
  button->OnClick();
  EXPECT_EQ(manager->OpenPanel(), panel);
  int panels = 0;
  // Find returns a single node and could not reveal a duplicate, so the children are counted, each
  // match adding 1.
  for (const auto& child : game.Find("CanvasRoot/Canvas")->children()) panels += child->name() == "MatrixPanel(Clone)";
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(orl::testing::EventNames(events), (std::vector<std::string>{"Orlaine_MatrixBtn", "MatrixClick", "MatrixClick"}));

  // The first game is selected and its view made; the others are not highlighted.
  const auto rows = DataManager::Instance().ShownRows(GameName::Orlaine);
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_EQ(panel->icons().size(), 3u);
  // A lambda, because the highlight has to be read afresh after each tap.
  auto highlighted = [&] {
    std::vector<bool> on;
    for (const auto& icon : panel->icons()) on.push_back(icon->iconbg->enabled());
    return on;
  };
  EXPECT_EQ(highlighted(), (std::vector<bool>{true, false, false}));
  // Views are made on demand: three games in the strip, but only the selected one has a view so
  // far.
  ASSERT_EQ(panel->views.size(), 1u);
  const std::string first = center + rows[0].rotate_Game + "(Clone)";
  auto* description = game.Find(first + "/bg/Text")->GetComponent<eng::Text>();
  EXPECT_EQ(description->text, DataManager::Instance().Text(rows[0].rotate_language));
  EXPECT_EQ(game.Find(first + "/DownLoadBtn/Text")->GetComponent<eng::Text>()->text, "Get the game");
  EXPECT_EQ(panel->icons()[0]->icon->sprite, Icon(rows[0].rotate_Game));

  // Another game: the highlight moves and its view takes the place of the first.
  Click(strip + "[1]");
  EXPECT_EQ(highlighted(), (std::vector<bool>{false, true, false}));
  // The first view was switched off, not destroyed, so the panel now holds two.
  ASSERT_EQ(panel->views.size(), 2u);
  EXPECT_FALSE(game.Find(first)->activeSelf());
  EXPECT_TRUE(game.Find(center + rows[1].rotate_Game + "(Clone)")->activeSelf());

  // Back to the first: its view is shown again, not made again.
  eng::Node* firstView = game.Find(first);
  Click(strip + "[0]");
  EXPECT_EQ(panel->views.size(), 2u);
  EXPECT_EQ(game.Find(first), firstView);
  EXPECT_TRUE(firstView->activeSelf());
  EXPECT_FALSE(game.Find(center + rows[1].rotate_Game + "(Clone)")->activeSelf());

  Click(first + "/DownLoadBtn");
  // The whole list is compared, so this also shows that selecting games opened no address; only
  // the store button did.
  EXPECT_EQ(eng::RecordedUrls(), std::vector<std::string>{DataManager::Instance().StoreLink(rows[0])});

  Click(first + "/bg/close");
  EXPECT_EQ(game.Find(panelPath), nullptr);
  EXPECT_EQ(manager->OpenPanel(), nullptr);

  // A new panel has views of its own.
  Click(title);
  MatrixPanel* again = manager->OpenPanel();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, panel);
  // One view, although the closed panel had collected two: views belong to a panel and are not
  // kept by the manager.
  EXPECT_EQ(again->views.size(), 1u);
  EXPECT_EQ(again->icons().size(), 3u);
}

}  // namespace
}  // namespace Dress_Matrix
