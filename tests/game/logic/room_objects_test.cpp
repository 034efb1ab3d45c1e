// Movable room objects: the cascade of new objects, press to front, dragging
// through the drag layer, dropping on the delete target, and editing bubbles.
#include "engine/input/text_focus.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/game/logic/room_fixture.h"

namespace orl::testing {
namespace {

constexpr int kPlant = 53001;
constexpr int kLamp = 53002;
constexpr int kChair = 53003;
constexpr int kBubble = 54001;
constexpr int kHello = 55001;

eng::Vec2 Anchored(const RoomMoveItem* item) { return item->node().rect().anchoredPosition(); }

TEST_F(RoomScreen, NewObjectsCascadeAndTheCounterWrapsResetsAndPersists) {
  OpenRoom();
  for (int i = 0; i < 10; ++i) {
    RoomMoveItem* item = Tap(i % 2 ? kHello : kPlant);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Anchored(item).x, 10.0f * i) << i;
    EXPECT_EQ(Anchored(item).y, 10.0f * i) << i;
  }
  GameData& progress = CommonData::Instance().GameData();
  EXPECT_EQ(progress.RoomPos(), 100);
  progress.SetRoomPos(290);
  EXPECT_EQ(Anchored(Tap(kPlant)).x, 290.0f);
  EXPECT_EQ(Anchored(Tap(kPlant)).x, 0.0f);  // wrapped at 300
  EXPECT_EQ(progress.RoomPos(), 10);

  // Delete-all resets the counter.
  Click(*panel()->panelTransform->Find("UI/MenuPanel/DeleteAll"));
  game->Seconds(0.3);
  Click(*panel()->panelTransform->Find("UI/DeleteTip/bg/Yes"));
  game->Frames(1);
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(Anchored(Tap(kLamp)).x, 0.0f);
  EXPECT_EQ(Anchored(Tap(kLamp)).x, 10.0f);

  // The counter carries on after a restart.
  CloseRoom();
  Restart();
  OpenRoom();
  const size_t restored = Objects().size();
  RoomMoveItem* next = Tap(kChair);
  EXPECT_EQ(Objects().size(), restored + 1);
  EXPECT_EQ(Anchored(next).x, 20.0f);
}

TEST_F(RoomScreen, PressBringsAnObjectToTheFront) {
  OpenRoom();
  RoomMoveItem* back = Tap(kPlant);
  Tap(kLamp);
  Tap(kChair);
  game->Frames(1);
  // The plant's lower-left part is not covered by the lamp or chair.
  const eng::Rect bounds = eng::ScreenBounds(back->node(), eng::CameraFor(back->node()));
  const eng::Vec2 corner{bounds.x + 12, bounds.y + 12};
  ASSERT_EQ(TopAt(corner), &back->node());
  Down(corner);
  Up(corner);
  EXPECT_EQ(Objects().back(), back);
  game->Frames(5);
  EXPECT_EQ(Objects().back(), back);  // stays in front
}

TEST_F(RoomScreen, DragCarriesAnObjectThroughTheDragLayer) {
  OpenRoom();
  RoomMoveItem* item = Tap(kPlant);
  RoomMoveItem* other = Tap(kLamp);
  game->Frames(1);
  eng::Node* deleteTarget = panel()->panelTransform->Find("UI/Delete");
  eng::Node* camera = panel()->panelTransform->Find("UI/Scroll/Screen");
  EXPECT_FALSE(deleteTarget->activeSelf());

  // Grab the plant by a corner the lamp does not cover and move it.
  const eng::Rect bounds = eng::ScreenBounds(item->node(), eng::CameraFor(item->node()));
  const eng::Vec2 grab{bounds.x + 10, bounds.y + 10};
  Down(grab);
  EXPECT_EQ(Objects().back(), item);
  MoveTo({grab.x - 12, grab.y});  // past the drag threshold: the drag begins here
  const eng::Vec3 start = item->node().rect().position();
  MoveTo({grab.x - 60, grab.y - 30});
  MoveTo({grab.x - 132, grab.y - 60});
  EXPECT_EQ(item->node().parent(), panel()->Temp());
  EXPECT_FALSE(item->image()->raycastTarget);
  EXPECT_TRUE(deleteTarget->activeSelf());
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_TRUE(item->justDragged);
  // The grabbed point stays under the finger: 120 px left, 60 down (108 px a world unit).
  const eng::Vec3 moved = item->node().rect().position();
  EXPECT_NEAR(moved.x - start.x, -120.0f / 108.0f, 1e-3);
  EXPECT_NEAR(moved.y - start.y, -60.0f / 108.0f, 1e-3);
  Up({grab.x - 132, grab.y - 60});

  EXPECT_EQ(item->node().parent(), panel()->Content());
  EXPECT_EQ(Objects().back(), item);  // in front of the lamp now
  EXPECT_EQ(Objects().front(), other);
  EXPECT_TRUE(item->image()->raycastTarget);
  EXPECT_FALSE(deleteTarget->activeSelf());
  EXPECT_TRUE(camera->activeSelf());
  // Local and anchored positions agree, so the saved place is the restored one.
  EXPECT_NEAR(Anchored(item).x, -120.0f, 1e-2);  // it started at (0, 0)
  EXPECT_NEAR(Anchored(item).y, -60.0f, 1e-2);
  EXPECT_NEAR(item->node().rect().localPosition().x, Anchored(item).x, 1e-3);
}

TEST_F(RoomScreen, AnObjectDroppedOutsideTheRoomComesBackInside) {
  OpenRoom();
  RoomMoveItem* item = Tap(kPlant);
  game->Frames(1);
  const float w = static_cast<float>(eng::Screen::width), h = static_cast<float>(eng::Screen::height);
  // Past each edge of the window, and off a corner: the centre comes back
  // inside, 80 layout units (here pixels) from the edge it crossed.
  // (-1: that axis stays as the pointer left it.)
  struct Case { eng::Vec2 drop; float x, y; };
  for (Case c : {Case{{w + 400, h / 2}, w - 80, -1}, Case{{-300, h / 2}, 80, -1}, Case{{w / 2, h + 250}, -1, h - 80},
                 Case{{w / 2, -500}, -1, 80}, Case{{-200, -200}, 80, 80}}) {
    SCOPED_TRACE(::testing::Message() << c.drop.x << ", " << c.drop.y);
    item->node().rect().SetAnchoredPosition({0, 0});  // from the middle of the room
    game->Frames(1);
    Drag(CentreOf(item->node()), c.drop, 8);
    ASSERT_EQ(item->node().parent(), panel()->Content());
    const eng::Vec2 centre = CentreOf(item->node());
    if (c.x >= 0) {
      EXPECT_NEAR(centre.x, c.x, 0.5f);
    }
    if (c.y >= 0) {
      EXPECT_NEAR(centre.y, c.y, 0.5f);
    }
    EXPECT_TRUE(centre.x >= 80 - 0.5f && centre.x <= w - 80 + 0.5f && centre.y >= 80 - 0.5f && centre.y <= h - 80 + 0.5f);
  }
  // Dropped inside, it stays where it was dropped.
  item->node().rect().SetAnchoredPosition({0, 0});
  game->Frames(1);
  // (It follows the pointer from where the drag began, the first step of eight.)
  const eng::Vec2 from = CentreOf(item->node()), inside{w / 2 - 200, h / 2 - 100};
  Drag(from, inside, 8);
  EXPECT_NEAR(CentreOf(item->node()).x, inside.x - (inside.x - from.x) / 8, 0.5f);
  EXPECT_NEAR(CentreOf(item->node()).y, inside.y - (inside.y - from.y) / 8, 0.5f);
  // With the menus folded away it can be grabbed again wherever it came back.
  panel()->Flex();
  game->Seconds(0.4);
  Drag(CentreOf(item->node()), {w + 400, h / 2 + 100}, 8);
  EXPECT_EQ(TopAt(CentreOf(item->node())), &item->node());
}

TEST_F(RoomScreen, DropOnTheDeleteTargetRemovesOnlyWhileTheMenusAreOut) {
  struct Case {
    const char* name;
    bool collapseMenus;
    bool onTarget;
    bool removed;
  };
  for (const Case& c : {Case{"on the target", false, true, true}, Case{"elsewhere", false, false, false},
                        Case{"menus collapsed", true, true, false}}) {
    SCOPED_TRACE(c.name);
    Reinstall();
    OpenRoom();
    if (c.collapseMenus) {
      Click(*panel()->panelTransform->Find("UI/Flex"));
      game->Seconds(0.4);
      ASSERT_TRUE(panel()->menuHidden);
    }
    RoomMoveItem* item = Tap(kPlant);
    game->Frames(1);
    eng::Handle<RoomMoveItem> handle = item;
    eng::Node& target = *panel()->panelTransform->Find("UI/Delete");
    const eng::Vec2 drop = c.onTarget ? CentreOf(target) : eng::Vec2{300, 700};
    Drag(CentreOf(item->node()), drop);
    game->Frames(1);
    EXPECT_EQ(!handle, c.removed);
    EXPECT_EQ(Objects().size(), c.removed ? 0u : 1u);
    EXPECT_EQ(panel()->Temp()->childCount(), 0u);
    EXPECT_EQ(panel()->MakeRecord().localRoomDataItems.size(), c.removed ? 0u : 1u);
  }
}

TEST_F(RoomScreen, TheFirstBubbleTapAfterADragDoesNotEdit) {
  OpenRoom();
  RoomMoveItem* bubble = Tap(kBubble);
  RoomMoveItem* sticker = Tap(kHello);
  sticker->node().rect().SetAnchoredPosition({-500, 300});  // out of the bubble's way
  game->Frames(1);
  eng::InputField* field = bubble->TextField();
  ASSERT_NE(field, nullptr);

  // A sticker ignores taps.
  Click(sticker->node());
  EXPECT_EQ(eng::TextFocus::Get(), nullptr);

  const eng::Vec2 at = CentreOf(bubble->node());
  Drag(at, {at.x + 60, at.y + 30});
  const eng::Vec2 moved = CentreOf(bubble->node());
  Click(moved);
  EXPECT_FALSE(field->isFocused()) << "the tap right after the drag";
  EXPECT_FALSE(bubble->justDragged);
  Click(moved);
  EXPECT_TRUE(field->isFocused()) << "the next tap";
  game->host().events().TextInput("Hi there");
  game->Frames(1);
  game->host().events().KeyDown("return");
  game->Frames(1);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(bubble->ShownText(), "Hi there");
  EXPECT_FALSE(bubble->node().Find("Placeholder")->GetComponent<eng::Text>()->enabled());
  const auto record = panel()->MakeRecord();
  ASSERT_EQ(record.localRoomDataItems.size(), 2u);
  EXPECT_EQ(record.localRoomDataItems[1].type, RoomMoveType::Chat);  // dragged to the front
  EXPECT_EQ(record.localRoomDataItems[1].Text, "Hi there");
  EXPECT_EQ(record.localRoomDataItems[0].Text, "");
  Screenshot("h13-room-bubble.png");
}

}  // namespace
}  // namespace orl::testing
