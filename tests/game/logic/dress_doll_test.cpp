// The doll: layer order, tints, highlights and skin lines, frame animations,
// saving and rebuilding.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/ui/image.h"
#include "tests/game/logic/dress_world.h"

namespace orl::testing {
namespace {

class DressDoll : public DressWorld {
 protected:
  void SetUp() override {
    DressWorld::SetUp();
    MakeButtons();
    doll = &MakeDoll();
  }
  static std::vector<std::string> ContainerNames(const DressRole& role) {
    std::vector<std::string> names;
    for (const auto& child : role.node().children()) names.push_back(child->name());
    return names;
  }
  static eng::Image* Overlay(int id) {
    RoleItem* picture = DressData::Instance().RoleItemDict.at(id).Get();
    if (!picture || picture->node().childCount() == 0) return nullptr;
    return picture->node().child(0)->GetComponent<eng::Image>();
  }
  static eng::Image* PictureImage(int id) { return DressData::Instance().RoleItemDict.at(id)->image(); }
  DressRole* doll = nullptr;
};

TEST_F(DressDoll, LayersDrawInAscendingLayerOrderWhateverTheWearingOrder) {
  // Sock (layer 30), back hair (10), body (20).
  doll->CreateItem(12001);
  doll->CreateItem(3001);
  doll->CreateItem(1001);
  EXPECT_EQ(ContainerNames(*doll), (std::vector<std::string>{"10", "20", "30"}));
  EXPECT_EQ(Layers(*doll), (std::vector<int>{3001, 1001, 12001}));
  // Wing (5) goes below everything, package (95) on top; emptied containers stay.
  doll->CreateItem(17002);
  doll->CreateItem(16001);
  doll->RemoveItem(1001);
  EXPECT_EQ(ContainerNames(*doll), (std::vector<std::string>{"5", "10", "20", "30", "95"}));
  EXPECT_EQ(Layers(*doll), (std::vector<int>{17002, 3001, 12001, 16001}));
  // A removed picture is gone at once: the same layer takes a new picture in the same frame.
  doll->CreateItem(1002);
  EXPECT_EQ(Layers(*doll), (std::vector<int>{17002, 3001, 1002, 12001, 16001}));
  doll->RemoveItem(424242);  // an id without a picture is ignored
}

TEST_F(DressDoll, SavedInDrawingOrderAndRebuiltTheSame) {
  CommonData::Instance().currentSaveID = 7;
  for (int id : {12001, 2003, 3001, 1001}) DressItemMgr::Instance().CreateByData(Button(id));
  ASSERT_TRUE(doll->SaveRole());
  auto record = LocalDataManager::Instance().ReadData<LocalRoleData>("/BodyDir/BodySave_7.data");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->RoleDataIDList(), (std::vector<int>{3001, 1001, 12001, 2003}));
  EXPECT_EQ(record->SaveNameID, 7);
  EXPECT_EQ(record->NickName, "Doll 7");
  EXPECT_FALSE(record->HairColor.has_value()) << "no hair colour was picked";
  EXPECT_EQ(record->BodyColor, 2) << "body 1001 has skin colour 2";

  DressItemMgr::Instance().ClearAll(true);
  ASSERT_TRUE(Layers(*doll).empty());
  doll->SetHairColorID(std::string("112233"));
  doll->CreateBuyLocalData(7);
  EXPECT_EQ(Layers(*doll), (std::vector<int>{3001, 1001, 12001, 2003}));
  EXPECT_FALSE(doll->HairColorID().has_value()) << "the record's (absent) colour is restored";
  // A file that is not there rebuilds nothing and keeps what is worn.
  doll->CreateBuyLocalData(99);
  EXPECT_EQ(Layers(*doll), (std::vector<int>{3001, 1001, 12001, 2003}));
}

TEST_F(DressDoll, HairIsTintedAndItsHighlightIsNot) {
  doll->CreateItem(2001);
  doll->CreateItem(3001);
  ASSERT_NE(Overlay(2001), nullptr);
  ASSERT_NE(Overlay(3001), nullptr);
  EXPECT_TRUE(Overlay(2001)->enabled()) << "2001light exists";
  // Before any pick "#" alone does not parse: the hair stays untinted.
  EXPECT_EQ(PictureImage(2001)->color, eng::Color::White());
  doll->SetHairColorID(std::string("FF8000"));
  const eng::Color orange{1, 128 / 255.0f, 0, 1};
  EXPECT_EQ(PictureImage(2001)->color, orange);
  EXPECT_EQ(PictureImage(3001)->color, orange);
  EXPECT_EQ(Overlay(2001)->color, eng::Color::White());
  EXPECT_EQ(Overlay(3001)->color, eng::Color::White());
  // A hair put on later takes the current colour.
  doll->RemoveItem(2001);
  doll->CreateItem(2002);
  EXPECT_EQ(PictureImage(2002)->color, orange);
  EXPECT_EQ(doll->frontHairImage(), PictureImage(2002));
}

TEST_F(DressDoll, HandLineFollowsTheSkinOfTheBody) {
  doll->CreateItem(1001);  // skin colour 2, F6D1BA
  doll->CreateItem(16001);
  ASSERT_NE(doll->handOverlay(), nullptr);
  EXPECT_EQ(doll->handOverlay(), Overlay(16001));
  EXPECT_TRUE(doll->handOverlay()->enabled()) << "16001line exists";
  EXPECT_EQ(doll->handOverlay()->color, ColorFromLabel("F6D1BA"));
  doll->CreateItem(1006);  // takes over the body layer; skin colour 7, 946042
  EXPECT_EQ(doll->BodyColorID(), 7);
  EXPECT_EQ(doll->handOverlay()->color, ColorFromLabel("946042"));
  // Items that are not hand items get no line; a missing highlight disables its overlay.
  doll->CreateItem(15001);
  EXPECT_EQ(Overlay(15001), nullptr);
}

TEST_F(DressDoll, MissingOverlayPicturesDisableTheOverlay) {
  DressJsonObject hair = CommonData::Instance().DressTableData.at(2001);
  hair.ID = 2999;  // no pictures at all
  AddRow(hair);
  doll->CreateItem(2999);
  ASSERT_NE(Overlay(2999), nullptr);
  EXPECT_FALSE(Overlay(2999)->enabled());
  EXPECT_FALSE(PictureImage(2999)->enabled()) << "the template's image stays as it is";
}

TEST(DressFrames, Sequences) {
  struct Case {
    AnimType type;
    int frames;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {AnimType::None, 4, {}},
      {AnimType::Restar, 3, {"77", "77_1", "77_2"}},
      {AnimType::Restar, 1, {"77"}},
      {AnimType::Yoyo, 4, {"77", "77_1", "77_2", "77_3", "77_2", "77_1", "77"}},
      {AnimType::Yoyo, 2, {"77", "77_1", "77"}},
      {AnimType::Yoyo, 1, {"77"}},
  };
  for (const Case& c : cases) {
    DressJsonObject row;
    row.ID = 77;
    row.aminType = c.type;
    row.num_frames = c.frames;
    EXPECT_EQ(RoleItem::FrameNames(row), c.names) << static_cast<int>(c.type) << " x" << c.frames;
  }
}

// Runs of equal picture names shown by `image`, with their lengths in frames.
std::vector<std::pair<std::string, int>> ShownRuns(eng::Image& image, int frames, const std::function<void()>& tick) {
  std::vector<std::pair<std::string, int>> runs;
  for (int frame = 0; frame < frames; ++frame) {
    tick();
    const std::string name = image.sprite ? image.sprite->name() : "";
    if (runs.empty() || runs.back().first != name) runs.push_back({name, 0});
    ++runs.back().second;
  }
  return runs;
}

TEST_F(DressDoll, RestartAnimationPlaysItsRoundsThenPausesOnTheLastFrame) {
  // Package 16009 has four frames; played here as three frames, two rounds.
  DressJsonObject row = CommonData::Instance().DressTableData.at(16009);
  row.aminType = AnimType::Restar;
  row.num_frames = 3;
  row.loop_Sum = 2;
  row.tim_frames = 0.1f;
  row.tim_Delay = 0.5f;
  AddRow(row);
  doll->CreateItem(16009);
  const auto runs = ShownRuns(*PictureImage(16009), 120, [this] { Frames(1); });
  const std::vector<std::string> cycle = {"16009", "16009_1", "16009_2", "16009", "16009_1", "16009_2"};
  ASSERT_GE(runs.size(), cycle.size() + 1);
  for (size_t i = 0; i < cycle.size(); ++i) EXPECT_EQ(runs[i].first, cycle[i]) << i;
  EXPECT_EQ(runs[1].second, 6) << "0.1 s a frame at 60 frames a second";
  EXPECT_EQ(runs[cycle.size() - 1].second, 6 + 30) << "the last frame stays through the 0.5 s pause";
  EXPECT_EQ(runs[cycle.size()].first, "16009") << "then the next cycle starts";
}

TEST_F(DressDoll, YoyoAnimationTiming) {
  DressJsonObject row = CommonData::Instance().DressTableData.at(16002);  // yoyo, four frames
  row.loop_Sum = 1;
  row.tim_frames = 0.1f;
  row.tim_Delay = 0.5f;
  AddRow(row);
  doll->CreateItem(16002);
  const auto runs = ShownRuns(*PictureImage(16002), 2 * 72, [this] { Frames(1); });
  const std::vector<std::string> cycle = {"16002", "16002_1", "16002_2", "16002_3", "16002_2", "16002_1", "16002"};
  ASSERT_GE(runs.size(), cycle.size() + 1);
  for (size_t i = 0; i < cycle.size(); ++i) EXPECT_EQ(runs[i].first, cycle[i]) << i;
  for (size_t i = 1; i + 1 < cycle.size(); ++i) EXPECT_EQ(runs[i].second, 6) << "0.1 s a frame at 60 frames a second";
  // The round ends on the id, stays through the 0.5 s pause, and the next round
  // starts on the id again: one run of 0.1 + 0.5 + 0.1 s.
  EXPECT_EQ(runs[cycle.size() - 1].second, 6 + 30 + 6);
  EXPECT_EQ(runs[cycle.size()].first, "16002_1");
}

}  // namespace
}  // namespace orl::testing
