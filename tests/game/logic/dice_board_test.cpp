// The dice board on the real game: building it, turns, walks around the
// ring, leaving in the middle of a walk, and the extra-step window. Clicks go
// through the real hit test.
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/dice/addappoint_panel.h"
#include "game/dice/currency_collect.h"
#include "game/room/room_panel.h"
#include "tests/game/logic/dice_fixture.h"

namespace orl::testing {
namespace {

class DiceBoardTurns : public DiceBoard {
 protected:
  eng::Node& Grid() { return *game.Find(std::string(kBoard) + "/BG/Grid"); }
  eng::Node& Content() { return *DicePanel::Instance()->gridContent; }
  eng::Vec2 TokenAt() { return token()->node().rect().anchoredPosition(); }
  // The token stands on the cell at `position` (hops move it in world units, hence the tolerance).
  void ExpectTokenOn(int position) {
    EXPECT_NEAR(TokenAt().x, Cell(position).myPos.x, 0.01f) << "cell " << position;
    EXPECT_NEAR(TokenAt().y, Cell(position).myPos.y, 0.01f) << "cell " << position;
  }
  // The face the die shows now, 0 for a spin frame.
  int FaceShown() {
    auto& die = *DicePanel::Instance()->diceImage;
    for (int face = 1; face <= 6; ++face)
      if (die.sprite == DicePicture("dice" + std::to_string(face))) return face;
    return 0;
  }
  int OpenWindows() {
    int open = 0;
    for (const char* window : {kCoinWindow, kSuitWindow, kTurnWindow, kStepWindow}) open += Exists(window) ? 1 : 0;
    return open;
  }
  void CloseWindows() {
    for (const char* name : {"BookRewardPanel", "BookRewardSuitPanel", "TurnRewardPanel", "AddappointPanel"})
      panels().Close(name);
    game.Frames(2);
  }
};

TEST_F(DiceBoardTurns, BuildsOneCellPerRowOnTheAnchorsBackToFrontAndFliesThemIn) {
  progress().SetCurrentPos(9);
  panels().Open<DicePanel>({});
  ASSERT_EQ(dice().DiceGridList.size(), static_cast<size_t>(kCells));
  // Row 0 (position 1) on the last anchor, the last row on the first.
  EXPECT_EQ(Cell(1).transform.Get(), Grid().child(kCells - 1));
  EXPECT_EQ(Cell(kCells).transform.Get(), Grid().child(0));
  // Every anchor starts off screen on the side of its place.
  for (int p = 1; p <= kCells; ++p) {
    const eng::Vec3 place = Cell(p).myPos;
    const eng::Vec3 now = Cell(p).transform->rect().localPosition();
    EXPECT_EQ(now.x, place.x < 0 ? -1000.0f : 1000.0f) << p;
    EXPECT_EQ(now.y, place.y < 0 ? -1000.0f : 1000.0f) << p;
  }
  EXPECT_EQ(TokenAt().y, 10000.0f) << "out of sight until it is placed";
  EXPECT_EQ(TextAt(std::string(kBoard) + "/BG/Gold/Text"), "0");

  game.Seconds(0.9);
  EXPECT_EQ(TokenAt().y, 10000.0f);
  game.Seconds(0.3);
  // Flown in and placed: the token on cell 9 without a hop, the cells under the content, below the token.
  for (int p = 1; p <= kCells; ++p) {
    const eng::Vec2 at = Cell(p).transform->rect().anchoredPosition();
    EXPECT_EQ(at.x, Cell(p).myPos.x) << p;
    EXPECT_EQ(at.y, Cell(p).myPos.y) << p;
    EXPECT_EQ(Cell(p).m_tr->parent(), &Content()) << p;
  }
  ExpectTokenOn(9);
  EXPECT_EQ(Content().child(Content().childCount() - 1), &token()->node());
  EXPECT_EQ(Content().child(0), Cell(kCells).m_tr.Get()) << "the last row is drawn first";
  EXPECT_EQ(Cell(kSuit).m_tr->name(), "GridSuit(Clone)");
  EXPECT_EQ(Cell(kCoins20).m_tr->Find("Value")->GetComponent<eng::Text>()->text, "+20") << "a coin cell tells what it pays";
}

TEST_F(DiceBoardTurns, ASavedPlaceOutsideTheBoardStartsOnTheFirstCell) {
  struct Case {
    int saved;
    int startsOn;
  };
  for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{kCells + 1, 1}, Case{9999, 1}, Case{kCells, kCells}}) {
    SCOPED_TRACE(c.saved);
    OpenBoard(c.saved);
    EXPECT_EQ(progress().CurrentPos(), c.startsOn);
    ExpectTokenOn(c.startsOn);
    panels().Close("DicePanel");
    game.Frames(2);
  }
}

TEST_F(DiceBoardTurns, ATurnSpinsTheDieShowsTheFaceAndWalksThatFar) {
  OpenBoard(1);
  Click(kGo);
  EXPECT_TRUE(token()->isMove);
  game.Seconds(0.6);
  EXPECT_EQ(FaceShown(), 0) << "spinning";
  game.Seconds(0.7);  // the spin took 1.2 s
  const int face = FaceShown();
  ASSERT_GE(face, 1);
  EXPECT_EQ(progress().CurrentPos(), 1) << "not walked yet";
  game.Seconds(1.0 + 0.5 * face + 0.5);
  EXPECT_EQ(progress().CurrentPos(), 1 + face);
  EXPECT_FALSE(token()->isMove);
  EXPECT_EQ(Count("ClickGO"), 1);
  ExpectTokenOn(1 + face);
}

TEST_F(DiceBoardTurns, TwoFastTapsOnGoMakeOneTurnAndTapsDuringItDoNothing) {
  OpenBoard(1);
  eng::PlayScript script;
  ASSERT_TRUE(script.RunText(std::string("click ") + kGo + "\nclick " + kGo + "\n", game.host()));
  game.Seconds(0.5);
  Click(kGo);  // while the die spins
  game.Seconds(1.2);
  Click(kGo);  // while the face shows or the token walks
  game.Seconds(4.0);
  EXPECT_EQ(Count("ClickGO"), 1);
  EXPECT_EQ(OpenWindows(), 1) << "one landing";
  EXPECT_GE(progress().CurrentPos(), 2);
  EXPECT_LE(progress().CurrentPos(), 7);
}

TEST_F(DiceBoardTurns, WalksGoOnPastTheLastCellOntoTheFirst) {
  OpenBoard(1);
  struct Case {
    int from;
    int steps;
    int landsOn;
  };
  const std::vector<Case> cases = {
      {kCells - 2, 5, 3},       // 21, 22, 1, 2 and 3
      {kCells - 4, 4, kCells},  // exactly onto the last cell: nothing wraps
      {kCells, 1, 1},
      {kCells - 5, 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.steps));
    progress().SetCurrentPos(c.from);
    Walk(c.steps);
    EXPECT_EQ(progress().CurrentPos(), c.landsOn);
    ExpectTokenOn(c.landsOn);
    CloseWindows();
  }
  // The first case landed on the dresses and paid its 50 coins; passing position 1 paid nothing.
  progress().SetCurrentPos(kCells - 2);
  const int before = progress().Gold();
  Walk(5);
  EXPECT_EQ(progress().Gold(), before + 50);
  EXPECT_TRUE(Exists(kTurnWindow));
  // The landing pulse came while the cell still bounced from the hop onto it; it ends at rest.
  game.Seconds(1.0);
  EXPECT_FLOAT_EQ(Cell(3).m_tr->rect().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(Cell(3).transform->rect().localScale().x, 1.0f);
}

TEST_F(DiceBoardTurns, LeavingDuringAWalkPaysNothingAndKeepsThePlace) {
  OpenBoard(1);
  Click(kGo);
  game.Seconds(2.5);  // spin and face over, the token on its way
  ASSERT_TRUE(token()->isMove);
  Click(std::string(kBoard) + "/BG/Return");
  game.Seconds(5.0);
  EXPECT_EQ(progress().CurrentPos(), 1);
  EXPECT_EQ(progress().Gold(), 0);
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_EQ(DicePanel::Instance(), nullptr);
  EXPECT_TRUE(dice().DiceGridList.empty());
  EXPECT_EQ(token(), nullptr);
  EXPECT_NE(RoomPanel::Instance(), nullptr) << "back in the room";

  // The same for the walk the extra-step window starts.
  panels().Close("RoomPanel");
  OpenBoard(kSteps - 1);
  Walk(1);
  ASSERT_TRUE(Exists(kStepWindow));
  Click(std::string(kStepWindow) + "/BG/Select/4");
  Click(std::string(kStepWindow) + "/BG/YesButton");
  game.Seconds(0.6);
  ASSERT_TRUE(token()->isMove);
  Click(std::string(kBoard) + "/BG/Return");
  game.Seconds(4.0);
  EXPECT_EQ(progress().CurrentPos(), kSteps);
  EXPECT_EQ(OpenWindows(), 0);
}

TEST_F(DiceBoardTurns, TheExtraStepWindowWalksThePickedStepsWhenTheTokenIsStill) {
  OpenBoard(kSteps - 1);
  Walk(1);
  ASSERT_TRUE(Exists(kStepWindow));
  EXPECT_EQ(TextAt(std::string(kStepWindow) + "/BG/Title/Title"), "Pick your steps");
  EXPECT_EQ(TextAt(std::string(kStepWindow) + "/BG/YesButton/Text"), "Go!");
  AddappointPanel* window = AddappointPanel::Instance();
  ASSERT_NE(window, nullptr);

  // Confirming without a pick does nothing.
  Click(std::string(kStepWindow) + "/BG/YesButton");
  EXPECT_TRUE(Exists(kStepWindow));
  // Pick 2, then 5: only the chosen step is drawn at rest.
  Click(std::string(kStepWindow) + "/BG/Select/2");
  Click(std::string(kStepWindow) + "/BG/Select/5");
  EXPECT_EQ(window->current, 5);
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(window->selectButton[static_cast<size_t>(n - 1)]->colors.normalColor.a, n == 5 ? 1.0f : 0.0f) << n;

  // While another walk is under way the confirm is refused: one walk at a time.
  token()->Walk(1);
  window->OnClickYes();
  game.Frames(1);
  EXPECT_EQ(AddappointPanel::Instance(), window) << "still open";
  game.Seconds(1.0);
  ASSERT_EQ(progress().CurrentPos(), kSteps + 1);
  CloseWindows();  // the shoes' consolation; the step window closes too
  EXPECT_EQ(AddappointPanel::Instance(), nullptr);

  // A still token: the picked steps at once, the landing cell triggered.
  progress().SetCurrentPos(kSteps - 1);
  Walk(1);
  Click(std::string(kStepWindow) + "/BG/Select/3");
  Click(std::string(kStepWindow) + "/BG/YesButton");
  EXPECT_FALSE(Exists(kStepWindow));
  game.Seconds(2.0);
  EXPECT_EQ(progress().CurrentPos(), kSteps + 3);
  EXPECT_TRUE(Exists(kCoinWindow)) << "cell 8 pays its heap of coins";

  // Closing after a pick forfeits the steps; the landing was counted all the same.
  CloseWindows();
  progress().SetCurrentPos(kSteps - 1);
  Walk(1);
  Click(std::string(kStepWindow) + "/BG/Select/6");
  Click(std::string(kStepWindow) + "/BG/Close");
  game.Seconds(4.0);
  EXPECT_EQ(progress().CurrentPos(), kSteps);
  EXPECT_EQ(progress().GetDiceReardSum(GridInstanceType::Appoint), 3);
}

}  // namespace
}  // namespace orl::testing
