// The age question on the real game: asked on the first start after consent,
// confirmed only once an age is picked, kept and reported, never asked again.
#include <gtest/gtest.h>

#include "engine/host/preference_store.h"
#include "engine/ui/button.h"
#include "game/data/const_class.h"
#include "game/data/language_manager.h"
#include "game/panels/age_panel.h"
#include "tests/game/logic/prompts_fixture.h"

namespace orl::testing {
namespace {

using AgeQuestion = FirstRunPrompts;

TEST_F(AgeQuestion, FirstStartAsksBeforeAnythingElseAndConfirmsOnlyAPickedAge) {
  // Without consent the title screen only reminds.
  Click(std::string(kTitle) + "/BG/Start");
  game->Frames(2);
  EXPECT_FALSE(Exists(kAge));
  game->Seconds(1.5);  // the consent toast goes

  PressStart();
  game->Frames(2);
  ASSERT_TRUE(Active(kAge));
  EXPECT_FALSE(panels().IsOpen("DressPanel"));
  EXPECT_FALSE(panels().IsOpen("LoadingPanel"));
  EXPECT_TRUE(Active(std::string(kAge) + "/EnterGameBtn/mask"));
  EXPECT_EQ(TextAt(std::string(kAge) + "/BG/title/Text"), "How old are you?");
  EXPECT_EQ(TextAt(std::string(kAge) + "/BG/Hint"), Lang(12300));

  // Confirm does nothing before an age is picked.
  Click(std::string(kAge) + "/EnterGameBtn");
  game->Seconds(1.5);
  EXPECT_TRUE(Active(kAge));
  EXPECT_FALSE(panels().IsOpen("DressPanel"));

  // Picking moves the one highlight.
  Click(std::string(kAge) + "/BG/Grid/9");
  Click(std::string(kAge) + "/BG/Grid/21_30");
  EXPECT_FALSE(Active(std::string(kAge) + "/BG/Grid/9/Image"));
  EXPECT_TRUE(Active(std::string(kAge) + "/BG/Grid/21_30/Image"));
  EXPECT_FALSE(Active(std::string(kAge) + "/EnterGameBtn/mask"));
  EXPECT_EQ(AgePanel::Instance()->ageType, AgeType::Age21_30);

  Click(std::string(kAge) + "/EnterGameBtn");
  game->Frames(2);
  EXPECT_FALSE(Exists(kAge));
  auto& store = eng::PreferenceStore::Shared();
  EXPECT_EQ(store.GetInt(ConstClass::Age), 1);
  EXPECT_FALSE(progress().IsFirstOpenSelectAge());
  EXPECT_EQ(store.GetInt(ConstClass::FirstSelectAge), 1);
  EXPECT_EQ(progress().AgeGroup(), "21_30") << "the answer is kept, not only reported";
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Orlaine_Age");
  EXPECT_EQ(events[0].params, (AnalyticsParams{{"Orlaine_Age", std::string("21_30")}}));

  // The normal start goes on: the dress screen for a new doll.
  game->Seconds(1.3);
  EXPECT_TRUE(panels().IsOpen("DressPanel"));
  EXPECT_FALSE(Exists(kTitle));
}

TEST_F(AgeQuestion, AnsweredOnceItIsNeverAskedAgain) {
  StartToDress();
  ASSERT_TRUE(panels().IsOpen("DressPanel"));
  Restart();
  EXPECT_EQ(progress().AgeGroup(), "12");
  PressStart();
  game->Frames(2);
  EXPECT_FALSE(Exists(kAge));
  game->Seconds(1.3);
  EXPECT_TRUE(panels().IsOpen("DressPanel"));
}

TEST(AgeGroups, TheGroupIsTheNameAfterAge) {
  struct Case {
    AgeType type;
    const char* group;
  };
  for (const Case& c : {Case{AgeType::Age0_7, "0_7"}, Case{AgeType::Age8, "8"}, Case{AgeType::Age20, "20"},
                        Case{AgeType::Age21_30, "21_30"}, Case{AgeType::Age30_100, "30_100"}})
    EXPECT_EQ(AgeGroupOf(c.type), c.group) << AgeTypeName(c.type);
  EXPECT_EQ(AgeTypeName(AgeType::None_0), "None_0");
}

}  // namespace
}  // namespace orl::testing
