/*
 * Plays sequences of tweens on the fixture's node and checks timing, callbacks and handle state
 * against counted frames. Each test builds a sequence, runs the loop for a set number of frames
 * and then reads the node back. A frame is 1/60 s, so 6 frames make 0.1 s, and the frame counts
 * are chosen to land on, or just past, the boundaries between steps. The callbacks capture test
 * locals by reference, so those locals must stay alive while the loop runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

using namespace eng;
using eng::test::TweenFixture;

namespace {

using TweenSequenceTest = TweenFixture;

TEST_F(TweenSequenceTest, JoinRunsTogetherAndAppendAfterwards) {
  // A hop: x and up together in 0.1 s, then down in 0.1 s.
  node->rect().SetPosition({0, 0, 0});
  const float startY = node->rect().position().y;
  auto hop = TweenSequence::Create();
  // Join shares the start of the tween before it: x and the rise run 0..0.1 s, and the fall runs
  // 0.1..0.2 s from where the rise ended.
  hop.Append(DOMoveX(*node, 1.0f, 0.1f)).Join(DOMoveY(*node, startY + 0.5f, 0.1f)).Append(DOMoveY(*node, -1.0f, 0.1f));
  loop.RunFrames(6);
  EXPECT_NEAR(node->rect().position().x, 1.0f, 1e-4);
  EXPECT_NEAR(node->rect().position().y, startY + 0.5f, 1e-4);
  loop.RunFrames(6);
  EXPECT_NEAR(node->rect().position().x, 1.0f, 1e-4);
  EXPECT_NEAR(node->rect().position().y, -1.0f, 1e-4);
  // Auto-kill was left on, so the handle goes inactive once the last step is done.
  EXPECT_FALSE(hop.IsActive());
}

TEST_F(TweenSequenceTest, InsertIntervalsCallbacksAndDelays) {
  std::vector<std::string> log;
  // The label is copied into the inner lambda because the parameter is gone by the time the
  // callback runs; the log is shared by reference.
  auto at = [&](std::string what) { return [&log, what] { log.push_back(what + "@" + std::to_string(Time::frameCount())); }; };
  // A pass-by bounce: after 0.16 s down to 0.8 in 0.15 s, a further 0.15 s, back in 0.15 s.
  auto seq = TweenSequence::Create();
  // The steps fall at: wait to 0.16 s, shrink to 0.31, wait to 0.46, grow to 0.61. The inserted
  // move ends at 0.5 s, so it does not lengthen the sequence.
  seq.AppendInterval(0.16f)
      .Append(DOScale(*node, 0.8f, 0.15f))
      .AppendInterval(0.15f)
      .Append(DOScale(*node, 1.0f, 0.15f))
      .InsertCallback(0, at("start"))
      .Insert(0.3f, DOLocalMoveX(*node, 5, 0.1f).SetDelay(0.1f))  // delay shifts it to 0.4..0.5
      .AppendCallback(at("end"));
  seq.OnComplete(at("complete"));
  float minScale = 1;
  // The small scale is held from 0.31 to 0.46 s, so several rendered frames see exactly 0.8.
  loop.onRender = [&] { minScale = std::min(minScale, node->rect().localScale().x); };
  loop.RunFrames(24);  // 0.4 s
  EXPECT_NEAR(node->rect().localPosition().x, 0, 1e-3);
  loop.RunFrames(6);  // 0.5 s
  EXPECT_FLOAT_EQ(node->rect().localPosition().x, 5);
  loop.RunFrames(30);
  EXPECT_FLOAT_EQ(minScale, 0.8f);
  EXPECT_FLOAT_EQ(node->rect().localScale().x, 1.0f);
  // 0.61 s rounds up to frame 37 on the 1/60 s clock.
  EXPECT_EQ(log, (std::vector<std::string>{"start@1", "end@37", "complete@37"}));
}

TEST_F(TweenSequenceTest, EndlessRestartLoopsStartEachRepetitionFromTheStart) {
  // A glint: move in 0.5 s, stand still 1 s, again from the starting place.
  node->rect().SetLocalPosition({0, 0, 0});
  int callbacks = 0;
  TweenSequence::Create()
      .Append(DOLocalMove(*node, {65, 70, 0}, 0.5f))
      .AppendInterval(1.0f)
      .AppendCallback([&] { ++callbacks; })
      .SetLoops(-1);
  loop.RunFrames(60);  // 1 s: standing at the end
  EXPECT_FLOAT_EQ(node->rect().localPosition().x, 65);
  // 0.05 s into a 0.5 s move is a tenth of the way; out-quad gives 1 - 0.9^2 = 0.19, so x is about
  // 12.
  loop.RunFrames(33);  // 1.55 s: early in the second repetition
  EXPECT_LT(node->rect().localPosition().x, 30);
  EXPECT_EQ(callbacks, 1);
  // Frame 363 is 6.05 s, just past the fourth end at 6 s (1.5 s per repetition).
  loop.RunFrames(90 * 3);
  EXPECT_EQ(callbacks, 4);
}

TEST_F(TweenSequenceTest, YoyoSequenceReturnsToItsStart) {
  node->rect().SetAnchoredPosition({0, 0});
  auto seq = TweenSequence::Create();
  // The way back plays the steps in reverse order, so y is undone before x.
  seq.Append(DOAnchorPosX(*node, 10, 0.1f)).Append(DOAnchorPosY(*node, 20, 0.1f)).SetLoops(2, LoopType::Yoyo);
  loop.RunFrames(12);
  EXPECT_EQ(node->rect().anchoredPosition(), (Vec2{10, 20}));
  loop.RunFrames(6);  // back half-way: y is back, x not yet
  EXPECT_NEAR(node->rect().anchoredPosition().y, 0, 1e-3);
  EXPECT_NEAR(node->rect().anchoredPosition().x, 10, 1e-3);
  loop.RunFrames(6);
  EXPECT_EQ(node->rect().anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(TweenSequenceTest, RewindAndRestartPutInnerTweensBack) {
  node->rect().SetLocalScale({1, 1, 1});
  int fired = 0;
  auto seq = TweenSequence::Create();
  // Without auto-kill off, the finished sequence could not be asked for IsComplete at the end.
  seq.InsertCallback(0, [&] { ++fired; }).Append(DOScale(*node, 2.0f, 0.5f)).SetAutoKill(false);
  loop.RunFrames(15);
  seq.Rewind();
  EXPECT_FLOAT_EQ(node->rect().localScale().x, 1.0f);
  seq.Restart();
  loop.RunFrames(40);
  EXPECT_FLOAT_EQ(node->rect().localScale().x, 2.0f);
  // Once in the first run and once after Restart; Rewind itself fires nothing.
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenSequenceTest, ANestedTweenIsDrivenByItsSequenceOnly) {
  auto inner = DOScale(*node, 2.0f, 0.5f);
  auto seq = TweenSequence::Create();
  seq.Append(inner);
  inner.Kill();  // refused: the sequence owns it
  inner.Pause();
  // Reaching the full scale in exactly 0.5 s shows that neither Kill nor Pause held the inner
  // tween up.
  loop.RunFrames(30);
  EXPECT_FLOAT_EQ(node->rect().localScale().x, 2.0f);
  EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

TEST_F(TweenSequenceTest, ACallbackMayKillItsOwnSequence) {
  TweenSequence seq = TweenSequence::Create();
  int after = 0;
  // The callback sits at time zero, so the kill happens while the sequence is being updated and
  // the later steps must not run.
  seq.AppendCallback([&] { seq.Kill(); })
      .Append(DOScale(*node, 2.0f, 0.1f))
      .AppendCallback([&] { ++after; });
  loop.RunFrames(20);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, CompleteJumpsToTheEnd) {
  std::string text;
  bool done = false;
  auto seq = TweenSequence::Create();
  seq.Append(DOScale(*node, 3.0f, 1.0f)).AppendCallback([&] { text = "inner"; }).OnComplete([&] { done = true; });
  loop.RunFrames(3);
  seq.Complete();
  EXPECT_FLOAT_EQ(node->rect().localScale().x, 3.0f);
  EXPECT_TRUE(done);
  EXPECT_EQ(text, "");  // inner callbacks only with Complete(true)
}

}  // namespace
