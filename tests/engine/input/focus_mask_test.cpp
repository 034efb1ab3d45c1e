// The dimming mask with a hole: which taps reach the control under it, how
// the hole glides to a new target, and where its edges are.
#include "engine/ui/focus_mask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::test {
namespace {

// Checks which taps get past a dimming mask, and how its hole opens, moves and follows a target.
// SetUp puts two click-counting buttons under a full-screen mask. Tests then call FocusOn to pick
// a goal, advance the hole with Step or Settle, and read the result from hole(), from the name
// TopAt finds, or from the click counters. FocusOn alone does not bring the hole to its goal, so a
// probe made before stepping still sees the old hole. HoleEdges works on plain Hole values instead
// and needs no frames.
class FocusMaskTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    events = std::make_unique<EventSystem>(scene);
    // A 200 x 100 target with a neighbour just right of it, under a full-screen mask.
    target = MakeButton("Target", {300, 100}, {200, 100}, &targetClicks);
    MakeButton("Neighbour", {520, 100}, {200, 100}, &neighbourClicks);
    // Created after both buttons, so as the later sibling it lies over them and gets the first
    // chance at a tap.
    Node* maskNode = canvasNode->CreateChild("Mask");
    maskNode->rect().SetAnchors({0, 0}, {1, 1});
    maskNode->rect().SetSizeDelta({0, 0});
    mask = maskNode->AddComponent<FocusMask>();
    mask->padding = 20;
    mask->cornerRadius = 24;
  }
  void TearDown() override {
    // The event system was built on the fixture's scene, so it goes before the base class tears
    // down.
    events.reset();
    UiFixture::TearDown();
  }
  // The listener keeps the raw clicks pointer, so the counter must outlive the button; the callers
  // here pass fixture members.
  Node* MakeButton(const std::string& name, Vec2 centre, Vec2 size, int* clicks) {
    Image* img = ImageBox(canvasNode, name, centre, size);
    img->node().AddComponent<Button>()->onClick.AddListener([clicks] { ++*clicks; });
    return &img->node();
  }
  // What a tap at canvas point p reaches, by name ("" for nothing).
  std::string TopAt(Vec2 p) const {
    const Node* top = events->RaycastTop(ScreenOf(p));
    return top ? top->name() : "";
  }
  void Tap(Vec2 p) {
    events->PointerDown(ScreenOf(p));
    events->PointerUp(ScreenOf(p));
    // The counters are read only after this call, once both the press and the release have been
    // handed over.
    events->ProcessInput();
  }
  // Two seconds of frames: the hole has reached its goal.
  void Settle() {
    for (int i = 0; i < 120; ++i) mask->Step(1.0f / 60);
  }

  std::unique_ptr<EventSystem> events;
  FocusMask* mask = nullptr;
  Node* target = nullptr;
  int targetClicks = 0;
  int neighbourClicks = 0;
};

struct Probe {
  const char* where;
  Vec2 at;            // canvas point
  const char* top;    // what takes the tap
};

TEST_F(FocusMaskTest, RectHoleLetsTapsThroughOnlyOntoTheTarget) {
  // Target x 200..400, y 50..150; the hole adds 20 on every side, corners rounded by 24.
  mask->FocusOn(*target, FocusMask::Shape::Rect);
  Settle();
  // The settled hole spans x 180..420 and y 30..170. The target's corner probe clears the
  // rounding: the arc's centre is (396, 146), so (399.5, 149.5) is about 4.9 from it, well under
  // 24.
  const Probe probes[] = {
      {"centre", {300, 100}, "Target"},
      {"just inside the target's left edge", {200.5f, 100}, "Target"},
      {"the target's upper right corner", {399.5f, 149.5f}, "Target"},
      {"in the hole's margin, off the target", {190, 100}, "Mask"},
      {"the neighbour, seen through the margin", {410, 100}, "Mask"},
      {"just outside the hole's top edge", {300, 170.5f}, "Mask"},
      {"outside the hole", {100, 100}, "Mask"},
      {"the neighbour outside the hole", {520, 100}, "Mask"},
  };
  for (const Probe& p : probes) EXPECT_EQ(TopAt(p.at), p.top) << p.where;

  Tap({300, 100});
  Tap({520, 100});
  Tap({410, 100});
  EXPECT_EQ(targetClicks, 1);
  EXPECT_EQ(neighbourClicks, 0);
}

TEST_F(FocusMaskTest, CircleHoleGoesThroughTheTargetsCorners) {
  mask->FocusOn(*target, FocusMask::Shape::Circle);
  Settle();
  // Radius: half the diagonal (111.8) plus the padding.
  EXPECT_NEAR(mask->hole().half.x, 131.8f, 0.05f);
  // A corner radius equal to the half size turns the rounded box into a circle.
  EXPECT_NEAR(mask->hole().half.x, mask->hole().corner, 0.01f);
  EXPECT_EQ(TopAt({399.5f, 50.5f}), "Target");  // a corner of the target, well inside the circle
  // The circle reaches x 431.8 and the neighbour starts at 420, so 425 lies in both, yet the mask
  // keeps the tap because the neighbour is not the target.
  EXPECT_EQ(TopAt({425, 100}), "Mask");         // inside the circle, on the neighbour
}

TEST_F(FocusMaskTest, HoleEdges) {
  struct Case {
    const char* where;
    Vec2 at;
    bool inside;
  };
  // A rect hole of half sizes 100 x 50 round (0, 0), corners rounded by 20.
  const FocusMask::Hole rect{{0, 0}, {100, 50}, 20};
  for (const Case& c : std::vector<Case>{
           {"on the left edge", {-100, 0}, true},
           {"just past the left edge", {-100.01f, 0}, false},
           {"on the top edge", {0, 50}, true},
           {"just past the top edge", {0, 50.01f}, false},
           {"on the straight edge where the rounding starts", {80, 50}, true},
           {"in the box's corner, outside the rounding", {99, 49}, false},
           {"on the rounding's arc", {80 + 14.1f, 30 + 14.1f}, true},
           {"just outside the arc", {80 + 14.2f, 30 + 14.2f}, false},
       })
    EXPECT_EQ(rect.Contains(c.at), c.inside) << "rect: " << c.where;

  // A circle of radius 50 round (10, 10).
  const FocusMask::Hole circle{{10, 10}, {50, 50}, 50};
  // Offsets of 35.35 both ways give a distance of 49.99, and 35.4 gives 50.06, so the two diagonal
  // cases straddle the radius of 50.
  for (const Case& c : std::vector<Case>{
           {"on the right", {60, 10}, true},
           {"just past the right", {60.01f, 10}, false},
           {"on the diagonal", {10 + 35.35f, 10 + 35.35f}, true},
           {"just past the diagonal", {10 + 35.4f, 10 + 35.4f}, false},
           {"in the bounding box's corner", {58, 58}, false},
       })
    EXPECT_EQ(circle.Contains(c.at), c.inside) << "circle: " << c.where;

  // Edges count as inside, so an empty hole would hold its own centre unless zero size were ruled
  // out separately.
  EXPECT_FALSE((FocusMask::Hole{{0, 0}, {0, 0}, 0}.Contains({0, 0}))) << "no hole holds nothing";
}

TEST_F(FocusMaskTest, WhileTheHoleOpensOnlyWhatItShowsTakesTaps) {
  mask->FocusOn(*target, FocusMask::Shape::Rect);
  EXPECT_EQ(TopAt({300, 100}), "Mask") << "the hole opens from nothing";
  mask->Step(1.0f / 60);
  mask->Step(1.0f / 60);
  ASSERT_GT(mask->hole().half.x, 0);
  // The probe at x 205 is 95 from the target's centre, so a half width under 60 guarantees it is
  // still covered.
  ASSERT_LT(mask->hole().half.x, 60);
  EXPECT_EQ(TopAt({300, 100}), "Target");
  EXPECT_EQ(TopAt({205, 100}), "Mask") << "the target's edge is not shown yet";
}

TEST_F(FocusMaskTest, RectHoleGlidesFromItsLastSizeToTheNextTarget) {
  Node* wide = MakeButton("Wide", {-300, -200}, {600, 200}, &neighbourClicks);
  mask->FocusOn(*target, FocusMask::Shape::Rect);
  Settle();
  mask->FocusOn(*wide, FocusMask::Shape::Rect);
  // From half sizes (120, 70) at (300, 100) to (320, 120) at (-300, -200).
  EXPECT_NEAR(mask->hole().half.x, 120, 0.01f) << "it grows from where it was";
  float lastHalf = mask->hole().half.x, lastX = mask->hole().centre.x;
  float at200ms = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    mask->Step(1.0f / 60);
    EXPECT_GE(mask->hole().half.x, lastHalf) << "frame " << frame;
    EXPECT_LE(mask->hole().half.x, 320) << "no overshoot, frame " << frame;
    EXPECT_LE(mask->hole().centre.x, lastX) << "frame " << frame;
    lastHalf = mask->hole().half.x;
    lastX = mask->hole().centre.x;
    // Twelve frames at 60 per second make 0.2 seconds.
    if (frame == 12) at200ms = lastHalf;
  }
  // The half width grows by 200 in all, so these bounds ask for between 15% and 90% of the glide
  // by then.
  EXPECT_GT(at200ms, 150);
  EXPECT_LT(at200ms, 300) << "smooth, not a jump";
  EXPECT_NEAR(mask->hole().half.x, 320, 2);
  EXPECT_NEAR(mask->hole().half.y, 120, 2);
  EXPECT_NEAR(mask->hole().centre.x, -300, 4);
  EXPECT_NEAR(mask->hole().centre.y, -200, 4);
}

TEST_F(FocusMaskTest, WithoutAHoleOrATargetEveryTapIsSwallowed) {
  mask->FocusOn(*target, FocusMask::Shape::Rect);
  Settle();
  // Takes effect at once: no Step runs before the checks below.
  mask->FillScreen();
  EXPECT_EQ(TopAt({300, 100}), "Mask");
  EXPECT_EQ(mask->target(), nullptr);

  mask->FocusOn(*target, FocusMask::Shape::Rect);
  Settle();
  // The hole stays settled over the target and no frame passes, so the mask has to check the
  // target's state when the tap is tested.
  target->SetActive(false);
  EXPECT_EQ(TopAt({300, 100}), "Mask") << "a hidden target takes nothing";
  target->SetActive(true);
  scene.Destroy(target);
  EXPECT_EQ(TopAt({300, 100}), "Mask") << "nor a destroyed one";
}

TEST_F(FocusMaskTest, TheHoleFollowsItsTargetWhenItMoves) {
  mask->FocusOn(*target, FocusMask::Shape::Rect);
  Settle();
  // FocusOn is not called again; stepping alone must pick up the new position.
  target->rect().SetAnchoredPosition({0, -300});
  Settle();
  EXPECT_NEAR(mask->hole().centre.x, 0, 0.01f);
  EXPECT_NEAR(mask->hole().centre.y, -300, 0.01f);
  EXPECT_EQ(TopAt({0, -300}), "Target");
}

}  // namespace
}  // namespace eng::test
