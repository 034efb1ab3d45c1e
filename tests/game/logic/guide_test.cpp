// The tutorial guide on the real game: it waits for the suit book over an
// install's first dress screen, leads through its steps with taps that reach
// the controls through the hole, offers the skip button three seconds after
// each step, and is never shown again once finished or skipped.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/focus_mask.h"
#include "game/data/language_manager.h"
#include "game/dress/dress_data.h"
#include "game/panels/guide.h"
#include "tests/game/logic/prompts_fixture.h"

namespace orl::testing {
namespace {

class Guide : public FirstRunPrompts {
 protected:
  static constexpr const char* kTab = "/UI/Scroll/Horizontal/Viewport/mask/Content/DressHorizontalItem(Clone)[1]";
  static constexpr const char* kItem =
      "/UI/Scroll/Vertical/DressVerticalItem(Clone)[1]/Viewport/Content/DressItem(Clone)[2]";

  // The first dress screen with its book closed and the guide's first step up.
  void ToFirstStep() {
    StartToDress();
    ASSERT_TRUE(panels().IsOpen("BookPanel"));
    Click(std::string(kBook) + "/BG/Close");
    game->Seconds(0.2);
    ASSERT_TRUE(Exists(kGuide));
  }
  // The install's next run, up to its first dress screen with the book closed `wait` seconds ago.
  void NextRun(double wait) {
    Restart();
    StartToDress();
    Click(std::string(kBook) + "/BG/Close");
    game->Seconds(wait);
  }
  // Runs the game until `seconds` have passed since the current step was shown.
  void SinceStep(double seconds) { game->Seconds(seconds - config().skipTimer); }
  GuideConfig& config() { return *game->Find(kGuide)->GetComponent<GuideConfig>(); }
  eng::FocusMask& mask() { return *game->Find(kGuide)->GetComponent<eng::FocusMask>(); }
  std::string Dress(const char* path) { return std::string(kDress) + path; }
};

TEST_F(Guide, WaitsForTheBookThenLeadsThroughATabAnItemAndTheSaveButton) {
  StartToDress();
  ASSERT_TRUE(panels().IsOpen("BookPanel"));
  game->Seconds(2);
  EXPECT_FALSE(Exists(kGuide)) << "not while the book is open";
  Click(std::string(kBook) + "/BG/Close");
  game->Seconds(0.2);
  ASSERT_TRUE(Exists(kGuide));

  // Step 1 points at its own dialog, which shows the step's text.
  EXPECT_EQ(config().step, 1);
  EXPECT_EQ(TextAt(std::string(kGuide) + "/dialogBg/Text"), Lang(12350));
  EXPECT_EQ(mask().target(), game->Find(std::string(kGuide) + "/dialogBg"));
  EXPECT_EQ(mask().shape(), eng::FocusMask::Shape::Rect);
  EXPECT_TRUE(Active(std::string(kGuide) + "/finger"));
  // The dark swallows taps: the book button does not open the book.
  EXPECT_NE(Unreachable(Dress("/UI/MenuPanel/BookButton")).find("covered by"), std::string::npos);
  TapOver(Dress("/UI/MenuPanel/BookButton"));
  game->Seconds(0.5);
  EXPECT_FALSE(panels().IsOpen("BookPanel"));
  EXPECT_EQ(config().step, 1);

  Click(std::string(kGuide) + "/dialogBg");
  game->Seconds(0.5);
  // Step 2: the front hair tab, in a round hole.
  EXPECT_EQ(config().step, 2);
  EXPECT_EQ(TextAt(std::string(kGuide) + "/dialogBg/Text"), Lang(12351));
  EXPECT_EQ(mask().target(), game->Find(Dress(kTab)));
  EXPECT_EQ(mask().shape(), eng::FocusMask::Shape::Circle);
  EXPECT_NE(Unreachable(Dress("/UI/Scroll/Save")), "") << "only the step's control is open";
  Click(Dress(kTab));
  EXPECT_EQ(DressData::Instance().currentOpenGroup, BigEquipType::FrontHair) << "the tab did its job";
  game->Seconds(0.5);

  // Step 3: an item of that column.
  EXPECT_EQ(config().step, 3);
  EXPECT_EQ(mask().target(), game->Find(Dress(kItem)));
  Click(Dress(kItem));
  game->Frames(2);
  EXPECT_TRUE(Exists(Dress("/Player/Role(Clone)/80/RoleItem(Clone)"))) << "the item is worn";
  game->Seconds(0.5);

  // Step 4, the last: the save button; its tap ends the guide and opens the save tip.
  EXPECT_EQ(config().step, 4);
  EXPECT_EQ(mask().target(), game->Find(Dress("/UI/Scroll/Save")));
  EXPECT_FALSE(progress().GuideFinished());
  Click(Dress("/UI/Scroll/Save"));
  game->Frames(2);
  EXPECT_FALSE(Exists(kGuide));
  EXPECT_TRUE(progress().GuideFinished());
  game->Seconds(0.4);
  EXPECT_EQ(Unreachable(Dress("/UI/SaveTip/bg/Yes")), "") << "the save tip is up and free";

  // Never again: the next run's first dress screen has its book and no guide.
  NextRun(1);
  EXPECT_FALSE(Exists(kGuide));
}

TEST_F(Guide, SkipShowsThreeSecondsAfterEachStepAndEndsTheGuideForGood) {
  ToFirstStep();
  const std::string jump = std::string(kGuide) + "/jump";
  SinceStep(2.9);
  EXPECT_FALSE(Active(jump));
  SinceStep(3.1);
  EXPECT_TRUE(Active(jump));
  EXPECT_EQ(TextAt(jump + "/Text"), Lang(12354) + " >> ");

  Click(std::string(kGuide) + "/dialogBg");
  EXPECT_EQ(config().step, 2);
  EXPECT_FALSE(Active(jump)) << "a new step hides it again";
  SinceStep(2.9);
  EXPECT_FALSE(Active(jump));
  SinceStep(3.1);
  EXPECT_TRUE(Active(jump));

  Click(jump);
  game->Frames(2);
  EXPECT_FALSE(Exists(kGuide));
  EXPECT_TRUE(progress().GuideFinished());
  EXPECT_EQ(Unreachable(Dress("/UI/MenuPanel/BookButton")), "") << "the screen is free again";

  NextRun(1);
  EXPECT_FALSE(Exists(kGuide));
}

TEST_F(Guide, AGuideLeftUnfinishedComesBackOnTheNextRun) {
  ToFirstStep();
  Click(std::string(kGuide) + "/dialogBg");
  NextRun(0.2);
  ASSERT_TRUE(Exists(kGuide));
  EXPECT_EQ(config().step, 1);
}

}  // namespace
}  // namespace orl::testing
