// The outfit rules: what a tap takes off at once, what it wears at the end of
// the frame and what follows one frame later, with the take-off buttons'
// frames; clearing; rebuilding an outfit without waits.
#include <string>
#include <vector>

#include "tests/game/logic/dress_world.h"

namespace orl::testing {
namespace {

// Shipped catalogue ids (docs/catalogue.md).
constexpr int kBodyA = 1001, kBodyB = 1000;  // 1000 is also Body's take-off id
constexpr int kHairTakeOff = 2000, kHairA = 2001, kHairB = 2002;
constexpr int kHatTakeOff = 15000, kHat = 15001;
constexpr int kSkirt = 10001, kTrousers = 9001, kDress = 11001;
// Made up for the rules the shipped table does not exercise.
constexpr int kHatBeside = 15100;  // HeadDress in a sub-slot of its own
constexpr int kBodySlotWing = 17100;  // a Wing sharing the body's sub-slot

class DressRules : public DressWorld {
 protected:
  void SetUp() override {
    DressWorld::SetUp();
    AddRow(Row(kHatBeside, BigEquipType::HeadDress, 99, 86));
    AddRow(Row(kBodySlotWing, BigEquipType::Wing, 1, 5));
    MakeButtons();
    doll = &MakeDoll();
  }
  void Wear(const std::vector<int>& ids) {
    for (int id : ids) DressItemMgr::Instance().CreateByData(Button(id));
  }
  DressRole* doll = nullptr;
};

struct TapCase {
  const char* name;
  std::vector<int> before;
  int tap;
  std::vector<int> atOnce;      // right after the tap
  std::vector<int> endOfFrame;  // pictures on the doll after the frame has been drawn
  std::vector<int> frameLater;  // one frame after that
  int takeOff;                  // a take-off button whose frame is checked at the end
  bool takeOffSelected;
};

const TapCase kTapCases[] = {
    {"take-off button empties its category", {kBodyA, kHairA, kHat}, kHairTakeOff,
     {kBodyA, kHat}, {kBodyA, kHat}, {kBodyA, kHat}, kHairTakeOff, true},
    {"body's take-off id is an ordinary body", {kBodyA}, kBodyB,
     {kBodyA}, {}, {kBodyB}, kHairTakeOff, true},
    {"nothing worn in the category yet", {kBodyA}, kHairA,
     {kBodyA}, {kBodyA, kHairA}, {kBodyA, kHairA}, kHairTakeOff, false},
    {"another sub-slot of the category is worn beside", {kBodyA, kHat}, kHatBeside,
     {kBodyA, kHat}, {kBodyA, kHat, kHatBeside}, {kBodyA, kHat, kHatBeside}, kHatTakeOff, false},
    {"a worn item tapped again comes off", {kBodyA, kHat}, kHat,
     {kBodyA, kHat}, {kBodyA}, {kBodyA}, kHatTakeOff, true},
    {"the worn body tapped again stays", {kBodyA}, kBodyA,
     {kBodyA}, {kBodyA}, {kBodyA}, kHatTakeOff, true},
    {"same category and sub-slot is replaced", {kBodyA, kHairA}, kHairB,
     {kBodyA, kHairA}, {kBodyA}, {kBodyA, kHairB}, kHairTakeOff, false},
    // The emptied category's take-off button is left as it was.
    {"a dress takes off a skirt of another category at once", {kBodyA, kSkirt}, kDress,
     {kBodyA}, {kBodyA, kDress}, {kBodyA, kDress}, 10000, false},
    {"trousers take off a dress", {kBodyA, kDress}, kTrousers,
     {kBodyA}, {kBodyA, kTrousers}, {kBodyA, kTrousers}, 11000, false},
    {"another category in the body's sub-slot takes the body off", {kBodyA}, kBodySlotWing,
     {}, {kBodySlotWing}, {kBodySlotWing}, 17000, false},
};

TEST_F(DressRules, TapTable) {
  for (const TapCase& c : kTapCases) {
    SCOPED_TRACE(c.name);
    // Every category starts empty with its take-off button selected, as the screen opens.
    DressItemMgr::Instance().ClearAll(true);
    for (const auto& [key, path] : CommonData::Instance().DressPath)
      if (DressItem* t = DressData::Instance().GridItem(path.DeleteID); t && key != 1) t->DeleteID(true);
    Frames(2);
    Wear(c.before);
    std::vector<int> before = c.before;
    std::sort(before.begin(), before.end());
    ASSERT_EQ(Worn(), before);

    Button(c.tap).OnClickItem();
    auto sorted = [](std::vector<int> v) {
      std::sort(v.begin(), v.end());
      return v;
    };
    EXPECT_EQ(Worn(), sorted(c.atOnce)) << "at once";
    Frames(1);
    EXPECT_EQ(Pictures(), sorted(c.endOfFrame)) << "pictures at the end of the frame";
    Frames(1);
    EXPECT_EQ(Worn(), sorted(c.frameLater)) << "a frame later";
    EXPECT_EQ(Pictures(), sorted(c.frameLater)) << "the doll shows what is worn";
    EXPECT_EQ(Button(c.takeOff).FrameSelected(), c.takeOffSelected) << "take-off frame";
    for (int id : c.frameLater) EXPECT_TRUE(Button(id).FrameSelected()) << id << " shows as worn";
  }
}

TEST_F(DressRules, TappingAWornHatTwiceBringsItBack) {
  Wear({kBodyA});
  Button(kHat).OnClickItem();
  Frames(2);
  EXPECT_EQ(Worn(), (std::vector<int>{kBodyA, kHat}));
  Button(kHat).OnClickItem();
  Frames(2);
  EXPECT_EQ(Worn(), (std::vector<int>{kBodyA}));
  EXPECT_FALSE(Button(kHat).FrameSelected());
  Button(kHat).OnClickItem();
  Frames(2);
  EXPECT_EQ(Worn(), (std::vector<int>{kBodyA, kHat}));
  EXPECT_EQ(Pictures(), (std::vector<int>{kBodyA, kHat}));
}

TEST_F(DressRules, EachWearStepWearsItsOwnTap) {
  // Two taps in one frame: both steps run, each on its own button, the later winning the slot.
  Wear({kBodyA});
  Button(kHairA).OnClickItem();
  Button(kHairB).OnClickItem();
  Frames(3);
  EXPECT_EQ(Worn(), (std::vector<int>{kBodyA, kHairB}));
  EXPECT_EQ(Pictures(), (std::vector<int>{kBodyA, kHairB}));
  EXPECT_FALSE(Button(kHairA).FrameSelected());
}

TEST_F(DressRules, ClearAllKeepsTheBodyAndTheTakeOffFrames) {
  Wear({kBodyA, kHairA, kHat, kDress});
  Button(kHairTakeOff).DeleteID(false);
  Button(kHatTakeOff).DeleteID(true);
  DressItemMgr::Instance().ClearAll(false);
  EXPECT_EQ(Worn(), (std::vector<int>{kBodyA}));
  EXPECT_EQ(Pictures(), (std::vector<int>{kBodyA}));
  EXPECT_FALSE(Button(kHairTakeOff).FrameSelected());
  EXPECT_TRUE(Button(kHatTakeOff).FrameSelected());
  DressItemMgr::Instance().ClearAll(true);
  EXPECT_TRUE(Worn().empty());
}

TEST_F(DressRules, ClearByTypeNeverTakesTheBody) {
  Wear({kBodyA, kHairA});
  DressItemMgr::Instance().ClearByType(BigEquipType::Body);
  DressItemMgr::Instance().ClearByType(BigEquipType::FrontHair);
  EXPECT_EQ(Worn(), (std::vector<int>{kBodyA}));
  EXPECT_TRUE(Button(kHairTakeOff).FrameSelected());
  // The emptied category map stays, so the next item goes in beside nothing.
  EXPECT_TRUE(DressData::Instance().DressThumbItemDict.contains(BigEquipType::FrontHair));
}

TEST_F(DressRules, RebuildingWearsAtOnceAndANamedWornItemComesOffAgain) {
  Wear({kBodyA, kHairA, kHat});
  EXPECT_EQ(Pictures(), (std::vector<int>{kBodyA, kHairA, kHat}));
  // Replacement without waits; the same item named twice comes off again.
  Wear({kHairB, kBodyB, kHat});
  EXPECT_EQ(Worn(), (std::vector<int>{kBodyB, kHairB}));
  EXPECT_EQ(Pictures(), (std::vector<int>{kBodyB, kHairB}));
  EXPECT_TRUE(Button(kHatTakeOff).FrameSelected());
  EXPECT_FALSE(Button(kHairA).FrameSelected());
}

TEST_F(DressRules, AWearStepAfterItsScreenIsGoneDoesNothing) {
  Wear({kBodyA, kHairA});
  Button(kHairB).OnClickItem();  // replacement: a wait of one frame follows the end of this frame
  Frames(1);
  // The screen closes: buttons and doll go, the registries are discarded.
  eng::Destroy(buttons);
  eng::Destroy(&doll->node());
  DressData::ResetInstance();
  Frames(3);
  EXPECT_FALSE(DressData::HasInstance()) << "a late step must not bring the registries back";
}

}  // namespace
}  // namespace orl::testing
