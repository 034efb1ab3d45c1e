// The short sounds, through a player's session: a tap on a button, an item put
// on, the save, the photo; all of them silent once the music switch is off.
#include <gtest/gtest.h>

#include "engine/host/app/play_script.h"
#include "game/core/common_object.h"
#include "game/data/common_data.h"
#include "tests/game/logic/game_harness.h"

namespace orl::testing {
namespace {

// Plays one session by script, from the title screen through dressing and saving to a photo, and
// compares how often each short sound has been played. The counts come from the sounds held by
// CommonObject and keep adding up, so later checks compare with a count read just before the
// action. The last part repeats the photo with the music switch off and expects no count to move.
uint64_t Plays(SoundEffect effect) { return CommonObject::_instance->sounds[static_cast<int>(effect)].plays(); }

// A failing script reports its own message; the assertion ends only this helper, and the test goes
// on to its next check.
void Play(GameHarness& game, const char* script) {
  eng::PlayScript player;
  const auto result = player.RunText(script, game.host());
  ASSERT_TRUE(result) << result.message;
}

TEST(SoundEffects, TapWearSaveAndPhotoFollowTheMusicSwitch) {
  // Declared before the game, so the folder is removed only after the game that uses it has been
  // destroyed.
  TempDir data;
  PassFirstRunPrompts(data.path());
  GameHarness game(data.path());
  game.Frames(12);  // the audio opens after the title screen is up
  // The counts below rest on the switch being on from the start.
  ASSERT_TRUE(CommonData::Instance().GameData().MusicSwitch());
  for (SoundEffect e : {SoundEffect::Tap, SoundEffect::Wear, SoundEffect::Save, SoundEffect::Photo})
    EXPECT_FALSE(CommonObject::_instance->sounds[static_cast<int>(e)].clip().empty()) << "a clip for each";

  Play(game, "click CanvasRoot/Canvas/StartPanel(Clone)/DBT/Check\n");
  EXPECT_EQ(Plays(SoundEffect::Tap), 1u);
  Play(game, R"(
click CanvasRoot/Canvas/StartPanel(Clone)/BG/Start
wait 1.6
click CanvasRoot/CanvasWindows/BookPanel(Clone)/BG/Close
frames 2
click CanvasRoot/Canvas/DressPanel(Clone)/UI/Scroll/Vertical/DressVerticalItem(Clone)[0]/Viewport/Content/DressItem(Clone)[4]
frames 2
)");
  EXPECT_EQ(Plays(SoundEffect::Wear), 1u);
  EXPECT_EQ(Plays(SoundEffect::Tap), 4u) << "check, start, close and the item are buttons";
  Play(game, R"(
click CanvasRoot/Canvas/DressPanel(Clone)/UI/Scroll/Save
wait 0.4
click CanvasRoot/Canvas/DressPanel(Clone)/UI/SaveTip/bg/Yes
wait 1.6
click CanvasRoot/Canvas/RoomPanel(Clone)/UI/Scroll/Screen
wait 0.6
click CanvasRoot/Canvas/RoomPanel(Clone)/ScreenPanel/UI/Screen
frames 4
)");
  EXPECT_EQ(Plays(SoundEffect::Save), 1u);
  EXPECT_EQ(Plays(SoundEffect::Photo), 1u);
  const uint64_t taps = Plays(SoundEffect::Tap);
  Play(game, "click CanvasRoot/Canvas/RoomPanel(Clone)/ScreenPanel/Close\nwait 0.5\n");
  EXPECT_EQ(Plays(SoundEffect::Tap), taps + 1) << "the photo screen's close";
  // Sent as raw pointer events because a script click names a node, and this press is meant to
  // land on no button.
  game.host().events().PointerDown({960, 540});  // the empty room
  game.host().events().PointerUp({960, 540});
  game.Frames(1);
  EXPECT_EQ(Plays(SoundEffect::Tap), taps + 1) << "but not a press on the room itself";

  // Music off: silence, whatever the player does.
  CommonData::Instance().GameData().SetMusicSwitch(false);
  // The same photo steps as before follow, which earlier raised both counts, so unchanged numbers
  // show that the switch silenced them.
  const uint64_t before[] = {Plays(SoundEffect::Tap), Plays(SoundEffect::Photo)};
  Play(game, R"(
click CanvasRoot/Canvas/RoomPanel(Clone)/UI/Scroll/Screen
wait 0.6
click CanvasRoot/Canvas/RoomPanel(Clone)/ScreenPanel/UI/Screen
frames 4
)");
  EXPECT_EQ(Plays(SoundEffect::Tap), before[0]);
  EXPECT_EQ(Plays(SoundEffect::Photo), before[1]);
}

}  // namespace
}  // namespace orl::testing
