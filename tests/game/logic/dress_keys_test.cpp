// The doll's picture and the keyboard on the dress screen: picture names that
// never collide, the exported PNG (alpha, transparent corners, an opaque
// doll), its failure, the order the arrow keys walk, Enter, the focus frame
// and the shortcuts window.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <tuple>
#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/input/event_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/catalogue/tab_name.h"
#include "game/data/language_manager.h"
#include "game/dress/doll_export.h"
#include "game/dress/dress_horizontal_item.h"
#include "game/dress/dress_item_mgr.h"
#include "game/dress/dress_keyboard_focus.h"
#include "game/dress/dress_vertical_item.h"
#include "game/dress/key_shortcuts_panel.h"
#include "tests/game/logic/calendar_time.h"
#include "tests/game/logic/doll_picture_checks.h"
#include "tests/game/logic/dress_fixture.h"

namespace orl::testing {
namespace {

// Exports the doll into temporary folders and drives the dress screen by named keys, then reads
// back the open tab, the focused item, the worn ids and the toast. The first tests call the naming
// and writing functions directly with a set time; the fixture boots the game on its own data
// folder, fixes the clock behind the picture names and opens the screen for a new doll. A key acts
// on the focus that earlier keys left, so the order of steps within a test matters. Folder
// contents are compared as sorted lists, with a missing folder read as empty.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  if (!std::filesystem::exists(dir)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Binary mode keeps the PNG bytes as they are on disk. A file that cannot be opened reads as an
// empty string, so a search in it finds nothing.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DollPictureName, DateTimeAndACounterForTheSameSecond) {
  struct Case {
    std::tm time;
    int attempt;
    const char* name;
  };
  // Attempt 0 adds no suffix and attempt n adds n + 1, so 11 ends in "-12". The first two times
  // lie twelve hours apart and would share a name if the hour were written on a twelve-hour clock.
  for (const Case& c : {Case{CalendarTime(2025, 3, 7, 9, 5, 2), 0, "Orlaine-doll-20250307-090502.png"},
                        Case{CalendarTime(2025, 3, 7, 21, 5, 2), 0, "Orlaine-doll-20250307-210502.png"},
                        Case{CalendarTime(2025, 3, 7, 9, 5, 2), 1, "Orlaine-doll-20250307-090502-2.png"},
                        Case{CalendarTime(1999, 12, 31, 23, 59, 59), 11, "Orlaine-doll-19991231-235959-12.png"}})
    EXPECT_EQ(DollPictureName(c.time, c.attempt), c.name);
}

TEST(DollPictureName, APictureOfTheSameSecondNeverReplacesAnother) {
  TempDir dir;
  const auto pictures = dir.path() / "Pictures";  // made by the first write
  const auto picture = eng::Picture::FromPixels(2, 2, std::vector<uint32_t>(4, 0xFF0000FFu), "doll");
  const std::tm now = CalendarTime(2025, 6, 1, 12, 0, 0);
  std::vector<std::string> written;
  for (int i = 0; i < 3; ++i) {
    std::string error;
    const auto path = WriteDollPicture(*picture, pictures, now, error);
    ASSERT_TRUE(path) << error;
    written.push_back(path->filename().string());
    // Appending makes each file differ from what was written. The marks are looked up again after
    // the last write, so a later picture that replaced an earlier one would have wiped its mark.
    std::ofstream(*path, std::ios::app) << "mark " << i;  // each file stays as it was left
  }
  EXPECT_EQ(written, (std::vector<std::string>{"Orlaine-doll-20250601-120000.png", "Orlaine-doll-20250601-120000-2.png",
                                               "Orlaine-doll-20250601-120000-3.png"}));
  // The numbered names come first because '-' sorts before '.'.
  EXPECT_EQ(FilesIn(pictures), (std::vector<std::string>{"Orlaine-doll-20250601-120000-2.png",
                                                         "Orlaine-doll-20250601-120000-3.png",
                                                         "Orlaine-doll-20250601-120000.png"}))
      << "no temporary files stay";
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(ReadBytes(pictures / written[size_t(i)]).find("mark " + std::to_string(i)), std::string::npos);

  // A folder that cannot be made is an error, and nothing is written.
  std::ofstream(dir.path() / "Blocked") << "a file where the folder should be";
  std::string error;
  // The parent of the wanted folder is a plain file, so creating the folder fails whatever the
  // permissions are.
  EXPECT_FALSE(WriteDollPicture(*picture, dir.path() / "Blocked" / "Pictures", now, error));
  EXPECT_FALSE(error.empty());
}

// The dress screen of an install whose first-run prompts are behind it, with
// the suit book of the run's first dress screen already seen.
class DressKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    // The prompts are dealt with in the data folder before the game boots on it; the harness below
    // gets the same folder.
    PassFirstRunPrompts(data.path());
    game = std::make_unique<GameHarness>(data.path());
    game->Frames(6);
    // The clock is a global function pointer. It is kept here so that TearDown can put it back,
    // and replaced before any export can ask for the time.
    savedClock = DollPictureClock;
    DollPictureClock = [] { return CalendarTime(2025, 6, 1, 12, 0, 0); };
    // Cleared before the screen opens, because the first dress screen of a run would bring up the
    // suit book and take the keys and clicks meant for the screen.
    CommonData::Instance().isFirstOpenDress = false;
    PanelController::Instance().Open<DressPanel>({DressOpenType::Create});
    game->Seconds(1.2);
    ASSERT_NE(DressPanel::Instance(), nullptr);
    keys = DressPanel::Instance()->panelTransform->GetComponent<DressKeyboardFocus>();
    ASSERT_NE(keys, nullptr);
  }
  // The replaced clock outlives the game object, so it must be restored or later tests would run
  // with the fixed time. GoogleTest calls this even when an assertion in SetUp fails.
  void TearDown() override {
    DollPictureClock = savedClock;
    game.reset();
  }

  static constexpr const char* kPanel = "CanvasRoot/Canvas/DressPanel(Clone)/";
  // Plays one key as a line of script. An empty answer means only that the line ran: a key that
  // the screen ignores answers the same, so tests have to check the state afterwards.
  std::string Key(const std::string& name) { return game->Play("key " + name + "\n"); }
  std::filesystem::path Pictures() const { return data.path() / "Pictures"; }
  std::string ToastText() { return game->TextAt("CanvasRoot/CanvasTips/Toast(Clone)/Text"); }
  BigEquipType Open() const { return DressData::Instance().currentOpenGroup; }
  DressVerticalItem& OpenColumn() const { return *DressData::Instance().Column(Open()); }
  // Looks through the slots of every category. A slot can hold null, which counts as nothing worn.
  bool Worn(int id) const {
    for (const auto& [category, slots] : DressData::Instance().DressThumbItemDict)
      for (const auto& [slot, item] : slots)
        if (item && item->m_table.ID == id) return true;
    return false;
  }

  // Declared before game, so it is destroyed after the game that uses the folder.
  TempDir data;
  std::unique_ptr<GameHarness> game;
  DressKeyboardFocus* keys = nullptr;
  std::tm (*savedClock)() = nullptr;
};

TEST_F(DressKeys, ExportWritesTheDollAloneWithTransparentCornersAndAnOpaqueDoll) {
  ASSERT_EQ(game->Click(std::string(kPanel) + "UI/Tools/Export"), "");
  game->Seconds(0.4);  // the press feedback, then the picture
  const auto file = Pictures() / "Orlaine-doll-20250601-120000.png";
  // Comparing the whole list also fails on a second picture or a leftover temporary file.
  ASSERT_EQ(FilesIn(Pictures()), (std::vector<std::string>{file.filename().string()}));
  EXPECT_EQ(ToastText(), Lang(12850));

  // The expected size is read from the doll's own rect, with fractions dropped, so the check
  // follows a change of the layout.
  const eng::Rect doll = DressRole::Instance()->node().rect().rect();
  ExpectDollPicture(file, static_cast<int>(doll.width), static_cast<int>(doll.height));
}

// The Export button sits at the screen's left edge: its name tag keeps to the screen.
TEST_F(DressKeys, TheExportButtonsNameStaysOnTheScreen) {
  eng::Node& button = *game->Find(std::string(kPanel) + "UI/Tools/Export");
  // The pointer only moves over the button and does not press it, so the tag appears without an
  // export.
  game->host().events().PointerMove(eng::EventSystem::CentreOnScreen(button));
  game->Frames(2);
  eng::Node* tag = TabName::Tag();
  ASSERT_TRUE(tag && tag->activeInHierarchy());
  EXPECT_EQ(tag->FindChild("Text")->GetComponent<eng::Text>()->text, Lang(12852));
  // Corners run from bottom left through top left and top right to bottom right. Index 0 therefore
  // gives the left and bottom edges, index 1 the top and index 3 the right.
  eng::Vec3 corners[4], screen[4];
  tag->rect().GetWorldCorners(corners);
  tag->parent()->rect().GetWorldCorners(screen);
  EXPECT_GE(corners[0].x, screen[0].x) << "not past the left edge";
  EXPECT_LE(corners[3].x, screen[3].x);
  // The array is reused: from here on it holds the button's corners, no longer those of the tag's
  // parent.
  button.rect().GetWorldCorners(screen);
  EXPECT_LT(corners[1].y, screen[0].y) << "under the button";
}

TEST_F(DressKeys, AFailedExportSaysSoAndWritesNothing) {
  // The folder has to go first, as a plain file takes its name. The export then has no place to
  // write to.
  std::filesystem::remove_all(Pictures());
  std::ofstream(Pictures()) << "a file where the folder should be";
  ASSERT_EQ(game->Click(std::string(kPanel) + "UI/Tools/Export"), "");
  game->Seconds(0.4);
  EXPECT_EQ(ToastText(), Lang(12851));
  EXPECT_TRUE(std::filesystem::is_regular_file(Pictures()));
  // Pictures is now a file and cannot be listed, so the folder around it is searched for a picture
  // or temporary file that ended up there.
  for (const auto& name : FilesIn(data.path())) {
    EXPECT_EQ(name.find("Orlaine-doll"), std::string::npos) << name;
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
  }
}

TEST_F(DressKeys, LeftAndRightWalkTheTabsInTheStripsOrderRoundTheEnds) {
  const auto tabs = TabFocusOrder();
  ASSERT_GT(tabs.size(), 3u);
  ASSERT_EQ(Open(), tabs[0]->category) << "the dress screen opens on its first tab";
  // Tab 0 is already open, so press i leads to tab i, and the loop stops on the last tab without
  // wrapping.
  for (size_t i = 1; i < tabs.size(); ++i) {
    ASSERT_EQ(Key("right"), "");
    EXPECT_EQ(Open(), tabs[i]->category) << i;
    EXPECT_EQ(keys->FrameTarget(), &tabs[i]->node()) << "the frame on the open tab";
    EXPECT_TRUE(OpenColumn().IsShown());
  }
  ASSERT_EQ(Key("right"), "");
  EXPECT_EQ(Open(), tabs[0]->category) << "past the last tab: the first";
  ASSERT_EQ(Key("left"), "");
  EXPECT_EQ(Open(), tabs.back()->category) << "before the first: the last";
  // The strip scrolled to show the last tab: the frame lies inside its mask.
  eng::Node* mask = game->Find(std::string(kPanel) + "UI/Scroll/Horizontal/Viewport/mask");
  eng::Vec3 m[4], t[4];
  mask->rect().GetWorldCorners(m);
  tabs.back()->node().rect().GetWorldCorners(t);
  // The corners are in world units, so the 20 units of slack on the right are scaled to match
  // them. The left edge gets no slack.
  EXPECT_LE(t[2].x, m[2].x + 20 * mask->rect().lossyScale().x);
  EXPECT_GE(t[0].x, m[0].x);
}

TEST_F(DressKeys, UpAndDownWalkTheItemsInReadingOrderAndEnterPutsOneOn) {
  const auto tabs = TabFocusOrder();
  ASSERT_EQ(Key("right"), "");  // the second category, whose items come off and on
  const auto items = ItemFocusOrder(OpenColumn());
  ASSERT_GT(items.size(), 4u);
  EXPECT_EQ(keys->focusedItem(), nullptr) << "a new tab has the focus itself";
  ASSERT_EQ(Key("down"), "");
  EXPECT_EQ(keys->focusedItem(), items[0]);
  // The first Down reached items[0], so the loop ends on items[3] and the single Up after it
  // returns to items[2].
  for (size_t i = 1; i < 4; ++i) {
    ASSERT_EQ(Key("down"), "");
    EXPECT_EQ(keys->focusedItem(), items[i]) << "reading order: along the row, then the next row";
    EXPECT_EQ(keys->FrameTarget(), &items[i]->node());
  }
  ASSERT_EQ(Key("up"), "");
  EXPECT_EQ(keys->focusedItem(), items[2]);

  // Enter puts the item in focus on the doll.
  const int id = items[2]->m_table.ID;
  // The item must start off the doll, or finding it worn after Enter would prove nothing.
  ASSERT_FALSE(Worn(id));
  ASSERT_EQ(Key("return"), "");
  game->Frames(3);
  EXPECT_TRUE(Worn(id));
  EXPECT_TRUE(items[2]->FrameSelected());
  EXPECT_EQ(keys->focusedItem(), items[2]) << "the focus stays";
  ASSERT_EQ(Key("keypad enter"), "");
  game->Frames(3);
  EXPECT_TRUE(Worn(id)) << "Enter again keeps it on, where a second click takes it off";
  // The grid's first button takes the category off.
  ASSERT_TRUE(IsTakeOffButton(*items[0]));
  // Two presses lead from items[2] to items[0], the take-off button.
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Key("up"), "");
  ASSERT_EQ(Key("return"), "");
  game->Frames(3);
  EXPECT_FALSE(Worn(id));
  // Back on items[2], so that the three presses below pass items[1] and items[0] and then leave
  // the list for the tab.
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Key("down"), "");

  for (int i = 0; i < 3; ++i) ASSERT_EQ(Key("up"), "");
  EXPECT_EQ(keys->focusedItem(), nullptr) << "up from the first item: the tab";
  EXPECT_EQ(keys->FrameTarget(), &tabs[1]->node());
  ASSERT_EQ(Key("up"), "");
  EXPECT_EQ(keys->FrameTarget(), &tabs[1]->node()) << "nothing above the tab";
}

TEST_F(DressKeys, HiddenItemsAreSkippedAndTheListScrollsToTheFocus) {
  // The longest column, longer than its view.
  const auto tabs = TabFocusOrder();
  // The index of the longest column doubles as the number of Right presses needed to reach it from
  // the first tab. On equal lengths the earlier tab stays, which needs fewer presses.
  size_t longest = 0, most = 0;
  for (size_t i = 0; i < tabs.size(); ++i) {
    const size_t n = ItemFocusOrder(*DressData::Instance().Column(tabs[i]->category)).size();
    if (n > most) std::tie(longest, most) = std::pair{i, n};
  }
  for (size_t i = 0; i < longest; ++i) ASSERT_EQ(Key("right"), "");
  auto items = ItemFocusOrder(OpenColumn());
  const eng::EventSystem* events = eng::EventSystem::current();
  // Asks whether a pointer at the item's centre would reach that item, so one that is scrolled out
  // of the view counts as not clickable.
  auto clickable = [events](const DressItem* item) {
    return events->Reaches(item->node(), eng::EventSystem::CentreOnScreen(item->node()));
  };
  ASSERT_FALSE(clickable(items.back())) << "the last item is out of view";
  // Lock(false) hides the button here, in spite of its name. The two presses below must then go
  // from items[0] straight to items[2].
  items[1]->Lock(false);
  game->Frames(2);
  ASSERT_EQ(Key("down"), "");
  ASSERT_EQ(Key("down"), "");
  EXPECT_EQ(keys->focusedItem(), items[2]) << "the hidden button takes no place in the walk";

  // Down to the last item: the column follows, the item inside its viewport.
  const auto listed = ItemFocusOrder(OpenColumn());
  // The new list leaves out the hidden button, so the focus now stands at index 1. Starting at 2
  // gives one press for each item that is left.
  for (size_t i = 2; i < listed.size(); ++i) ASSERT_EQ(Key("down"), "");
  ASSERT_EQ(keys->focusedItem(), listed.back());
  game->Frames(2);
  eng::Node* viewport = OpenColumn().node().Find("Viewport");
  eng::Vec3 v[4], t[4];
  viewport->rect().GetWorldCorners(v);
  listed.back()->node().rect().GetWorldCorners(t);
  // The 0.01 allows for rounding when an edge lies exactly on the viewport's edge.
  EXPECT_GE(t[0].y, v[0].y - 0.01f) << "its bottom in view";
  EXPECT_LE(t[1].y, v[1].y + 0.01f) << "its top in view";
  EXPECT_TRUE(clickable(listed.back())) << "the player could click it now";
}

TEST_F(DressKeys, ThePointerHidesTheFrameAndKeysWaitWhileADialogIsOver) {
  ASSERT_EQ(Key("down"), "");
  ASSERT_NE(keys->FrameTarget(), nullptr);
  ASSERT_EQ(game->Click(std::string(kPanel) + "UI/Scroll/Horizontal/Viewport/mask/Content/DressHorizontalItem(Clone)[2]"), "");
  EXPECT_EQ(keys->FrameTarget(), nullptr) << "a pointer press hides the frame";
  EXPECT_EQ(keys->focusedItem(), nullptr) << "the tab the pointer opened has the focus";
  // Noted before the dialog opens, since the keys pressed under it, and later with the catalogue
  // folded, must leave this tab open.
  const BigEquipType open = Open();

  DressPanel::Instance()->Delete(true);  // the clear dialog over the screen
  game->Frames(1);
  for (const char* key : {"right", "down", "return"}) ASSERT_EQ(Key(key), "");
  EXPECT_EQ(Open(), open);
  EXPECT_EQ(keys->FrameTarget(), nullptr);
  ASSERT_EQ(Key("f1"), "");
  EXPECT_FALSE(PanelController::Instance().IsOpen(KeyShortcutsPanel::kTypeName)) << "F1 waits too";
  // The dialog closes first, so that below only the folded catalogue can hold the arrow back.
  DressPanel::Instance()->Delete(false);
  game->Frames(1);

  DressPanel::Instance()->Flex();  // the catalogue folded away
  game->Seconds(0.5);
  ASSERT_EQ(Key("right"), "");
  EXPECT_EQ(Open(), open) << "no tabs while the catalogue is away";
}

TEST_F(DressKeys, F1ShowsTheShortcutsAndEscapeOrItsCloseButtonClosesThem) {
  const std::string window = "CanvasRoot/CanvasWindows/KeyShortcutsPanel(Clone)/";
  ASSERT_EQ(Key("f1"), "");
  ASSERT_TRUE(PanelController::Instance().IsOpen(KeyShortcutsPanel::kTypeName));
  EXPECT_EQ(game->TextAt(window + "bg/Title/Text"), Lang(12853));
  // The text ids run in pairs in the order of kRows: the first row has 12854 for its key and 12855
  // for what it does, the second 12856 and 12857. A row added in the middle shifts the ids of all
  // rows after it.
  int text = 12854;
  for (const char* row : KeyShortcutsPanel::kRows) {
    EXPECT_EQ(game->TextAt(window + "bg/List/" + row + "/Key/Text"), Lang(text++)) << row;
    EXPECT_EQ(game->TextAt(window + "bg/List/" + row + "/Does"), Lang(text++)) << row;
  }
  const BigEquipType open = Open();
  ASSERT_EQ(Key("right"), "");
  EXPECT_EQ(Open(), open) << "the window takes the arrows from the screen below";

  ASSERT_EQ(Key("escape"), "");
  game->Frames(1);
  EXPECT_FALSE(PanelController::Instance().IsOpen(KeyShortcutsPanel::kTypeName));
  // Escape can also bring up the exit panel, so the press must be used up by the window and not
  // reach the screen below as well.
  EXPECT_FALSE(game->Active("CanvasRoot/CanvasTips/ExitPanel(Clone)")) << "Escape closed only the window";

  ASSERT_EQ(Key("f1"), "");
  ASSERT_EQ(game->Click(window + "bg/Close"), "");
  game->Frames(1);
  EXPECT_FALSE(PanelController::Instance().IsOpen(KeyShortcutsPanel::kTypeName));
}

}  // namespace
}  // namespace orl::testing
