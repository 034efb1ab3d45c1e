// The room panel: the room kept across visits and focus changes, restoring a
// saved room in its order, delete-all, the menus, music and analytics.
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

#include "engine/scene/log.h"
#include "game/core/exit_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/data/event_temp_data.h"
#include "game/room/room_dolls.h"
#include "game/services/analytics.h"
#include "tests/game/logic/room_fixture.h"

namespace orl::testing {
namespace {

// Ids handed to Tap and compared with what is saved. Tapping kGarden changes the background and
// adds no object, so Tap returns null for it; the other ids each add one.
constexpr int kGarden = 52002;
constexpr int kPlant = 53001;
constexpr int kCake = 53008;
constexpr int kBubble = 54002;
constexpr int kHello = 55001;

// An analytics back end that keeps what it is told.
class Recorder : public IAnalytics {
 public:
  // The analytics controller takes ownership of the recorder, so the list is shared: the test
  // keeps its own pointer and can go on reading the names.
  explicit Recorder(std::shared_ptr<std::vector<std::string>> events) : events_(std::move(events)) {}
  void InitAnalytics() override {}
  void SetProperty(const std::string&, const AnalyticsValue&, PropertyType) override {}
  void EventTrack(const std::string& name) override { events_->push_back(name); }
  // Parameters are dropped, so an event counts the same whether or not it carries any.
  void EventTrack(const std::string& name, const AnalyticsParams&) override { events_->push_back(name); }

 private:
  std::shared_ptr<std::vector<std::string>> events_;
};

// Adds to the room fixture the means to write a room file by hand, reach panel nodes by path and
// listen to analytics.
class RoomPanelTest : public RoomScreen {
 protected:
  // The path is relative to the panel's root and the result is dereferenced unchecked, so the
  // panel must be open and the path must exist.
  eng::Node& At(const char* path) const { return *panel()->panelTransform->Find(path); }
  // Call it before the panel opens, because that is when the file is read. A failed ASSERT in here
  // returns from this helper alone; the calling test carries on.
  void WriteRoom(const LocalRoomData& room) {
    ASSERT_TRUE(LocalDataManager::Instance().SaveData(room, "RoomSave_"));
  }
  // A doll is identified by SaveNameID and passes 0 as its id; the other kinds use the id and
  // leave SaveNameID at 0.
  static LocalRoomDataItem Item(RoomMoveType type, int id, float x, float y, std::string text = {}, int doll = 0) {
    LocalRoomDataItem item;
    item.type = type;
    item.ID = id;
    item.posX = x;
    item.posY = y;
    item.Text = std::move(text);
    item.SaveNameID = doll;
    return item;
  }
  // Call it before OpenRoom when the events of opening matter, such as "DIYPanel", since the list
  // starts empty here.
  std::shared_ptr<std::vector<std::string>> RecordEvents() {
    auto events = std::make_shared<std::vector<std::string>>();
    AnalyticsController::Instance().Init(std::make_unique<Recorder>(events));
    return events;
  }
  static int Count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
  }
};

TEST_F(RoomPanelTest, LeavingAndComingBackRestoresTheRoom) {
  SaveDoll(2, {1001, 2001});
  OpenRoom();
  Tap(kGarden);
  Tap(kPlant);
  RoomMoveItem* bubble = Tap(kBubble);
  bubble->SetText("See you!");
  Tap(kHello);
  // ReadSavedDoll is dereferenced directly, which relies on SaveDoll(2) having run at the top of
  // the test.
  CreateRoomDoll(*ReadSavedDoll(2))->SetOffset();
  // Both values are exact in binary floating point, so the equality checks on the records below
  // test the saving and loading, not rounding.
  Objects()[0]->node().rect().SetAnchoredPosition({-420.5f, 133.25f});
  // Objects are created as plant, bubble, sticker, doll. Moving index 1 to the end gives plant,
  // sticker, doll, bubble, so a restore that followed creation order would fail.
  Objects()[1]->node().SetAsLastSibling();  // order changed after creation
  game->Frames(1);
  const LocalRoomData before = panel()->MakeRecord();
  ASSERT_EQ(before.localRoomDataItems.size(), 4u);

  CloseRoom();
  const auto saved = SavedRoom();
  ASSERT_TRUE(saved.has_value());
  // Closing the panel writes the file, and it must match the record taken while the room was still
  // open, order included.
  EXPECT_EQ(*saved, before);
  Restart();
  OpenRoom();
  EXPECT_EQ(panel()->MakeRecord(), before);
  EXPECT_EQ(panel()->BGID(), kGarden);
  EXPECT_EQ(panel()->BgImage()->sprite->name(), std::to_string(kGarden));
  Screenshot("h13-room-restored.png");
}

TEST_F(RoomPanelTest, RestoreKeepsTheSavedOrderAndLeavesOutWhatIsGone) {
  SaveDoll(1, {1001});
  LocalRoomData room;
  room.BGID = kGarden;
  // Six entries go in and four come out. Doll 99 has no save file, as SaveDoll wrote doll 1 alone,
  // and the Bg entry is skipped; the rest keep their relative order.
  room.localRoomDataItems = {
      Item(RoomMoveType::Word, kHello, 10, 20),
      Item(RoomMoveType::Body, 0, 30, 40, {}, 99),  // its doll was deleted
      Item(RoomMoveType::Chat, kBubble, -50, 60, "Hello there"),
      Item(RoomMoveType::Bg, kGarden, 1, 1),             // not an object
      Item(RoomMoveType::Decorate, kCake, 70, -80),
      Item(RoomMoveType::Body, 0, -90, 100, {}, 1),
  };
  WriteRoom(room);
  // A value other than the starting one makes a stray cascade visible: four objects placed as taps
  // would be, at 10 a step, would leave the counter at 80.
  CommonData::Instance().GameData().SetRoomPos(40);
  OpenRoom();
  struct Expect {
    RoomMoveType type;
    int id;
    float x, y;
    const char* text;
  };
  // For the doll the expected id is 1, its SaveNameID, although the entry's own ID is 0.
  const std::vector<Expect> expected = {{RoomMoveType::Word, kHello, 10, 20, ""},
                                        {RoomMoveType::Chat, kBubble, -50, 60, "Hello there"},
                                        {RoomMoveType::Decorate, kCake, 70, -80, ""},
                                        {RoomMoveType::Body, 1, -90, 100, ""}};
  auto objects = Objects();
  // Must stop the test on a mismatch, because the loop below indexes objects by the expected
  // count.
  ASSERT_EQ(objects.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(objects[i]->moveType, expected[i].type);
    EXPECT_EQ(objects[i]->SaveDataID, expected[i].id);
    EXPECT_EQ(objects[i]->node().rect().anchoredPosition().x, expected[i].x);
    EXPECT_EQ(objects[i]->node().rect().anchoredPosition().y, expected[i].y);
    EXPECT_EQ(objects[i]->ShownText(), expected[i].text);
  }
  EXPECT_EQ(panel()->BGID(), kGarden);
  EXPECT_EQ(CommonData::Instance().GameData().RoomPos(), 40);  // restoring does not cascade
}

TEST_F(RoomPanelTest, WithoutAReadableRoomFileTheRoomStartsEmptyOnTheDefaultBackground) {
  for (bool damaged : {false, true}) {
    SCOPED_TRACE(damaged);
    // Wipes the data directory so that the second pass does not start from anything the first one
    // left behind.
    Reinstall();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the room is opened.
    if (damaged) std::ofstream(data.path() / "RoomSave_0.data") << "not a room";
    OpenRoom();
    const int defaultBg = CommonData::Instance().GlobalInt("DefaultBGID");
    EXPECT_EQ(panel()->BGID(), defaultBg);
    ASSERT_NE(panel()->BgImage()->sprite, nullptr);
    EXPECT_EQ(panel()->BgImage()->sprite->name(), std::to_string(defaultBg));
    EXPECT_TRUE(Objects().empty());
  }
}

TEST_F(RoomPanelTest, FocusLossSavesAndAClearedRoomKeepsItsBackground) {
  OpenRoom();
  Tap(kGarden);
  Tap(kPlant);
  Tap(kHello);
  // Taps alone write nothing; the first file appears with the focus loss on the next line.
  EXPECT_FALSE(std::filesystem::exists(RoomFile()));
  game->host().SetFocus(false);
  ASSERT_TRUE(SavedRoom().has_value());
  EXPECT_EQ(SavedRoom()->localRoomDataItems.size(), 2u);
  game->host().SetFocus(true);

  // "No" and the close button keep the room.
  for (const char* cancel : {"UI/DeleteTip/bg/No", "UI/DeleteTip/Close"}) {
    Click(At("UI/MenuPanel/DeleteAll"));
    // Waits out the fade-in, since the next check wants an alpha of exactly 1.
    game->Seconds(0.3);
    EXPECT_EQ(At("UI/DeleteTip").GetComponent<eng::CanvasGroup>()->alpha, 1.0f);
    // The backdrop "Close" is hit beside the dialog, not at its centre.
    const eng::Vec2 where = std::string(cancel) == "UI/DeleteTip/Close" ? eng::Vec2{30, 30} : CentreOf(At(cancel));
    // Proves that the click will land on the intended control and not on something lying over it.
    ASSERT_EQ(TopAt(where), &At(cancel));
    Click(where);
    EXPECT_EQ(At("UI/DeleteTip").GetComponent<eng::CanvasGroup>()->alpha, 0.0f);
    EXPECT_EQ(Objects().size(), 2u) << cancel;
  }
  Click(At("UI/MenuPanel/DeleteAll"));
  game->Seconds(0.3);
  Click(At("UI/DeleteTip/bg/Yes"));
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(SavedRoom()->localRoomDataItems.size(), 2u);  // no save on each change
  game->host().SetFocus(false);
  const auto cleared = SavedRoom();
  ASSERT_TRUE(cleared.has_value());
  EXPECT_TRUE(cleared->localRoomDataItems.empty());
  // Delete-all removes the objects but leaves the chosen background, and the next save records
  // both.
  EXPECT_EQ(cleared->BGID, kGarden);
}

TEST_F(RoomPanelTest, EveryWayTheGameEndsFromTheRoomKeepsItsChanges) {
  // No focus loss, no leaving the screen: the game just ends.
  const std::vector<std::pair<std::string, std::function<void()>>> ways = {
      {"the exit panel's Yes",
       [&] {
         // The exit panel opens outside the room panel, so its button is clicked by its full path
         // from the canvas root and not through At.
         PanelController::Instance().Open<ExitPanel>({});
         game->Frames(2);
         EXPECT_EQ(game->Click("CanvasRoot/CanvasTips/ExitPanel(Clone)/bg/Yes"), "");
         game->Frames(1);
         EXPECT_TRUE(game->host().quitRequested());
       }},
      {"the window's close (and SIGTERM, SIGINT, which SDL turns into it)", [&] { game->host().RequestQuit(); }},
      {"the host going away mid-frame", [] {}},
  };
  for (const auto& [way, quit] : ways) {
    SCOPED_TRACE(way);
    Reinstall();
    OpenRoom();
    Tap(kGarden);
    Tap(kPlant);
    Tap(kHello);
    // With no file present before the quit, whatever SavedRoom finds afterwards was written while
    // the game was ending.
    ASSERT_FALSE(std::filesystem::exists(RoomFile()));
    quit();
    // Destroys the running game before starting a new one. For the last way, whose action is
    // empty, this is what ends the game.
    Restart();
    const auto saved = SavedRoom();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->BGID, kGarden);
    ASSERT_EQ(saved->localRoomDataItems.size(), 2u);
    EXPECT_EQ(saved->localRoomDataItems[0].ID, kPlant);
    EXPECT_EQ(saved->localRoomDataItems[1].ID, kHello);
  }
}

TEST_F(RoomPanelTest, ADamagedRoomFileIsReportedAndKeptBeforeTheNextSave) {
  std::ofstream(data.path() / "RoomSave_0.data") << "not a room";
  std::vector<std::string> errors;
  // The sink captures errors by reference, so the old sink has to go back before that vector
  // leaves scope. It is installed before the first opening, where the damaged file is read.
  auto old = eng::SetLogSink([&](eng::LogLevel level, std::string_view m) {
    if (level == eng::LogLevel::Error) errors.emplace_back(m);
  });
  OpenRoom();
  Tap(kPlant);
  CloseRoom();
  OpenRoom();
  eng::SetLogSink(std::move(old));
  // One error for two openings: the first meets the damaged file, the second reads the good one
  // that CloseRoom saved.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("RoomSave_0.data"), std::string::npos) << errors[0];
  std::ifstream aside(data.path() / "RoomSave_0.data.broken-1");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "not a room");
  EXPECT_EQ(Objects().size(), 1u) << "the new room was saved beside the kept copy";
}

TEST_F(RoomPanelTest, ARoomFileOfEndlessObjectsIsReadUpToWhatARoomHolds) {
  LocalRoomData room;
  room.BGID = kGarden;
  for (int i = 0; i < 16000; ++i) room.localRoomDataItems.push_back(Item(RoomMoveType::Decorate, kPlant, 1, 1));
  WriteRoom(room);
  OpenRoom();
  // Of the 16000 valid entries the first 1000 become objects; the rest are left out and the room
  // still opens.
  EXPECT_EQ(Objects().size(), 1000u);
}

TEST_F(RoomPanelTest, FocusLostWhileTheScreenIsLoadingKeepsTheSavedRoom) {
  LocalRoomData room;
  room.BGID = kGarden;
  room.localRoomDataItems = {Item(RoomMoveType::Decorate, kPlant, 5, 5)};
  WriteRoom(room);
  // Opens the panel directly because OpenRoom would wait until loading is over, and the focus has
  // to go while it is still under way.
  PanelController::Instance().Open<RoomPanel>({});
  game->Frames(3);  // created, not yet built
  game->host().SetFocus(false);
  game->host().SetFocus(true);
  // At this moment the panel holds no objects yet. A save made from it would replace the stored
  // room with an empty one, so the file must be unchanged.
  EXPECT_EQ(SavedRoom(), room);
  game->Seconds(1.2);
  EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(RoomPanelTest, ObjectHeldInTheDragLayerIsSavedWhereItWillDrop) {
  OpenRoom();
  RoomMoveItem* plant = Tap(kPlant);
  // Moves the sticker away. It would otherwise sit at (10, 10), over the plant's centre at (0, 0),
  // and take the press.
  Tap(kHello)->node().rect().SetAnchoredPosition({-600, 300});
  game->Frames(1);
  const eng::Vec2 at = CentreOf(plant->node());
  Down(at);
  // This step passes the drag threshold and begins the drag; the next one carries the plant along.
  MoveTo({at.x + 30, at.y});
  MoveTo({at.x + 100, at.y + 50});
  ASSERT_EQ(plant->node().parent(), panel()->Temp());
  // The plant now hangs under Temp and not Content, yet the save must include it, with its
  // position expressed as Content will hold it after the drop.
  game->host().SetFocus(false);
  const auto saved = SavedRoom();
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->localRoomDataItems.size(), 2u);
  // The plant was created first, so index 1 shows that the press had already changed the order.
  EXPECT_EQ(saved->localRoomDataItems[1].ID, kPlant);  // pressed to the front
  Up({at.x + 100, at.y + 50});
  const eng::Vec3 dropped = plant->node().rect().localPosition();
  EXPECT_NEAR(saved->localRoomDataItems[1].posX, dropped.x, 0.01);
  EXPECT_NEAR(saved->localRoomDataItems[1].posY, dropped.y, 0.01);
}

TEST_F(RoomPanelTest, TheHandleCollapsesAndExpandsTheMenus) {
  auto events = RecordEvents();
  OpenRoom();
  EXPECT_EQ(Count(*events, "DIYPanel"), 1);
  auto* deleteGroup = At("UI/Delete").GetComponent<eng::CanvasGroup>();
  struct Look {
    bool hidden;
    float scrollX, menuX;
  };
  // The first click folds the menus away and the second brings them back, so the second row also
  // gives the resting positions.
  for (const Look& look : {Look{true, -180, -180}, Look{false, -540, 0}}) {
    Click(At("UI/Flex"));
    // Lets the slide finish, because the positions below are compared with the end values.
    game->Seconds(0.35);
    EXPECT_EQ(panel()->menuHidden, look.hidden);
    EXPECT_EQ(At("UI/Flex/flex1").activeSelf(), !look.hidden);
    EXPECT_EQ(At("UI/Flex/flex2").activeSelf(), look.hidden);
    EXPECT_FLOAT_EQ(At("UI/Scroll").rect().anchoredPosition().x, look.scrollX);
    EXPECT_FLOAT_EQ(At("UI/MenuPanel").rect().anchoredPosition().x, look.menuX);
    // While the menus are folded the delete target lets raycasts through, so an object dropped
    // there is not removed.
    EXPECT_EQ(deleteGroup->blocksRaycasts, !look.hidden);
  }
  EXPECT_EQ(Count(*events, "LookAllBtn"), 2);
}

TEST_F(RoomPanelTest, MusicButtonTogglesTheSwitchAndItsMark) {
  auto events = RecordEvents();
  OpenRoom();
  GameData& progress = CommonData::Instance().GameData();
  ASSERT_TRUE(progress.MusicSwitch());
  EXPECT_FALSE(At("UI/MenuPanel/Music/Image").activeSelf());
  for (bool on : {false, true}) {
    Click(At("UI/MenuPanel/Music"));
    game->Seconds(0.3);  // after the press feedback
    // The mark means music off: it shows exactly when the switch is false.
    EXPECT_EQ(progress.MusicSwitch(), on);
    EXPECT_EQ(At("UI/MenuPanel/Music/Image").activeSelf(), !on);
  }
  EXPECT_EQ(Count(*events, "MusicBtn"), 2);
  // Sets the switch behind the panel's back, without the button. Reopening must then take the mark
  // from the stored switch.
  progress.SetMusicSwitch(false);
  CloseRoom();
  OpenRoom();
  EXPECT_TRUE(At("UI/MenuPanel/Music/Image").activeSelf());
}

TEST_F(RoomPanelTest, PhotoScreenSlidesTheMenusAwayAndBack) {
  auto events = RecordEvents();
  OpenRoom();
  auto* screen = At("ScreenPanel").GetComponent<eng::CanvasGroup>();
  EXPECT_EQ(screen->alpha, 0.0f);
  // Two visits tell the once-event from the repeated one: after both, the counts must be 1 and 2.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    Click(At("UI/Scroll/Screen"));
    game->Seconds(0.6);
    EXPECT_EQ(screen->alpha, 1.0f);
    EXPECT_TRUE(panel()->menuHidden);
    EXPECT_FLOAT_EQ(At("ScreenPanel/UI").rect().anchoredPosition().y, 0.0f);
    // The menu handle slides out of the way too, to -180, and is back at 0 once the photo screen
    // closes.
    EXPECT_FLOAT_EQ(At("UI/Flex").rect().anchoredPosition().x, -180.0f);
    Screenshot("h13-room-photo-screen.png");
    Click(At("ScreenPanel/Close"));
    game->Seconds(0.35);
    EXPECT_EQ(screen->alpha, 0.0f);
    EXPECT_FALSE(panel()->menuHidden);
    EXPECT_FLOAT_EQ(At("ScreenPanel/UI").rect().anchoredPosition().y, -380.0f);
    EXPECT_FLOAT_EQ(At("UI/Flex").rect().anchoredPosition().x, 0.0f);
  }
  // The once-event is reported before the every-time one, and only once.
  EXPECT_EQ(Count(*events, "Orlaine_FirstPhotoBtn"), 1);
  EXPECT_EQ(Count(*events, "PhotoClickBtn"), 2);
  // The entry straight after the once-event must be the ordinary click event of that same first
  // visit.
  const auto first = std::find(events->begin(), events->end(), "Orlaine_FirstPhotoBtn");
  EXPECT_EQ(*(first + 1), "PhotoClickBtn");
  EXPECT_FALSE(EventTempData::Instance().Event_IsFirstClickPhotoBtn());
}

}  // namespace
}  // namespace orl::testing
