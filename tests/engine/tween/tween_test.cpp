/*
 * Checks single tweens: easing, loops, rotation modes, delay, time scale, handle control and the
 * tie to a target's lifetime. Tests create tweens through the DO functions, let the frame loop
 * advance them, and compare the node's values with results worked out by hand. Where a value
 * between start and end matters, the render hook samples it after each frame's update. Many tests
 * drop the handle at once, since the manager keeps a tween running without one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

using namespace eng;
using eng::test::TweenFixture;

namespace {

using TweenTest = TweenFixture;

// One axis stands for the whole scale; the press test checks z as well.
float ScaleX(Node* n) { return n->rect().localScale().x; }

TEST_F(TweenTest, PressFeedbackEndsOnTheRestScaleAndCallsBackAfterPointTwoSeconds) {
  const float rest = 1.5f;
  node->rect().SetLocalScale({rest, rest, rest});
  int64_t calledAt = -1;
  float minScale = rest;
  auto press = [&] {
    TweenSequence::Create()
        .Append(DOScale(*node, 0.9f * rest, 0.1f))
        .Append(DOScale(*node, rest, 0.1f))
        .AppendCallback([&] { calledAt = Time::frameCount(); });
  };
  // Starting from the input hook makes frame 5 the moment of the click; the first step counts in
  // frame 6 and the twelfth in frame 17.
  loop.onInput = [&] {
    if (Time::frameCount() == 5) press();  // the click arrives in frame 5
  };
  loop.onRender = [&] { minScale = std::min(minScale, ScaleX(node)); };
  loop.RunFrames(40);
  EXPECT_EQ(calledAt, 5 + 12);  // 0.2 s = 12 frames after the click
  // The shrink takes 6 whole frames, so one rendered frame lands on the lowest scale, 0.9 * 1.5 =
  // 1.35.
  EXPECT_NEAR(minScale, 0.9f * rest, 1e-4);
  EXPECT_FLOAT_EQ(ScaleX(node), rest);
  EXPECT_FLOAT_EQ(node->rect().localScale().z, rest);
  EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);  // auto-killed
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  node->rect().SetAnchoredPosition({0, 0});
  DOAnchorPosX(*node, 100, 1.0f);
  loop.RunFrames(30);
  EXPECT_NEAR(node->rect().anchoredPosition().x, 100 * (1 - 0.25f), 1e-2);  // 1-(1-0.5)^2
  loop.RunFrames(30);
  EXPECT_FLOAT_EQ(node->rect().anchoredPosition().x, 100);
}

TEST_F(TweenTest, YoyoOfFourLoopsEndsOnItsStartValue) {
  float peak = 0;
  bool completed = false;
  // Each pass counts as a loop, so 4 loops are up, down, up, down: 0.4 s in all, and an even count
  // ends on the start value.
  DOScale(*node, 1.2f, 0.1f).SetLoops(4, LoopType::Yoyo).OnComplete([&] { completed = true; });
  loop.onRender = [&] { peak = std::max(peak, ScaleX(node)); };
  // One frame short of the end, to pin completion to frame 24 exactly.
  loop.RunFrames(23);
  EXPECT_FALSE(completed);
  loop.Tick();  // 24 frames = 0.4 s
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(peak, 1.2f);
  EXPECT_FLOAT_EQ(ScaleX(node), 1.0f);
}

TEST_F(TweenTest, RestartLoopsJumpBackAndIncrementalLoopsGoOn) {
  Node* other = scene.CreateNode("other");
  // Two nodes run the same move side by side, so only the loop type can explain a difference.
  DOLocalMoveX(*node, 10, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
  DOLocalMoveX(*other, 10, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  // Restart is half-way through 0..10 again, giving 5; Incremental adds the 10 already gained,
  // giving 15.
  loop.RunFrames(45);  // 0.75 s: half-way through the second loop
  EXPECT_NEAR(node->rect().localPosition().x, 5, 1e-3);
  EXPECT_NEAR(other->rect().localPosition().x, 15, 1e-3);
  // Frame 105 is 1.75 s, past the 1.5 s end: the last loop's end value stays, 10 against 3 * 10.
  loop.RunFrames(60);
  EXPECT_NEAR(node->rect().localPosition().x, 10, 1e-4);
  EXPECT_NEAR(other->rect().localPosition().x, 30, 1e-4);
}

TEST_F(TweenTest, IncrementalEndlessRotationTurnsOnceEveryTwoSeconds) {
  DORotateZ(*node, 360, 2.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  // The stored angle is not wrapped at 360: turn 1 reads 180 then 360, and turn 5 ends on 1800.
  for (int turn = 1; turn <= 5; ++turn) {
    loop.RunFrames(60);
    EXPECT_NEAR(node->rect().localRotationZ(), 360.0f * (turn - 1) + 180.0f, 1e-2);
    loop.RunFrames(60);
    EXPECT_NEAR(std::fmod(node->rect().localRotationZ(), 360.0f), 0.0f, 1e-2);
    EXPECT_NEAR(node->rect().localRotationZ(), 360.0f * turn, 1e-2);
  }
  // An endless tween never completes, so it is still counted here; the fixture's destructor kills
  // it.
  EXPECT_EQ(TweenManager::Get().ActiveCount(), 1u);
}

TEST_F(TweenTest, RotationModes) {
  struct Case {
    float from, to;
    RotateMode mode;
    float end;
  } cases[] = {
      {350, 10, RotateMode::Fast, 370},         // +20, the short way over 360
      {10, 350, RotateMode::Fast, -10},         // -20
      {-30, 0, RotateMode::Fast, 360},          // read as 330, then +30
      {0, 720, RotateMode::FastBeyond360, 720}, // two whole turns
      {30, 90, RotateMode::LocalAxisAdd, 120},  // added
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    node->rect().SetLocalRotationZ(c.from);
    float maxStep = 0, last = c.from;
    DORotateZ(*node, c.to, 0.5f, c.mode).SetEase(Ease::Linear);
    // The turn takes 30 frames; the extra 10 show that it stays at its end.
    for (int i = 0; i < 40; ++i) {
      loop.Tick();
      const float now = node->rect().localRotationZ();
      // The first step is left out because the start angle may be read in another form: from -30
      // the angle jumps to 331, which is no real movement.
      if (i > 0) maxStep = std::max(maxStep, std::fabs(now - last));
      last = now;
    }
    // Compare as angles; the path length shows the way taken.
    EXPECT_NEAR(std::remainder(last - c.end, 360.0f), 0.0f, 1e-3);
    // At linear speed each of the 30 frames covers an equal share. From 350 to 370 that is 20 / 30
    // = 0.67 degrees; the long way round would give 340 / 30 = 11.3. Other than for LocalAxisAdd,
    // the start is first brought into 0..360, so -30 counts as 330.
    EXPECT_NEAR(maxStep, std::fabs(c.end - (c.mode == RotateMode::LocalAxisAdd ? c.from : std::fmod(c.from + 360, 360))) / 30,
                1e-2);
  }
}

TEST_F(TweenTest, DelayRelativeAndUnscaledTime) {
  node->rect().SetAnchoredPosition({10, 0});
  // Relative means 5 is added to the start value, so the end is 15; the 30 frames of delay leave x
  // untouched.
  DOAnchorPosX(*node, 5, 0.1f).SetRelative().SetDelay(0.5f);
  loop.RunFrames(30);
  EXPECT_FLOAT_EQ(node->rect().anchoredPosition().x, 10);
  loop.RunFrames(6);
  EXPECT_FLOAT_EQ(node->rect().anchoredPosition().x, 15);

  Node* paused = scene.CreateNode("paused");
  // SetUpdate(true) makes this tween follow unscaled time, so it finishes its 6 frames while the
  // time scale is zero and the other tween stands still.
  DOScale(*node, 2.0f, 0.1f).SetUpdate(true);
  DOScale(*paused, 2.0f, 0.1f);
  Time::SetTimeScale(0);
  loop.RunFrames(6);
  // The time scale is set through a static call rather than on a fixture member, so it is put back
  // before the test ends.
  Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(ScaleX(node), 2.0f);
  EXPECT_FLOAT_EQ(ScaleX(paused), 1.0f);
}

TEST_F(TweenTest, CompleteRewindRestartKill) {
  node->rect().SetAnchoredPosition({0, 0});
  int completions = 0;
  // Auto-kill is off so that one handle can be completed, rewound and restarted in turn.
  auto t = DOAnchorPosY(*node, 100, 1.0f).SetAutoKill(false).OnComplete([&] { ++completions; });
  loop.RunFrames(30);
  // Jumps from half-way to the end and fires OnComplete, just as a natural finish does.
  t.Complete();
  EXPECT_FLOAT_EQ(node->rect().anchoredPosition().y, 100);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(t.IsActive());  // kept: auto-kill off
  EXPECT_FALSE(t.IsPlaying());

  t.Rewind();
  EXPECT_FLOAT_EQ(node->rect().anchoredPosition().y, 0);
  loop.RunFrames(10);
  EXPECT_FLOAT_EQ(node->rect().anchoredPosition().y, 0);  // rewound tweens stay paused

  t.Restart();
  loop.RunFrames(60);
  EXPECT_FLOAT_EQ(node->rect().anchoredPosition().y, 100);
  EXPECT_EQ(completions, 2);

  // The third run is killed after 10 frames: y stays where it was, and the completion count stays
  // at 2.
  t.Restart();
  loop.RunFrames(10);
  t.Kill();
  const float where = node->rect().anchoredPosition().y;
  loop.RunFrames(60);
  EXPECT_FLOAT_EQ(node->rect().anchoredPosition().y, where);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 2);
  t.SetEase(Ease::Linear).Complete();  // a dead handle does nothing
}

TEST_F(TweenTest, EndlessTweensIgnoreComplete) {
  auto t = DOScale(*node, 2.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  loop.RunFrames(3);
  // There is no last loop to jump to, so the call leaves the tween playing.
  t.Complete();
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutTouchingIt) {
  Node* doomed = scene.CreateNode("doomed");
  bool completed = false;
  auto t = DOScale(*doomed, 3.0f, 0.5f).OnComplete([&] { completed = true; });
  auto seq = TweenSequence::Create();
  // The second step, which targets the doomed node, would begin at 0.2 s, but the node goes after
  // 5 frames. The whole sequence must still end, though its first step has a living target.
  seq.Append(DOScale(*node, 2.0f, 0.2f)).Append(DOLocalMoveX(*doomed, 50, 0.2f)).AppendCallback([&] {
    completed = true;
  });
  loop.RunFrames(5);
  eng::Destroy(doomed);
  loop.RunFrames(60);  // the node's memory is gone after the frame: ASan checks nothing touches it
  EXPECT_FALSE(completed);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

TEST_F(TweenTest, RewindAndKillByTarget) {
  node->rect().SetLocalScale({0.5f, 0.5f, 0});
  DOScale(*node, 1.0f, 1.0f);
  DOLocalMove(*node, {100, 0, 0}, 1.0f);
  Node* other = scene.CreateNode("other");
  DOScale(*other, 2.0f, 1.0f);
  loop.RunFrames(30);
  // The count returned covers this node's scale and move only; the other node's tween is left
  // alone.
  EXPECT_EQ(DORewind(*node), 2);
  EXPECT_FLOAT_EQ(ScaleX(node), 0.5f);
  EXPECT_FLOAT_EQ(node->rect().localPosition().x, 0);
  EXPECT_EQ(DOKill(*node), 2);
  // A frame passes before the manager's count is read; only the other node's tween remains.
  loop.Tick();
  EXPECT_EQ(TweenManager::Get().ActiveCount(), 1u);
  EXPECT_EQ(DOKill(*node), 0);
}

TEST_F(TweenTest, ValueTweensFadeOnlyTheAlpha) {
  struct Widget : Component {
    Color color{1, 0, 0, 1};
    float value = 0;
  };
  auto* w = node->AddComponent<Widget>();
  // The tween works through the getter and setter, while the component passed first ties its life
  // to the owner.
  DOFade(*w, [w] { return w->color; }, [w](Color c) { w->color = c; }, 0.0f, 0.3f);
  DOFloat(*w, [w] { return w->value; }, [w](float v) { w->value = v; }, 4.0f, 0.3f).SetEase(Ease::Linear);
  loop.RunFrames(9);
  w->color.g = 1;  // changed meanwhile: the fade keeps it
  loop.RunFrames(9);
  EXPECT_EQ(w->color, (Color{1, 1, 0, 0}));
  EXPECT_FLOAT_EQ(w->value, 4.0f);

  DOColor(*w, [w] { return w->color; }, [w](Color c) { w->color = c; }, Color{0, 0, 1, 1}, 0.5f);
  loop.RunFrames(10);
  // Only the component is destroyed, 10 frames into a 30-frame tween; the node lives on, and the
  // tween must end all the same.
  eng::Destroy(w);  // the owner goes: the setter is never called again
  loop.RunFrames(30);
  EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnTheNextFrame) {
  node->rect().SetAnchoredPosition({0, 0});
  bool done = false;
  // A zero duration does not act at once: value and callback both come with the next tick.
  DOAnchorPosX(*node, -100, 0).OnComplete([&] { done = true; });
  loop.Tick();
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(node->rect().anchoredPosition().x, -100);
}

TEST_F(TweenTest, FlashEasesCountWholeFlashes) {
  node->rect().SetAnchoredPosition({0, 0});
  // The default overshoot 1.70158 is one flash: an in-quad that ends on the target.
  DOAnchorPosX(*node, 100, 0.2f).SetEase(Ease::InFlash);
  // Half-way through, an in-quad gives 0.5^2 = 0.25 of the distance.
  loop.RunFrames(6);
  EXPECT_NEAR(node->rect().anchoredPosition().x, 25, 1e-2);
  loop.RunFrames(6);
  EXPECT_FLOAT_EQ(node->rect().anchoredPosition().x, 100);
}

}  // namespace
