// The dress screen as opened by the panel framework: numbering of new and
// edited dolls, the save dialog's listeners, the tabs with the hair colours,
// folding, the music switch and the mixer.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/host/preference_store.h"
#include "game/core/panel_controller.h"
#include "game/data/language_manager.h"
#include "game/data/local_data_manager.h"
#include "game/data/saved_dolls.h"
#include "game/dress/color_panel.h"
#include "game/dress/custom_color.h"
#include "game/dress/dress_horizontal_item.h"
#include "game/dress/dress_item_mgr.h"
#include "game/dress/dress_vertical_item.h"
#include "engine/ui/image.h"
#include "tests/game/logic/dress_fixture.h"

namespace orl::testing {
namespace {

// Opens the dress screen in a freshly booted game, works it through its buttons and methods, and
// checks both what it shows and what lands on disk. Saving is the common thread: a counter gives a
// new doll its number, the number names the file, and files already there or a counter that cannot
// be stored change the outcome. Counter, files and preferences are therefore set up before the
// screen opens. Closing and sliding take time, so frames or seconds are run before their results
// are read. A dialog counts as shown only when it is fully opaque and also blocks the pointer.
bool Shown(const eng::Node& node) {
  const auto* group = node.GetComponent<eng::CanvasGroup>();
  return group && group->alpha == 1.0f && group->blocksRaycasts;
}

class DressPanelTest : public DressScreen {
 protected:
  eng::Node& Child(const std::string& path) { return panel()->Child(path); }
  template <class T>
  T& Child(const std::string& path) {
    return panel()->Child<T>(path);
  }
  // Counts the actions bound to a button, which shows a doubled listener without pressing the
  // button.
  size_t Listeners(const std::string& path) { return panel()->Child<eng::Button>(path).onClick.listenerCount(); }
  bool FileExists(int n) {
    return std::filesystem::exists(game->dataDir() / "BodyDir" / ("BodySave_" + std::to_string(n) + ".data"));
  }
  // The result is empty when there is no record to read. Tests dereference it directly, so the
  // file must be known to exist by then.
  std::optional<LocalRoleData> Saved(int n) {
    return LocalDataManager::Instance().ReadData<LocalRoleData>("/BodyDir/BodySave_" + std::to_string(n) + ".data");
  }
};

TEST_F(DressPanelTest, NewDollsTakeTheNextNumberAndEditedDollsKeepTheirs) {
  auto& progress = CommonData::Instance().GameData();
  // Opening the screen uses up no number. The save moves the counter from 4 to 5 and names the
  // file after the new value, so BodySave_5 appears and BodySave_4 does not.
  progress.SetBodySaveSum(4);
  OpenDress({DressOpenType::Create});
  EXPECT_TRUE(panel()->isNewDoll);
  EXPECT_EQ(CommonData::Instance().currentSaveID, 4) << "the number it would get now";
  EXPECT_EQ(Layers(), (std::vector<int>{CommonData::Instance().GlobalInt("DefaultBodyID")}));
  EXPECT_FALSE(CommonData::Instance().isFirstOpenDress) << "the first screen of the run tried the suit book";
  EXPECT_EQ(CommonData::Instance().M_ToDiceWay, ToDiceWay::Dress) << "Inited went on after the book";
  // A new doll's hair starts in the swatch the hair buttons are drawn in.
  const auto& start = CommonData::Instance().BodyColor[CommonData::Instance().GlobalInt("DefaultHairColorID")];
  EXPECT_EQ(start.type, 0) << "a hair swatch";
  EXPECT_EQ(role()->HairColorID(), std::optional<std::string>(start.colorLabel));
  Tap(2001);
  game->Frames(2);
  panel()->SaveAndLeave(true);
  game->Frames(2);
  EXPECT_EQ(progress.BodySaveSum(), 5);
  // Stops the test here if the file is missing, because the lines below dereference what is read
  // from it.
  ASSERT_TRUE(FileExists(5));
  EXPECT_FALSE(FileExists(4));
  EXPECT_EQ(Saved(5)->RoleDataIDList(), (std::vector<int>{1001, 2001}));
  EXPECT_EQ(Saved(5)->HairColor, std::optional<std::string>(start.colorLabel));
  EXPECT_EQ(DressPanel::Instance(), nullptr) << "saving closes the screen";
  EXPECT_FALSE(DressData::HasInstance()) << "and discards its registries";

  EXPECT_EQ(Saved(5)->NickName, Lang(10022, 5)) << "a new doll's default name";

  // Edit doll 5 (renamed in the room) and save: the same file and name, the counter unchanged.
  LocalRoleData renamed = *Saved(5);
  // The name is changed in the saved doll while no screen is open. It survives the edit only if
  // the screen's own save carries it along.
  renamed.NickName = "Rosie";
  ASSERT_TRUE(WriteSavedDoll(renamed));
  OpenDress({DressOpenType::Edit, 5});
  EXPECT_FALSE(panel()->isNewDoll);
  EXPECT_TRUE(CommonData::Instance().isFirstOpenDress == false);
  EXPECT_EQ(Layers(), (std::vector<int>{1001, 2001}));
  Tap(15001);
  game->Frames(2);
  // The argument does not decide whether the doll is saved: the new doll was written with true,
  // this one with false.
  panel()->SaveAndLeave(false);
  game->Frames(2);
  EXPECT_EQ(progress.BodySaveSum(), 5);
  EXPECT_EQ(Saved(5)->RoleDataIDList(), (std::vector<int>{1001, 2001, 15001}));
  EXPECT_EQ(Saved(5)->NickName, "Rosie") << "the player's name for her stays";
  EXPECT_FALSE(FileExists(6));
}

TEST_F(DressPanelTest, ANewDollNeverTakesTheNumberOfASavedOne) {
  // The counter behind the doll files (lost preferences, a kill before it was written).
  auto& progress = CommonData::Instance().GameData();
  LocalRoleData kept;
  kept.NickName = "kept";
  // The gap between 3 and 8 matters. With the counter at 2 the next number would be 3, which is
  // taken, and the first free one 4; the expected 9 shows that the highest saved number counts.
  for (int n : {3, 8}) {
    kept.SaveNameID = n;
    ASSERT_TRUE(LocalDataManager::Instance().SaveData(kept, "//BodyDir/BodySave_"));
  }
  progress.SetBodySaveSum(2);
  OpenDress({DressOpenType::Create});
  panel()->SaveAndLeave(false);
  game->Frames(2);
  EXPECT_EQ(Saved(8)->NickName, "kept");
  ASSERT_TRUE(FileExists(9));
  EXPECT_EQ(progress.BodySaveSum(), 9);
  // A second store reads the preferences file afresh, so a counter that was raised only in memory
  // would fail here.
  EXPECT_EQ(eng::PreferenceStore(game->dataDir() / "prefs.txt").GetInt("BodySaveSum"), 9) << "on the disk";
}

TEST_F(DressPanelTest, PastTheLastNumberTheDollIsNotSavedAndTheScreenSaysSo) {
  auto& progress = CommonData::Instance().GameData();
  // The largest 32-bit int, so there is no next number to give out.
  progress.SetBodySaveSum(2147483647);
  OpenDress({DressOpenType::Create});
  Tap(2001);
  game->Frames(2);
  panel()->OpenSaveTip();
  // Goes through the dialog's button instead of calling SaveAndLeave, so the test also sees that
  // the dialog closes when the save is refused.
  Child("UI/SaveTip/bg/Yes").GetComponent<eng::Button>()->Press();
  game->Frames(2);
  ASSERT_NE(DressPanel::Instance(), nullptr) << "the doll stays on the screen";
  EXPECT_FALSE(Shown(Child("UI/SaveTip")));
  EXPECT_TRUE(PanelController::Instance().IsOpen("ToastTip"));
  EXPECT_EQ(game->TextAt("CanvasRoot/CanvasTips/Toast(Clone)/Text"),
            "No more new dolls can be saved. Saved dolls can still be edited.");
  EXPECT_EQ(progress.BodySaveSum(), 2147483647);
  std::error_code ec;
  // If the folder was never made, is_empty returns false and sets ec. The right side then turns
  // that into success, as no folder means no doll files.
  EXPECT_TRUE(std::filesystem::is_empty(game->dataDir() / "BodyDir", ec) || ec) << "no file of any number";
  EXPECT_EQ(Layers(), (std::vector<int>{1001, 2001}));
}

TEST_F(DressPanelTest, ACounterThatCannotBeWrittenSavesNoDollAndTheScreenSaysSo) {
  // The preferences cannot reach the disk (a full disk fails the same way).
  std::ofstream(game->dataDir() / "blocked") << "a file where a folder should be";
  // The folder of this preferences path is a plain file, so the store cannot be written. It is
  // swapped in after the boot and before the screen opens, so the save already meets it.
  eng::PreferenceStore::SetShared(std::make_unique<eng::PreferenceStore>(game->dataDir() / "blocked" / "prefs.txt"));
  OpenDress({DressOpenType::Create});
  panel()->SaveAndLeave(true);
  game->Frames(2);
  ASSERT_NE(DressPanel::Instance(), nullptr) << "the doll stays on the screen";
  EXPECT_EQ(game->TextAt("CanvasRoot/CanvasTips/Toast(Clone)/Text"), "The doll could not be saved. Is the disk full?");
  // A fresh game counts from 0, so this doll would have been number 1. No doll file may remain
  // when its number could not be stored.
  EXPECT_FALSE(FileExists(1));
  EXPECT_TRUE(panel()->isNewDoll) << "a later try takes a number again";
}

TEST_F(DressPanelTest, SaveDialogKeepsOneActionPerButtonAndNoWritesNothing) {
  OpenDress({DressOpenType::Create});
  const std::string no = "UI/SaveTip/bg/No", yes = "UI/SaveTip/bg/Yes";
  EXPECT_FALSE(Shown(Child("UI/SaveTip")));
  panel()->OpenSaveTip();
  EXPECT_TRUE(Shown(Child("UI/SaveTip")));
  EXPECT_EQ(Listeners(no), 1u);
  EXPECT_EQ(Listeners(yes), 1u);
  // Closing has to take the listeners off again. Otherwise the next opening would add a second one
  // and a single press would act twice, which the counts of 1 after reopening rule out.
  Child("UI/SaveTip/Close").GetComponent<eng::Button>()->Press();
  EXPECT_FALSE(Shown(Child("UI/SaveTip")));
  EXPECT_EQ(Listeners(no), 0u);
  panel()->OpenSaveTip();
  EXPECT_EQ(Listeners(no), 1u);
  EXPECT_EQ(Listeners(yes), 1u);
  EXPECT_EQ(Child<eng::Text>("UI/SaveTip/bg/Text").text, "Save your doll before you go?");

  // "No": the screen closes (the room screen cannot open yet: only that is abandoned).
  Child(no).GetComponent<eng::Button>()->Press();
  game->Frames(2);
  EXPECT_EQ(DressPanel::Instance(), nullptr);
  // Number 1 is what a save would have used, since the counter is still at 0.
  EXPECT_FALSE(std::filesystem::exists(game->dataDir() / "BodyDir" / "BodySave_1.data"));
  EXPECT_EQ(CommonData::Instance().GameData().BodySaveSum(), 0);
}

TEST_F(DressPanelTest, TabsFoldingMusicAndTheClearDialog) {
  OpenDress({DressOpenType::Create});
  DressData& data = DressData::Instance();
  ColorPanel* colors = ColorPanel::instance();
  ASSERT_NE(colors, nullptr);
  EXPECT_EQ(data.currentOpenGroup, BigEquipType::Body);
  EXPECT_FALSE(Shown(colors->node()));
  // Every take-off button but Body's starts selected, and nothing but the body is worn.
  for (const auto& [key, path] : CommonData::Instance().DressPath) {
    if (key == 1) continue;
    EXPECT_TRUE(Button(path.DeleteID).FrameSelected()) << key;
  }

  data.Tab(BigEquipType::FrontHair)->OnClickTab();
  // The columns and the doll slide and fade, so positions and visibility are read only after the
  // movement has ended.
  game->Seconds(0.3);
  EXPECT_TRUE(Shown(colors->node()));
  EXPECT_FLOAT_EQ(panel()->player()->rect().anchoredPosition().x, -180);
  EXPECT_TRUE(Shown(data.Column(BigEquipType::FrontHair)->node()));
  EXPECT_FALSE(Shown(data.Column(BigEquipType::Body)->node()));
  data.Tab(BigEquipType::BackHair)->OnClickTab();
  game->Seconds(0.3);
  EXPECT_TRUE(Shown(colors->node())) << "from one hair tab to the other the swatches stay";

  // Folding centres the doll; unfolding brings it back to where the hair tab put it.
  panel()->Flex();
  game->Seconds(0.4);
  EXPECT_TRUE(panel()->folded);
  // Folded, the doll stands at 0 and the catalogue has moved from -540 to 100. The checks after
  // the second Flex expect both back at their earlier places.
  EXPECT_FLOAT_EQ(panel()->player()->rect().anchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(panel()->catalogue()->rect().anchoredPosition().x, 100);
  EXPECT_FLOAT_EQ(panel()->menu()->rect().anchoredPosition().x, -180);
  EXPECT_TRUE(Child("UI/Flex/flex2").activeSelf());
  EXPECT_FALSE(Child("UI/Flex/flex1").activeSelf());
  panel()->Flex();
  game->Seconds(0.4);
  // The hair tabs put the doll at -180 and Shoes, below, puts it at -100. Unfolding must return to
  // the place of the open tab, not to one fixed place.
  EXPECT_FLOAT_EQ(panel()->player()->rect().anchoredPosition().x, -180);
  EXPECT_FLOAT_EQ(panel()->catalogue()->rect().anchoredPosition().x, -540);
  EXPECT_TRUE(Shown(colors->node()));

  data.Tab(BigEquipType::Shoes)->OnClickTab();
  game->Seconds(0.3);
  EXPECT_FALSE(Shown(colors->node()));
  EXPECT_FLOAT_EQ(panel()->player()->rect().anchoredPosition().x, -100);

  // Music: the off-mark follows the switch; two toggles leave it as it was.
  const bool on = CommonData::Instance().GameData().MusicSwitch();
  panel()->ToggleMusic();
  EXPECT_EQ(Child("UI/MenuPanel/Music/Image").activeSelf(), on);
  panel()->ToggleMusic();
  EXPECT_EQ(CommonData::Instance().GameData().MusicSwitch(), on);
  EXPECT_EQ(Child("UI/MenuPanel/Music/Image").activeSelf(), !on);

  // Clear: "Yes" keeps the body and the take-off frames.
  Tap(13002);
  Tap(2003);
  game->Frames(2);
  panel()->Delete(true);
  EXPECT_TRUE(Shown(Child("UI/DeleteTip")));
  Child("UI/DeleteTip/bg/Yes").GetComponent<eng::Button>()->Press();
  EXPECT_FALSE(Shown(Child("UI/DeleteTip")));
  // The two items tapped above are gone from the registry too, not only from the doll.
  EXPECT_EQ(Worn(), (std::vector<int>{1001}));
  // This take-off button began selected and lost its frame when 13002 was put on. Clearing the
  // doll does not select it again.
  EXPECT_FALSE(Button(13000).FrameSelected()) << "take-off frames are left as they were";
}

TEST_F(DressPanelTest, MixerOpensOnTheHairColourAndAppliesOrCancels) {
  OpenDress({DressOpenType::Create});
  Tap(2001);
  game->Frames(2);
  // FF8000 gives each slider a different value, 255, 128 and 0, so channels that were mixed up
  // would show in the texts.
  role()->SetHairColorID(std::string("FF8000"));
  CustomColor* mixer = CustomColor::instance();
  ASSERT_NE(mixer, nullptr);
  mixer->Open();
  EXPECT_TRUE(Shown(mixer->node()));
  EXPECT_TRUE(Child("UI/CustomColor/BG/Hair/fronthair").activeSelf());
  EXPECT_FALSE(Child("UI/CustomColor/BG/Hair/backhair").activeSelf()) << "no back hair is worn";
  EXPECT_EQ(Child<eng::Text>("UI/CustomColor/BG/ColorR/Value").text, "255");
  EXPECT_EQ(Child<eng::Text>("UI/CustomColor/BG/ColorG/Value").text, "128");
  EXPECT_EQ(Child<eng::Text>("UI/CustomColor/BG/ColorB/Value").text, "0");

  // Moving a slider tints the preview, not the doll; cancelling keeps the doll's colour.
  Child<eng::Slider>("UI/CustomColor/BG/ColorB").SetValue(1.0f);
  // Only blue moved, from 0 to 1; red and green keep the values the mixer opened with.
  EXPECT_EQ(Child<eng::Image>("UI/CustomColor/BG/Hair/fronthair").color, (eng::Color{1, 128 / 255.0f, 1, 1}));
  EXPECT_EQ(Child<eng::Image>("UI/CustomColor/BG/Hair/fronthair/light").color, eng::Color::White());
  Child("UI/CustomColor/BG/No").GetComponent<eng::Button>()->Press();
  EXPECT_FALSE(Shown(mixer->node()));
  EXPECT_EQ(role()->HairColorID(), std::optional<std::string>("FF8000"));

  // Reopening loads the doll's colour again. If the blue of 1 from before the cancel were still
  // there, Yes below would give FF80FF.
  mixer->Open();
  // 0.5 times 255 is 127.5, which rounds up to 128, or 80 in hex. The doll's colour therefore
  // stays FF8000 although the slider was set.
  Child<eng::Slider>("UI/CustomColor/BG/ColorG").SetValue(0.5f);
  EXPECT_EQ(Child<eng::Text>("UI/CustomColor/BG/ColorG/Value").text, "128");
  Child("UI/CustomColor/BG/Yes").GetComponent<eng::Button>()->Press();
  EXPECT_EQ(role()->HairColorID(), std::optional<std::string>("FF8000"));
  Child<eng::Slider>("UI/CustomColor/BG/ColorR").SetValue(0.25f);
  mixer->Apply();
  // 0.25 times 255 is 63.75 and rounds to 64, or 40 in hex. Green and blue keep their values from
  // the last opening.
  EXPECT_EQ(role()->HairColorID(), std::optional<std::string>("408000"));
}

TEST(DressMixerRounding, DigitsAndValueTexts) {
  struct Case {
    eng::Color color;
    const char* digits;
  };
  // Each channel is limited to 0 to 1, multiplied by 255 and rounded to the nearest whole number,
  // so 254.4 becomes 254, or FE. Alpha adds no digits.
  const Case cases[] = {
      {{1, 0.5f, 0, 1}, "FF8000"},            // halves round up
      {{0, 0, 0, 1}, "000000"},
      {{1.2f, -0.1f, 0.25f, 1}, "FF0040"},    // clamped; 63.75 rounds to 64
      {{128 / 255.0f, 1 / 255.0f, 254.4f / 255.0f, 1}, "8001FE"},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorToDigits(c.color), c.digits);
  struct Text {
    float value;
    const char* text;
  };
  // The slider text rounds up where the digits round to the nearest number: 0.201 times 255 is
  // 51.255 and reads 52, while ColorToDigits would make it 51, or 33 in hex. Whole results such as
  // 51 for 0.2 stay as they are.
  const Text texts[] = {{0.5f, "128"}, {0, "0"}, {1, "255"}, {128 / 255.0f, "128"}, {0.2f, "51"}, {0.201f, "52"}};
  for (const Text& t : texts) EXPECT_EQ(ChannelText(t.value), t.text) << t.value;
}

}  // namespace
}  // namespace orl::testing
