#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/pointer_events.h"
#include "engine/time/clock.h"
#include "engine/time/frame_loop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::test {
namespace {

class WidgetsTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    loop = std::make_unique<FrameLoop>(scene, clock);
  }
  void TearDown() override {
    loop.reset();
    UiFixture::TearDown();
  }
  static PointerEventData At(Vec2 screen, Vec2 press) {
    PointerEventData d;
    d.position = screen;
    d.pressPosition = press;
    return d;
  }
  VirtualClock clock;
  std::unique_ptr<FrameLoop> loop;
};

TEST_F(WidgetsTest, ButtonListenersRunInOrderAndCanBeRemovedMidClick) {
  Image* img = ImageBox(canvasNode, "B", {0, 0}, {100, 100});
  auto* b = img->node().AddComponent<Button>();
  std::vector<int> order;
  b->onClick.AddListener([&] { order.push_back(1); });
  const int second = b->onClick.AddListener([&] { order.push_back(2); });
  b->onClick.AddListener([&] { order.push_back(3); b->onClick.RemoveListener(second); });
  b->onClick.AddListener([&] { order.push_back(4); b->onClick.RemoveAllListeners(); });
  b->onClick.AddListener([&] { order.push_back(5); });  // removed by the one before it
  b->Press();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  b->Press();
  EXPECT_EQ(order.size(), 4u);
  EXPECT_EQ(b->onClick.listenerCount(), 0u);

  b->onClick.AddListener([&] { order.push_back(6); });
  b->interactable = false;
  b->Press();
  EXPECT_EQ(order.size(), 4u);
}

TEST_F(WidgetsTest, ButtonFadesItsTargetBetweenStateColours) {
  Image* img = ImageBox(canvasNode, "B", {0, 0}, {100, 100});
  img->color = Color{0.5f, 0.5f, 1, 1};
  auto* b = img->node().AddComponent<Button>();
  b->colors.pressedColor = Color{0, 0, 0, 1};
  b->colors.fadeDuration = 0.1f;
  loop->RunFrames(1);
  EXPECT_EQ(img->crossFadeColor, Color::White());

  PointerEventData d;
  b->OnPointerDown(d);
  loop->RunFrames(3);  // 0.05 s: halfway
  EXPECT_NEAR(img->crossFadeColor.r, 0.5f, 0.05f);
  loop->RunFor(0.1);
  EXPECT_EQ(img->crossFadeColor, (Color{0, 0, 0, 1}));
  EXPECT_EQ(img->color, (Color{0.5f, 0.5f, 1, 1}));  // the game's colour is left alone
  EXPECT_EQ(img->DrawColor(), (Color{0, 0, 0, 1}));

  b->OnPointerUp(d);
  b->OnPointerExit(d);
  b->colors.colorMultiplier = 1;
  auto* group = canvasNode->AddComponent<CanvasGroup>();
  group->interactable = false;  // disabled through the canvas group
  group->alpha = 0.5f;
  loop->RunFor(0.2);
  EXPECT_EQ(b->currentState(), Button::State::Disabled);
  EXPECT_NEAR(img->crossFadeColor.a, b->colors.disabledColor.a, 1e-4f);
  EXPECT_NEAR(img->DrawColor().a, b->colors.disabledColor.a * 0.5f, 1e-4f);
}

TEST_F(WidgetsTest, NewButtonColoursShowWithoutAStateChange) {
  Image* img = ImageBox(canvasNode, "B", {0, 0}, {100, 100});
  auto* b = img->node().AddComponent<Button>();
  loop->RunFrames(1);
  ASSERT_EQ(img->crossFadeColor, Color::White());

  ColorBlock hidden = b->colors;
  hidden.normalColor = Color{1, 1, 1, 0};
  b->SetColors(hidden);
  loop->RunFor(0.2);
  EXPECT_EQ(b->currentState(), Button::State::Normal);
  EXPECT_EQ(img->crossFadeColor, (Color{1, 1, 1, 0}));
}

TEST_F(WidgetsTest, SliderValueFromPointerAndCode) {
  Node* sliderNode = Box(canvasNode, "Slider", {0, 0}, {400, 40});
  auto* s = sliderNode->AddComponent<Slider>();
  Node* fillArea = Box(sliderNode, "Fill Area", {0, 0}, {400, 40});
  Node* fill = Box(fillArea, "Fill", {0, 0}, {0, 0});
  Node* handleArea = Box(sliderNode, "Handle Slide Area", {0, 0}, {400, 40});
  Node* handle = Box(handleArea, "Handle", {0, 0}, {20, 20});
  s->fillRect = fill;
  s->handleRect = handle;
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  s->SetValue(0.5f);
  s->SetValue(0.5f);  // the same value: no handler
  s->SetValue(7);     // clamped
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(fill->rect().anchorMax().x, 1.0f);

  PointerEventData d = At(ScreenOf({-100, 0}), ScreenOf({-100, 0}));  // a quarter along
  s->OnPointerDown(d);
  EXPECT_FLOAT_EQ(s->value(), 0.25f);
  EXPECT_NEAR(handle->rect().anchorMin().x, 0.25f, 1e-4f);
  d.position = ScreenOf({500, 0});  // past the end
  s->OnDrag(d);
  EXPECT_EQ(s->value(), 1.0f);

  s->SetValueWithoutNotify(0.1f);
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.25f, 1.0f}));
  s->wholeNumbers = true;
  s->maxValue = 255;
  s->SetValue(127.6f);
  EXPECT_EQ(s->value(), 128);
}

class ScrollTest : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    view = Box(canvasNode, "ScrollView", {0, 0}, {300, 400});
    scroll = view->AddComponent<ScrollRect>();
    content = Box(view, "Content", {0, 0}, {300, 1000});
    // Top-anchored content, as a vertical list: y 0 shows its top.
    content->rect().SetAnchors({0, 1}, {1, 1});
    content->rect().SetPivot({0.5f, 1});
    content->rect().SetSizeDelta({0, 1000});
    content->rect().SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
  }
  float Y() const { return content->rect().anchoredPosition().y; }
  void Drag(float fromY, float toY, int steps) {
    PointerEventData d = At(ScreenOf({0, fromY}), ScreenOf({0, fromY}));
    scroll->OnBeginDrag(d);
    for (int i = 1; i <= steps; ++i) {
      d.position = ScreenOf({0, fromY + (toY - fromY) * i / steps});
      scroll->OnDrag(d);
      loop->RunFrames(1);
    }
    scroll->OnEndDrag(d);
  }
  Node* view = nullptr;
  Node* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, DragMovesTheContentWithinItsBounds) {
  Drag(0, 150, 5);
  EXPECT_NEAR(Y(), 150, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 150.0f / 600, 1e-3f);
  scroll->inertia = false;
  Drag(0, 2000, 4);  // far past the bottom of the list
  EXPECT_NEAR(Y(), 600, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f);
  Drag(0, -3000, 4);
  EXPECT_NEAR(Y(), 0, 0.01f);
  EXPECT_EQ(content->rect().anchoredPosition().x, 0);  // horizontal scrolling is off
}

TEST_F(ScrollTest, InertiaGlidesAndSlowsDown) {
  Drag(0, 100, 5);  // 20 units a frame
  const float released = Y();
  ASSERT_GT(scroll->velocity().y, 100);
  loop->RunFrames(1);
  const float first = Y() - released;
  EXPECT_GT(first, 0);
  loop->RunFrames(30);
  const float later = Y();
  loop->RunFrames(1);
  EXPECT_LT(Y() - later, first);  // slower than right after the release
  loop->RunFor(5);
  EXPECT_EQ(scroll->velocity().y, 0);
  EXPECT_LE(Y(), 600);
}

// A list shorter than its view stays still once in place: float rounding
// between its edges and the view's is no overshoot to correct every frame.
TEST_F(ScrollTest, ShortListStaysStill) {
  int moving = 0;
  for (int i = 0; i < 40; ++i) {
    view->rect().SetAnchoredPosition({0, 13.37f * static_cast<float>(i) - 201.3f});
    content->rect().SetSizeDelta({0, 117.3f + 6.91f * static_cast<float>(i)});
    content->rect().SetAnchoredPosition({0, 0.37f * static_cast<float>(i % 5)});
    loop->RunFrames(3);
    const float settled = Y();
    loop->RunFrames(4);
    moving += Y() != settled;
  }
  EXPECT_EQ(moving, 0);
}

TEST_F(ScrollTest, WheelScrollsAndClamps) {
  PointerEventData d;
  d.scrollDelta = {0, -2};  // towards the user: further down the list
  scroll->OnScroll(d);
  EXPECT_NEAR(Y(), 2 * ScrollRect::kWheelStep, 0.01f);
  d.scrollDelta = {0, 50};
  scroll->OnScroll(d);
  EXPECT_NEAR(Y(), 0, 0.01f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(Y(), 300, 0.01f);

  // A list shorter than the view stays at its top.
  content->rect().SetSizeDelta({0, 200});
  loop->RunFrames(1);
  EXPECT_NEAR(Y(), 0, 0.01f);
}

// Keyboard focus moving through a list: the content moves the least that
// brings the focused row into the view, and never past the list's ends.
TEST_F(ScrollTest, ScrollToShowMovesTheLeastAndStaysClamped) {
  // A row 100 high whose top lies `top` units below the content's top.
  Node* row = Box(content, "Row", {0, 0}, {300, 100});
  row->rect().SetAnchors({0, 1}, {1, 1});
  row->rect().SetPivot({0.5f, 1});
  row->rect().SetSizeDelta({0, 100});
  struct Case { float top, y; const char* why; };
  for (Case c : {Case{100, 0, "already in view"}, Case{500, 200, "below: its bottom at the view's bottom"},
                 Case{350, 200, "in view again: no move"}, Case{50, 50, "above: its top at the view's top"},
                 Case{950, 600, "past the end: the list's end at the view's bottom"},
                 Case{-80, 0, "before the start: the list's start at the top"}}) {
    row->rect().SetAnchoredPosition({0, -c.top});
    const float before = Y();
    if (before < 300) Drag(0, 30, 3);  // a glide in progress, which the call stops
    else Drag(30, 0, 3);
    ASSERT_NE(scroll->velocity().y, 0);
    content->rect().SetAnchoredPosition({0, before});
    scroll->ScrollToShow(*row);
    EXPECT_NEAR(Y(), c.y, 0.01f) << c.why;
    EXPECT_EQ(scroll->velocity().y, 0) << c.why;
  }
}

TEST_F(ScrollTest, AStripThatScrollsSidewaysTakesTheWheelAsAColumnDoes) {
  // A left-anchored strip 1000 wide in a view 300 wide: x 0 shows its start.
  scroll->horizontal = true;
  scroll->vertical = false;
  content->rect().SetAnchors({0, 0}, {0, 1});
  content->rect().SetPivot({0, 0.5f});
  content->rect().SetSizeDelta({1000, 0});
  content->rect().SetAnchoredPosition({0, 0});
  auto x = [&] { return content->rect().anchoredPosition().x; };
  struct Case { Vec2 steps; float x; };
  // The plain wheel towards the user moves on to what follows, away from the
  // user back; a tilt to the right shows what is to the right.
  for (Case c : {Case{{0, -2}, -2 * ScrollRect::kWheelStep}, Case{{0, 1}, -ScrollRect::kWheelStep},
                 Case{{3, 0}, -4 * ScrollRect::kWheelStep}, Case{{0, 50}, 0}, Case{{0, -50}, -700}}) {
    PointerEventData d;
    d.scrollDelta = c.steps;
    scroll->OnScroll(d);
    SCOPED_TRACE(testing::Message() << c.steps.x << ", " << c.steps.y);
    EXPECT_NEAR(x(), c.x, 0.01f);
  }
}

}  // namespace
}  // namespace eng::test
