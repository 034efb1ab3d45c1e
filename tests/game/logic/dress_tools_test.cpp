// The dress screen's tool bar on the real game: undo and redo over every kind
// of dressing change, the shortcuts, a random look as one step, and look codes
// through the clipboard with their toasts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/host/clipboard.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/dress/custom_color.h"
#include "game/dress/dress_item_mgr.h"
#include "game/dress/dress_tools.h"
#include "game/dress/look_code.h"
#include "game/dress/random_look.h"
#include "tests/game/logic/dress_fixture.h"

namespace orl::testing {
namespace {

// Built from one another at start-up in the order written, so kPanel has to stay above kTools.
const std::string kPanel = "CanvasRoot/Canvas/DressPanel(Clone)/";
const std::string kTools = kPanel + "UI/Tools/";
const std::string kToastText = "CanvasRoot/CanvasTips/Toast(Clone)/Text";

constexpr int kTop = 7001, kSkirt = 10001, kTrousers = 9001, kDress = 11001;
constexpr int kHairA = 2001, kHairB = 2002, kHat = 15001, kShoes = 13001;
constexpr int kHiddenHair = 2011;  // the rating reward's, not owned at the start

// What a step has to bring back. The defaulted equality compares the layers in order as well as by
// id, so the same clothes stacked differently do not match.
struct Snapshot {
  std::vector<int> layers;
  std::optional<std::string> hair;
  bool operator==(const Snapshot&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in Snapshot's namespace; without
// it a failed comparison prints raw bytes. Layers 1001 and 2001 with no hair colour print as
// "{1001 2001 hair none}".
void PrintTo(const Snapshot& s, std::ostream* os) {
  *os << "{";
  for (int id : s.layers) *os << id << " ";
  *os << "hair " << s.hair.value_or("none") << "}";
}

// The members are public because the lambdas in kChanges run outside the class and drive the game
// through a reference to the fixture.
class DressTools_ : public DressScreen {
 public:
  // The change table's actions use these.
  using DressScreen::game;
  void SetUp() override {
    PassFirstRunPrompts(data.path());
    game = std::make_unique<GameHarness>(data.path());
    game->Frames(6);
    CommonData::Instance().isFirstOpenDress = false;  // no suit book over the screen
    OpenDress({DressOpenType::Create});
  }
  DressTools& tools() { return *DressTools::Instance(); }
  // Reads the live doll through role(), so a dress screen has to be open.
  Snapshot Now() const { return {Layers(), role()->HairColorID()}; }
  // A tap as the player makes it, then the frames for it to settle and be recorded.
  void TapAndSettle(int id) {
    Tap(id);
    game->Frames(4);
  }
  // Returns the reason the click failed, or an empty string when it went through, which is why
  // callers compare with "". The two frames run either way.
  std::string ClickTool(const std::string& name) {
    std::string failure = game->Click(kTools + name);
    game->Frames(2);
    return failure;
  }
  // The path here starts at the panel, whereas ClickTool needs the full path from the canvas root.
  bool Enabled(const std::string& name) { return panel()->Child<eng::Button>("UI/Tools/" + name).interactable; }

  TempDir data;
};

// One row of the undo and redo table. The gone and worn lists name just the ids worth checking:
// the dress over a top lists 10001 as gone and 7001 and 11001 as worn, and leaves out body 1001,
// which is on as well.
struct ChangeCase {
  const char* name;
  std::vector<int> before;             // tapped first, each its own step
  std::function<void(DressTools_&)> change;
  std::vector<int> gone;               // off the doll after the change
  std::vector<int> worn;               // on the doll after the change
};

bool On(const std::vector<int>& layers, int id) { return std::find(layers.begin(), layers.end(), id) != layers.end(); }

const ChangeCase kChanges[] = {
    {"an item put on", {}, [](DressTools_& t) { t.TapAndSettle(kHairA); }, {}, {kHairA}},
    {"an item replacing one of its category", {kHairA}, [](DressTools_& t) { t.TapAndSettle(kHairB); }, {kHairA}, {kHairB}},
    {"an item tapped off", {kHat}, [](DressTools_& t) { t.TapAndSettle(kHat); }, {kHat}, {}},
    {"a category's take-off button", {kHairA}, [](DressTools_& t) { t.TapAndSettle(2000); }, {kHairA}, {}},
    {"another body", {}, [](DressTools_& t) { t.TapAndSettle(1004); }, {1001}, {1004}},
    // The top stays under the dress (docs/catalogue.md); the bottom it displaced comes back.
    {"a dress displacing the bottom under a top", {kTop, kSkirt},
     [](DressTools_& t) { t.TapAndSettle(kDress); }, {kSkirt}, {kTop, kDress}},
    {"trousers displacing a dress", {kTop, kDress}, [](DressTools_& t) { t.TapAndSettle(kTrousers); }, {kDress},
     {kTop, kTrousers}},
    {"clearing through the clear dialog", {kHairA, kShoes, kHat},
     [](DressTools_& t) {
       // A failed ASSERT leaves just this lambda, not the test, so the loop carries on and the
       // checks on the gone items report too.
       ASSERT_EQ(t.game->Play("click " + kPanel + "UI/MenuPanel/Delete\nwait 0.5\nclick " + kPanel +
                              "UI/DeleteTip/bg/Yes\nwait 0.5\n"),
                 "");
     },
     {kHairA, kShoes, kHat}, {1001}},
    {"a suit from the book", {kHat}, [](DressTools_& t) {
       // The suit goes on without a tap, so the two frames that TapAndSettle would otherwise
       // supply have to be run here.
       DressPanel::PutOnBook(2);
       t.game->Frames(2);
     },
     {}, {kHairB, kDress, 13005}},
};

TEST_F(DressTools_, EveryKindOfChangeIsOneStepBackAndForth) {
  // The rows share one running game. Opening a new doll at the top of each pass resets both the
  // clothes and the history, so the rows do not depend on their order.
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.name);
    OpenDress({DressOpenType::Create});
    EXPECT_FALSE(Enabled("Undo")) << "a new doll starts a new history";
    EXPECT_FALSE(Enabled("Redo"));
    for (int id : c.before) TapAndSettle(id);
    // Taken after the preparatory taps have settled, so it is the exact look a single Undo has to
    // return to.
    const Snapshot before = Now();
    c.change(*this);
    const Snapshot after = Now();
    for (int id : c.gone) EXPECT_FALSE(On(after.layers, id)) << id;
    for (int id : c.worn) EXPECT_TRUE(On(after.layers, id)) << id;
    ASSERT_TRUE(Enabled("Undo"));

    ASSERT_EQ(ClickTool("Undo"), "");
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(Enabled("Redo"));
    ASSERT_EQ(ClickTool("Redo"), "");
    EXPECT_EQ(Now(), after);
    EXPECT_FALSE(Enabled("Redo"));
    // All the way back: one step for each tap before, then the doll as she opened.
    for (size_t i = 0; i <= c.before.size(); ++i) ASSERT_EQ(ClickTool("Undo"), "");
    // The loop above clicks once for each tap before and once for the change itself. With kTop and
    // kSkirt worn first that makes three clicks, and Undo has to run out exactly there.
    EXPECT_FALSE(Enabled("Undo"));
    EXPECT_EQ(Now().layers, std::vector<int>{1001});
  }
}

TEST_F(DressTools_, ButtonsAreLabelled) {
  const char* labels[][2] = {{"Undo", "Undo"}, {"Redo", "Redo"}, {"Random", "Random"}, {"Copy", "Copy"}, {"Paste", "Paste"}};
  for (const auto& [button, label] : labels) EXPECT_EQ(game->TextAt(kTools + button + "/Text"), label);
}

TEST_F(DressTools_, TheBarLeavesWithTheMenuWhenTheCatalogueFolds) {
  TapAndSettle(kHairA);
  panel()->Flex();
  game->Seconds(0.5);
  // Looks for the reason as well as the failure: a click that worked returns an empty string, and
  // one that failed for another cause lacks these words, so both give npos.
  EXPECT_NE(ClickTool("Undo").find("outside the screen"), std::string::npos);
  EXPECT_TRUE(On(Layers(), kHairA));
  panel()->Flex();
  game->Seconds(0.5);
  // The same click now works, and it takes the hair off, so the refused click had used up no step.
  ASSERT_EQ(ClickTool("Undo"), "");
  EXPECT_FALSE(On(Layers(), kHairA));
}

TEST_F(DressTools_, HairColoursFromASwatchAndTheMixerAreSteps) {
  const Snapshot opened = Now();
  role()->DyeHair("3A3040");  // what a swatch does
  // Lets the swatch colour be recorded before the mixer changes it; otherwise the two dyes could
  // end up in one step.
  game->Frames(2);
  CustomColor* mixer = CustomColor::instance();
  ASSERT_NE(mixer, nullptr);
  mixer->Open();
  mixer->ColorRChange(1.0f);
  mixer->Apply();
  game->Frames(2);
  const auto mixed = role()->HairColorID();
  // If the mixer had produced the swatch's own colour, the first Undo below would prove nothing.
  ASSERT_NE(mixed, "3A3040");
  ASSERT_EQ(ClickTool("Undo"), "");
  EXPECT_EQ(role()->HairColorID(), "3A3040");
  ASSERT_EQ(ClickTool("Undo"), "");
  // The whole snapshot is compared, so the hair has to return to the colour it opened with, or to
  // none.
  EXPECT_EQ(Now(), opened);
  ASSERT_EQ(ClickTool("Redo"), "");
  ASSERT_EQ(ClickTool("Redo"), "");
  EXPECT_EQ(role()->HairColorID(), mixed);
}

TEST_F(DressTools_, AHundredStepsGoBackAndANewChangeDropsTheRedoSteps) {
  std::vector<Snapshot> seen{Now()};
  // Odd and even turns tap different hairs, so no tap hits the worn one and takes it off.
  // Neighbouring looks differ too, which makes an undo too many or too few show up.
  for (int i = 0; i < 110; ++i) {
    TapAndSettle(i % 2 ? kHairA : kHairB);
    seen.push_back(Now());
  }
  for (int i = 0; i < 100; ++i) ASSERT_EQ(ClickTool("Undo"), "") << i;
  // seen holds the opening look and 110 more, indexes 0 to 110, so a hundred steps back from the
  // last is index 10.
  EXPECT_EQ(Now(), seen[10]);
  // A hundred redo steps are waiting here. The hat starts a new branch from seen[10], and they
  // have to go.
  TapAndSettle(kHat);
  EXPECT_FALSE(Enabled("Redo"));
  ASSERT_EQ(ClickTool("Undo"), "");
  EXPECT_EQ(Now(), seen[10]);
}

TEST_F(DressTools_, ShortcutsActOnlyWhileTheirButtonCanBeClicked) {
  TapAndSettle(kHairA);
  TapAndSettle(kHat);
  const Snapshot dressed = Now();
  // The two spellings, Ctrl+Z here and ctrl+z next, have to work alike. The first undo takes off
  // the hat, the second the hair.
  ASSERT_EQ(game->Play("key Ctrl+Z\nframes 1\n"), "");
  EXPECT_FALSE(On(Layers(), kHat));
  ASSERT_EQ(game->Play("key ctrl+z\nframes 1\n"), "");
  EXPECT_FALSE(On(Layers(), kHairA));
  ASSERT_EQ(game->Play("key ctrl+y\nframes 1\n"), "");
  EXPECT_TRUE(On(Layers(), kHairA));
  // The second way to redo: ctrl+y has put the hair back, and this puts the hat back, which
  // completes the dressed look.
  ASSERT_EQ(game->Play("key shift+ctrl+z\nframes 1\n"), "");
  EXPECT_EQ(Now(), dressed);
  // A plain z is no shortcut.
  ASSERT_EQ(game->Play("key z\nframes 1\n"), "");
  EXPECT_EQ(Now(), dressed);
  // With the clear dialog over the bar, the keys leave the doll alone.
  panel()->Delete(true);
  game->Frames(1);
  ASSERT_EQ(game->Play("key ctrl+z\nframes 1\n"), "");
  EXPECT_EQ(Now(), dressed);
  panel()->Delete(false);
  game->Frames(1);
  // The same key that did nothing under the dialog has to act now, which shows that the dialog was
  // what held it back.
  ASSERT_EQ(game->Play("key ctrl+z\nframes 1\n"), "");
  EXPECT_NE(Now(), dressed);
}

TEST_F(DressTools_, ATapInTheFrameAfterAnotherJoinsItsStep) {
  // A replacement settles a frame after the tap; a tap before that belongs to the same step.
  TapAndSettle(kHairA);
  const Snapshot before = Now();
  Tap(kHairB);
  // At this point the old hair is off and the new one is not on yet. A step recorded now would
  // hold a doll without hair.
  game->Frames(1);
  Tap(kHat);
  game->Frames(4);
  // One click has to take back both the hair change and the hat. If they were two steps, the doll
  // would still wear kHairB.
  ASSERT_EQ(ClickTool("Undo"), "");
  EXPECT_EQ(Now(), before) << "no half-dressed look in between";
}

TEST_F(DressTools_, ARandomLookIsOwnedCompleteAndOneStep) {
  TapAndSettle(kHairA);
  const Snapshot before = Now();
  // The looks are random, so one good draw could be luck; twenty make a broken rule more likely to
  // show.
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(ClickTool("Random"), "");
    const DressLook look = CurrentLook();
    EXPECT_EQ(look.body, 1001) << "the body is kept";
    EXPECT_TRUE(OwnsLook(look));
    EXPECT_TRUE(FitsTogether(look));
    EXPECT_FALSE(On(Layers(), kHiddenHair));
    EXPECT_GE(look.items.size(), 7u);
  }
  // As many undos as draws. If a draw took two steps, these clicks would stop short of the look
  // before the first one.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(ClickTool("Undo"), "");
  EXPECT_EQ(Now(), before);
}

TEST_F(DressTools_, ALookCodeCopiedThenPastedOnAClearedDollDressesHerAgain) {
  TapAndSettle(kHairA);
  TapAndSettle(kTop);
  TapAndSettle(kSkirt);
  // The colour is not part of the layers, so it needs its own change to show that the code carries
  // it.
  role()->DyeHair("C95A3C");
  game->Frames(2);
  const Snapshot dressed = Now();
  ASSERT_EQ(ClickTool("Copy"), "");
  EXPECT_EQ(game->TextAt(kToastText), "Look code copied. Paste it to a friend!");
  EXPECT_EQ(eng::Clipboard::GetText(), WriteLookCode(CurrentLook()));

  // Clears the clothes but keeps the body, and the white dye below replaces the colour, so the
  // paste has to restore both to match the snapshot.
  DressItemMgr::Instance().ClearAll(false);
  role()->DyeHair("FFFFFF");
  game->Frames(3);
  ASSERT_EQ(ClickTool("Paste"), "");
  EXPECT_EQ(Now(), dressed);
  ASSERT_EQ(ClickTool("Undo"), "");
  EXPECT_EQ(Now().hair, "FFFFFF") << "the paste was one step";
}

TEST_F(DressTools_, ACodeThatCannotBeWornGetsItsToastAndChangesNothing) {
  TapAndSettle(kHairA);
  // The one code here that can be worn. Two cases are made from it: cutting the last two
  // characters damages it, and putting OL2 in place of its first three changes the version mark.
  const std::string good = WriteLookCode({1001, {kHairB, kShoes}, "3A3040"});
  // The cases with this hair rely on its not being owned yet, which shows as a hidden button.
  ASSERT_FALSE(Button(kHiddenHair).node().activeSelf());
  const struct {
    std::string clipboard;
    std::string toast;
  } cases[] = {
      {"", "There is no look code to paste. Copy one first."},
      {"see you at 5", "There is no look code to paste. Copy one first."},
      {good.substr(0, good.size() - 2), "This look code is damaged. Please copy it again."},
      {"OL2" + good.substr(3), "This look code is from a newer Orlaine. Update the game to wear it."},
      {WriteLookCode({1001, {kHiddenHair}, std::nullopt}), "This look has clothes you don't have yet."},
      {WriteLookCode({1001, {424242}, std::nullopt}), "This look has clothes you don't have yet."},
      {WriteLookCode({kHairA, {}, std::nullopt}), "This look has clothes you don't have yet."},  // no body
      // Well formed, but two items the outfit rules never let on together.
      {WriteLookCode({1001, {kSkirt, kDress}, std::nullopt}), "This look code is damaged. Please copy it again."},
  };
  const Snapshot before = Now();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clipboard);
    eng::Clipboard::SetText(c.clipboard);
    ASSERT_EQ(ClickTool("Paste"), "");
    EXPECT_EQ(game->TextAt(kToastText), c.toast);
    // Compared after each refusal, so a code that is worn in part before being turned down fails
    // here.
    EXPECT_EQ(Now(), before);
    // Neighbouring cases expect the same text, so a toast still showing from the last one would
    // let a paste without a toast pass.
    game->Seconds(2);  // the toast goes
  }
  // After all the refusals a good code still has to work. The shoes were in none of the looks
  // before, so they can have come just from this paste.
  eng::Clipboard::SetText(good);
  ASSERT_EQ(ClickTool("Paste"), "");
  EXPECT_TRUE(On(Layers(), kShoes));
}

TEST_F(DressTools_, OpeningAnotherDollStartsANewHistory) {
  TapAndSettle(kHairA);
  ASSERT_TRUE(Enabled("Undo"));
  panel()->SaveAndLeave(false);
  game->Seconds(0.5);
  OpenDress({DressOpenType::Edit, 1});
  EXPECT_EQ(Layers(), (std::vector<int>{1001, kHairA}));
  EXPECT_FALSE(Enabled("Undo")) << "the saved doll as she opens is where her history starts";
  TapAndSettle(kHat);
  // The hat is the first step of the new history, so undoing it leads to the saved look with its
  // hair, not to a bare body.
  ASSERT_EQ(ClickTool("Undo"), "");
  EXPECT_EQ(Layers(), (std::vector<int>{1001, kHairA}));
}

}  // namespace
}  // namespace orl::testing
