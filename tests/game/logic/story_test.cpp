// The story mode: its tables (grouping, once per run, a failed load), the
// shipped chapter in every language, and the story panel on the real game on
// the virtual clock: the entry on the title screen, the reveal, the tap,
// auto-play and its wait, skip, the log, the last line and the ways back.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/base/content_error.h"
#include "game/boot/game_boot.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/data/language_manager.h"
#include "game/data/table_manager.h"
#include "game/story/plot_command.h"
#include "game/story/plot_game_data.h"
#include "game/story/plot_guide_panel.h"
#include "tests/game/logic/game_harness.h"

namespace orl {
namespace {

using testing::GameHarness;

// ------------------------------------------------------------ tables

class StoryTables : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override {
    ResetGameState();
    eng::Resources::SetContentRoot({});
  }
  // Tables from `texts`; a path it lacks is missing.
  void UseTables(std::map<std::string, std::string> texts) {
    TableManager::Instance().SetTextSource([texts](std::string_view path) -> std::optional<std::string> {
      auto it = texts.find(std::string(path));
      if (it == texts.end()) return std::nullopt;
      return it->second;
    });
  }
  static std::map<std::string, std::string> Fixture() {
    return {
        // Two chapters interleaved, and contentIndex against the table's order.
        {"Table/content",
         "[\n"
         "{\"ID\":1,\"passId\":2,\"contentIndex\":5,\"characterAppearID1\":1,\"contentId\":901},\n"
         "{\"ID\":2,\"passId\":1,\"contentIndex\":9,\"characterAppearID1\":2,\"contentId\":902},\n"
         "{\"ID\":3,\"passId\":2,\"contentIndex\":1,\"characterAppearID1\":2,\"contentId\":903},\n"
         "{\"ID\":4,\"passId\":1,\"contentIndex\":1,\"characterAppearID1\":1,\"contentId\":904}\n"
         "]"},
        {"Table/character",
         "[\n{\"ID\":1,\"langName\":911,\"characterType\":0},\n{\"ID\":2,\"langName\":912,\"characterType\":1}\n]"},
        {"Table/passcontent", "[\n{\"ID\":1,\"passID\":1,\"passName\":920,\"pass\":{\"RewardId\":[3]}}\n]"},
    };
  }
  static std::vector<int> LineIds(int chapter) {
    std::vector<int> ids;
    for (const auto& line : PlotGameData::Instance().Dic_PlotlevelItem.at(chapter)) ids.push_back(line.ID);
    return ids;
  }
};

TEST_F(StoryTables, LinesGroupByChapterInTableOrderAndLoadOncePerRun) {
  UseTables(Fixture());
  PlotGameData& story = PlotGameData::Instance();
  story.LoadTables();
  EXPECT_EQ(LineIds(1), (std::vector<int>{2, 4}));
  EXPECT_EQ(LineIds(2), (std::vector<int>{1, 3}));
  EXPECT_FALSE(story.Dic_PlotlevelItem.contains(3)) << "a chapter without lines has no list";
  EXPECT_EQ(story.Dic_PlotCharacte.at(2).characterType, 1);
  EXPECT_EQ(story.Dic_PlotLevelData.at(1).pass.RewardId, std::vector<int32_t>{3});
  // A second visit reads nothing again and fails on no repeated key.
  EXPECT_NO_THROW(story.LoadTables());
  EXPECT_EQ(story.content.size(), 4u);
  EXPECT_EQ(LineIds(1), (std::vector<int>{2, 4}));
}

TEST_F(StoryTables, ATableThatFailsLeavesNothingLoadedAndIsTriedAgain) {
  auto tables = Fixture();
  const std::string characters = tables["Table/character"];
  tables.erase("Table/character");
  UseTables(tables);
  PlotGameData& story = PlotGameData::Instance();
  EXPECT_THROW(story.LoadTables(), ContentError);
  EXPECT_FALSE(story.loaded());
  EXPECT_TRUE(story.content.empty());
  EXPECT_TRUE(story.Dic_PlotlevelItem.empty());
  tables["Table/character"] = characters;
  UseTables(tables);
  EXPECT_NO_THROW(story.LoadTables());
  EXPECT_EQ(LineIds(1), (std::vector<int>{2, 4}));
}

TEST_F(StoryTables, AutoPlayIsStoredAndToldToTheLineThatListens) {
  PlotGameData& story = PlotGameData::Instance();
  story.SetIsAuto(true);  // nobody listens: only stored
  EXPECT_TRUE(story.IsAuto());
  int told = 0;
  story.DialogIsAutoCallBack = [&told, &story] {
    ++told;
    story.DialogIsAutoCallBack = nullptr;  // a line that moves on hands the switch to the next
  };
  story.SetIsAuto(false);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(story.IsAuto());
}

TEST_F(StoryTables, TheShippedChapterIsWholeInEveryLanguage) {
  eng::Resources::SetContentRoot(ORLAINE_CONTENT_DIR);
  CommonData::Instance().Init();
  PlotGameData& story = PlotGameData::Instance();
  story.LoadTables();
  const auto& lines = story.Dic_PlotlevelItem.at(PlotGuidePanel::kChapter);
  EXPECT_GE(lines.size(), 20u);
  EXPECT_LE(lines.size(), 30u);
  std::set<int> speakers;
  for (const auto& line : lines) speakers.insert(line.characterAppearID1);
  EXPECT_GE(speakers.size(), 2u);
  EXPECT_LE(speakers.size(), 4u);
  for (int speaker : speakers) {
    EXPECT_NE(eng::Resources::LoadPicture("Story/Portrait/" + std::to_string(speaker)), nullptr) << speaker;
  }
  for (auto language : {SystemLanguage::English, SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional}) {
    SCOPED_TRACE(static_cast<int>(language));
    LanguageManager::Init(language);
    EXPECT_FALSE(Lang(story.Dic_PlotLevelData.at(PlotGuidePanel::kChapter).passName).empty());
    for (int speaker : speakers) EXPECT_FALSE(Lang(story.Dic_PlotCharacte.at(speaker).langName).empty());
    for (const auto& line : lines) EXPECT_FALSE(Lang(line.contentId).empty()) << line.ID;
  }
}

// ------------------------------------------------------------ the story panel

constexpr const char* kPanel = "CanvasRoot/Canvas/PlotGuidePanel(Clone)";
constexpr const char* kTitle = "CanvasRoot/Canvas/StartPanel(Clone)";

class Story : public ::testing::Test {
 protected:
  void SetUp() override { game.Frames(6); }

  PanelController& panels() { return PanelController::Instance(); }
  PlotGuidePanel* panel() { return static_cast<PlotGuidePanel*>(panels().Registered(PlotGuidePanel::kTypeName)); }
  PlotCommand* command() { return panel() ? panel()->command() : nullptr; }
  PlotItem* line() { return command() ? command()->current() : nullptr; }
  int index() { return command() ? command()->currentIndex : -2; }
  PlotGameData& story() { return PlotGameData::Instance(); }

  void Run(const std::string& lines) { ASSERT_EQ(game.Play(lines), ""); }
  void Click(const std::string& path) { ASSERT_EQ(game.Click(path), ""); }
  // From the title screen, with the consent mark set.
  void OpenStory() {
    if (!game.Find(std::string(kTitle) + "/DBT/Check/Image")->activeSelf()) Click(std::string(kTitle) + "/DBT/Check");
    Click(std::string(kTitle) + "/BG/StoryButton");
    ASSERT_NE(panel(), nullptr);
    ASSERT_NE(line(), nullptr);
  }
  // The chapter the panel will play, replaced before it opens.
  void PlayChapter(std::vector<PlotJsonItem> lines) {
    story().LoadTables();
    story().Dic_PlotlevelItem[PlotGuidePanel::kChapter] = std::move(lines);
  }
  // The first `count` lines of the shipped chapter.
  std::vector<PlotJsonItem> ShippedLines(size_t count) {
    story().LoadTables();
    std::vector<PlotJsonItem> lines;
    for (const auto& [id, line] : story().content)
      if (line.passId == PlotGuidePanel::kChapter && lines.size() < count) lines.push_back(line);
    return lines;
  }
  std::string Side() { return std::string(kPanel) + "/Lines/DiaLogItem(Clone)/" + line()->character()->name(); }
  bool ContinueShown() { return line()->continueBtn()->activeInHierarchy(); }
  std::string ContinueText() { return game.TextAt(Side() + "/ContinueBtn/Text"); }
  std::string FullText() { return Lang(command()->List_PlotJsonItem[index()].contentId); }
  // Shows the line on screen whole (a tap on its box).
  void Tap() { Click(Side() + "/BG"); }
  // Frames until `done` holds, in seconds (at most `limit`).
  double SecondsUntil(const std::function<bool()>& done, double limit = 20) {
    int frames = 0;
    while (!done() && frames < limit * 60) {
      game.Frames(1);
      ++frames;
    }
    return frames / 60.0;
  }
  void ToggleAuto() {
    Click(std::string(kPanel) + "/AutoPlayBtn");
    game.Seconds(0.2);  // the press feedback
  }

  GameHarness game;
};

TEST_F(Story, TheTitlesStoryButtonNeedsConsentAndTheStoryReturnsToTheTitle) {
  Click(std::string(kTitle) + "/BG/StoryButton");
  game.Seconds(0.3);
  EXPECT_EQ(panel(), nullptr);
  EXPECT_TRUE(panels().IsOpen("ToastTip"));
  game.Seconds(2);

  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    if (visit == 0) {
      OpenStory();
    } else {
      Click(std::string(kTitle) + "/BG/StoryButton");  // the tables are not read again
      ASSERT_NE(panel(), nullptr);
    }
    EXPECT_TRUE(panels().IsOpen("StartPanel")) << "the story plays over the title screen, in this scene";
    EXPECT_FALSE(panels().IsOpen("DressPanel"));
    EXPECT_EQ(index(), 0);
    Click(std::string(kPanel) + "/Close");
    game.Seconds(0.3);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(game.Find(kPanel), nullptr);
    EXPECT_TRUE(game.Find(kTitle)->activeInHierarchy());
  }
}

TEST_F(Story, ALineAppearsATenthOfASecondALetterOrWholeAtATap) {
  OpenStory();
  // Line 1 on the virtual clock: 42 letters, 4.2 s.
  const float appear = line()->appearTime();
  EXPECT_FLOAT_EQ(appear, 4.2f);
  game.Seconds(appear - 0.2);
  EXPECT_TRUE(line()->revealing());
  EXPECT_FALSE(ContinueShown());
  EXPECT_LT(line()->dialogTxt()->visibleCharacters, line()->dialogTxt()->characterCount());
  game.Seconds(0.3);
  EXPECT_FALSE(line()->revealing());
  EXPECT_TRUE(ContinueShown());
  EXPECT_EQ(line()->dialogTxt()->text, FullText());
  EXPECT_FLOAT_EQ(appear, static_cast<float>(line()->dialogTxt()->characterCount()) * 0.1f);
  EXPECT_EQ(ContinueText(), "Continue");
  Click(Side() + "/ContinueBtn");
  ASSERT_EQ(index(), 1);

  // Line 2: a tap a second in shows it whole, with the button, in the same frame.
  game.Seconds(1);
  ASSERT_TRUE(line()->revealing());
  Tap();
  EXPECT_FALSE(line()->revealing());
  EXPECT_TRUE(ContinueShown());
  EXPECT_EQ(line()->dialogTxt()->text, FullText());
  Tap();  // a tap after the reveal does nothing
  EXPECT_EQ(index(), 1);

  // On the desktop, space does what the tap and the button do.
  Run("key space\n");
  ASSERT_EQ(index(), 2);
  Run("key space\n");
  EXPECT_FALSE(line()->revealing());
  EXPECT_EQ(index(), 2);
}

TEST_F(Story, AutoPlayMovesOnASecondAfterEachReveal) {
  OpenStory();
  ToggleAuto();
  EXPECT_TRUE(game.Find(std::string(kPanel) + "/AutoPlayBtn/On")->activeSelf());
  // Switched on during the reveal, it takes effect when the reveal ends.
  EXPECT_TRUE(line()->revealing());
  EXPECT_FALSE(line()->autoWaiting());
  SecondsUntil([&] { return !line()->revealing(); });
  EXPECT_TRUE(line()->autoWaiting());
  EXPECT_FALSE(ContinueShown());
  EXPECT_NEAR(SecondsUntil([&] { return index() == 1; }), 1.0, 1.5 / 60);
  // Each line then follows a second after the one before has appeared.
  for (int next = 2; next <= 3; ++next) {
    const float appear = line()->appearTime();
    EXPECT_NEAR(SecondsUntil([&] { return index() == next; }), appear + 1.0, 1.5 / 60) << next;
  }
}

TEST_F(Story, AutoPlayToggledDuringItsWait) {
  struct Case {
    const char* what;
    bool onAgain;     // switched off, then on again, during the wait
    int atOnce;       // the line right after the switching
    int afterWait;    // the line once the old wait would have ended
  };
  // Off: the wait already started still moves on. Off and on again: it moves
  // on at once, and the old wait then moves nothing further.
  for (const Case& c : {Case{"off", false, 0, 1}, Case{"off and on", true, 1, 1}}) {
    SCOPED_TRACE(c.what);
    PlayChapter(ShippedLines(4));
    OpenStory();
    story().SetIsAuto(true);
    Tap();  // revealed: the one-second wait begins
    ASSERT_TRUE(line()->autoWaiting());
    game.Seconds(0.4);
    story().SetIsAuto(false);
    if (c.onAgain) story().SetIsAuto(true);
    EXPECT_EQ(index(), c.atOnce);
    game.Seconds(0.8);
    EXPECT_EQ(index(), c.afterWait);
    EXPECT_TRUE(line()->revealing()) << "the next line is still appearing, untouched by the old wait";
    story().SetIsAuto(false);
    Click(std::string(kPanel) + "/Close");
    game.Seconds(0.3);
    ASSERT_EQ(panel(), nullptr);
  }
}

TEST_F(Story, SwitchingAutoPlayOnWhileTheButtonWaitsMovesOnAtOnce) {
  OpenStory();
  Tap();
  ASSERT_TRUE(ContinueShown());
  ToggleAuto();
  EXPECT_EQ(index(), 1);
}

TEST_F(Story, ClosingThePanelDuringTheWaitLeavesNothingBehind) {
  OpenStory();
  story().SetIsAuto(true);
  Tap();
  ASSERT_TRUE(line()->autoWaiting());
  Click(std::string(kPanel) + "/Close");
  game.Seconds(0.3);
  ASSERT_EQ(panel(), nullptr);
  EXPECT_FALSE(story().DialogIsAutoCallBack);
  game.Seconds(2);  // the wait's second has long passed
  story().SetIsAuto(false);
  story().SetIsAuto(true);
  EXPECT_EQ(game.Find(kPanel), nullptr);
  EXPECT_TRUE(game.Find(kTitle)->activeInHierarchy());
  // Auto-play keeps its value for the run: the next visit plays on by itself.
  OpenStory();
  Tap();
  EXPECT_TRUE(line()->autoWaiting());
}

TEST_F(Story, TheLastLinesButtonEndsTheChapter) {
  struct Case {
    size_t lines;
    std::vector<const char*> labels;
  };
  for (const Case& c : {Case{1, {"Wonderful!"}}, Case{3, {"Continue", "Continue", "Wonderful!"}}}) {
    SCOPED_TRACE(c.lines);
    PlayChapter(ShippedLines(c.lines));
    OpenStory();
    for (size_t i = 0; i < c.lines; ++i) {
      ASSERT_EQ(index(), static_cast<int>(i));
      Tap();
      EXPECT_EQ(ContinueText(), c.labels[i]);
      Click(Side() + "/ContinueBtn");
    }
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(game.Find(kTitle)->activeInHierarchy());
  }
}

TEST_F(Story, AnEmptyChapterClosesAtOnce) {
  PlayChapter({});
  Click(std::string(kTitle) + "/DBT/Check");
  Click(std::string(kTitle) + "/BG/StoryButton");
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(game.Find(kPanel), nullptr);
  EXPECT_TRUE(game.Find(kTitle)->activeInHierarchy());
}

TEST_F(Story, SkipStopsAtTheLastLineWholeAndTheLogHoldsTheLinesRead) {
  OpenStory();
  Tap();
  Click(Side() + "/ContinueBtn");
  Click(std::string(kPanel) + "/JumpBtn");
  game.Seconds(0.3);
  const int last = command()->dialogLength - 1;
  ASSERT_EQ(index(), last);
  EXPECT_FALSE(line()->revealing());
  EXPECT_EQ(line()->dialogTxt()->text, FullText());
  EXPECT_TRUE(ContinueShown());
  EXPECT_EQ(ContinueText(), "Wonderful!");
  EXPECT_NE(panel(), nullptr) << "skip stops at the last line";
  Click(std::string(kPanel) + "/JumpBtn");
  game.Seconds(0.3);
  EXPECT_EQ(index(), last);

  // The log: the two lines read, then the last one; opened from its button, closed by its own.
  Click(std::string(kPanel) + "/HistoryBtn");
  game.Seconds(0.3);
  ASSERT_TRUE(panel()->historyOpen());
  eng::Node* entries = game.Find(std::string(kPanel) + "/History/Page/Scroll/Viewport/Content");
  ASSERT_EQ(entries->childCount(), 3u);
  const std::string firstEntry = entries->child(0)->GetComponent<eng::Text>()->text;
  EXPECT_NE(firstEntry.find("Orlaine"), std::string::npos);
  EXPECT_NE(firstEntry.find("What a sunny morning!"), std::string::npos);
  Run("key space\n");  // the line under the log does not move on
  EXPECT_NE(panel(), nullptr);
  Click(std::string(kPanel) + "/History/Close");
  EXPECT_FALSE(panel()->historyOpen());
  Click(Side() + "/ContinueBtn");
  EXPECT_EQ(panel(), nullptr);
}

TEST_F(Story, TheBackKeyClosesTheLogBeforeAnythingElse) {
  OpenStory();
  Click(std::string(kPanel) + "/HistoryBtn");
  game.Seconds(0.3);
  ASSERT_TRUE(panel()->historyOpen());
  Run("key escape\n");
  EXPECT_FALSE(panel()->historyOpen());
  EXPECT_FALSE(panels().IsOpen("ToastTip")) << "the press closed the log and did nothing more";
  EXPECT_NE(panel(), nullptr);
  // With the log closed, Escape on the desktop closes the top-most page that
  // has a close control (docs/ui.md): the story itself, by its "Close".
  Run("key escape\n");
  game.Seconds(0.3);  // the close button's press feedback
  EXPECT_EQ(panel(), nullptr);
  EXPECT_FALSE(panels().IsOpen("ToastTip"));
}

}  // namespace
}  // namespace orl
