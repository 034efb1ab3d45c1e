/*
 * Starts coroutines on a host component and steps the frame loop to see in which frame they resume
 * and when they stop for good. Bodies record frame numbers or counts into locals of the test,
 * which the assertions read between ticks. At 1/60 s a frame, a wait of 0.5 s is 30 frames. The
 * fixture empties the shared scheduler after a test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/time/time_fixture.h"

using namespace eng;
using eng::test::FrameFixture;

namespace {

using SequenceTest = FrameFixture;

Sequence Steps(std::vector<int64_t>& frames) {
  frames.push_back(Time::frameCount());
  co_await NextFrame{};
  frames.push_back(Time::frameCount());
  co_await Seconds{0.5f};
  frames.push_back(Time::frameCount());
  co_await RealSeconds{0.1f};
  frames.push_back(Time::frameCount());
}

TEST_F(SequenceTest, RunsSynchronouslyToItsFirstWaitThenResumesOnTime) {
  loop.RunFrames(2);
  std::vector<int64_t> frames;
  auto handle = StartSequence(*host, Steps(frames));
  EXPECT_EQ(frames, (std::vector<int64_t>{2}));  // before StartSequence returned
  EXPECT_TRUE(handle.IsRunning());
  loop.Tick();
  EXPECT_EQ(frames, (std::vector<int64_t>{2, 3}));
  // Frames 4 to 32 pass here, one short of 3 + 30. The 0.1 s of real time after that takes 6
  // frames, from 33 to 39.
  loop.RunFrames(29);
  EXPECT_EQ(frames.size(), 2u);  // 0.5 s from frame 3 is frame 33
  loop.Tick();
  EXPECT_EQ(frames.back(), 33);
  loop.RunFrames(6);
  EXPECT_EQ(frames.back(), 39);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SequenceTest, ScaledSecondsStretchWithTheTimeScale) {
  std::vector<int64_t> frames;
  auto wait = [](std::vector<int64_t>& f) -> Sequence {
    co_await Seconds{0.5f};
    f.push_back(Time::frameCount());
  };
  Time::SetTimeScale(0.5f);
  StartSequence(*host, wait(frames));
  loop.RunFrames(61);
  Time::SetTimeScale(1);
  // A frame adds 0.5 / 60 s of scaled time, so 0.5 s takes 60 frames instead of 30.
  EXPECT_EQ(frames, (std::vector<int64_t>{60}));
}

Sequence EndOfFrameThenNext(std::vector<std::string>& log) {
  co_await EndOfFrame{};
  log.push_back("eof " + std::to_string(Time::frameCount()));
  // Asked for while the end-of-frame step is running, this wait lasts until the end of the next
  // frame, not the current one.
  co_await EndOfFrame{};
  log.push_back("eof " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceTest, EndOfFrameResumesAfterThatFrameIsDrawn) {
  std::vector<std::string> log;
  struct Starter : Component {
    std::vector<std::string>* log;
    bool started = false;
    explicit Starter(std::vector<std::string>* l) : log(l) {}
    void Update() override {
      // Started from Update in frame 1, the first wait still ends in that same frame, after its
      // render.
      if (!started) StartSequence(*this, EndOfFrameThenNext(*log));
      started = true;
    }
  };
  hostNode->AddComponent<Starter>(&log);
  loop.onRender = [&] { log.push_back("render " + std::to_string(Time::frameCount())); };
  loop.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"render 1", "eof 1", "render 2", "eof 2"}));
}

TEST_F(SequenceTest, UntilAndWaitingOnAnotherSequence) {
  bool flag = false;
  std::vector<std::string> log;
  auto inner = [](bool& f, std::vector<std::string>& l) -> Sequence {
    co_await Until{[&f] { return f; }};
    l.push_back("inner");
  };
  auto outer = [&](SequenceHandle other) -> Sequence {
    // Resumes in the same frame in which the awaited sequence ends: flag is set after frame 3 and
    // both log in frame 4.
    co_await other;
    log.push_back("outer " + std::to_string(Time::frameCount()));
  };
  auto innerHandle = StartSequence(*host, inner(flag, log));
  StartSequence(*host, outer(innerHandle));
  loop.RunFrames(3);
  EXPECT_TRUE(log.empty());
  flag = true;
  loop.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer 4"}));

  // A condition already true and an ended sequence do not wait at all.
  log.clear();
  auto immediate = [&](SequenceHandle done) -> Sequence {
    co_await Until{[] { return true; }};
    co_await done;
    log.push_back("immediate");
  };
  StartSequence(*host, immediate(innerHandle));
  // No Tick has run since StartSequence, so the body went through both waits before the call
  // returned.
  EXPECT_EQ(log, (std::vector<std::string>{"immediate"}));
}

TEST_F(SequenceTest, StoppingFromInsideFromOutsideAndAll) {
  int ticks = 0;
  SequenceHandle self;
  auto selfStopping = [&]() -> Sequence {
    for (;;) {
      ++ticks;
      // self is still empty on the first pass, which runs inside StartSequence before the
      // assignment; the third pass comes in frame 2, when it is set.
      if (ticks == 3) StopSequence(self);  // ends at the next wait
      co_await NextFrame{};
    }
  };
  self = StartSequence(*host, selfStopping());
  loop.RunFrames(10);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(self.IsRunning());

  int a = 0, b = 0;
  auto counter = [](int& n) -> Sequence {
    for (;;) {
      ++n;
      co_await NextFrame{};
    }
  };
  auto ha = StartSequence(*host, counter(a));
  auto stopper = [&]() -> Sequence {
    co_await NextFrame{};
    StopSequence(ha);
  };
  // Resume order follows start order: ha counts in frame 1, then the stopper ends it, while b goes
  // on to 1 + 2 = 3.
  StartSequence(*host, stopper());
  StartSequence(*host, counter(b));
  loop.RunFrames(2);
  EXPECT_EQ(a, 2);  // started, resumed once before the stopper ran in frame 1
  StopAllSequences(*host);
  loop.RunFrames(2);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(detail::SequenceScheduler::Get().RunningCount(), 0u);
}

// Locals of the coroutine frame: their destructor tells whether the frame was destroyed.
struct Flag {
  // Points outside the coroutine frame, so the result can be read after the frame is gone.
  bool* destroyed;
  ~Flag() { *destroyed = true; }
};

TEST_F(SequenceTest, StopsWithItsHostWithoutResuming) {
  for (bool destroyNode : {false, true}) {
    SCOPED_TRACE(destroyNode ? "node destroyed" : "component destroyed");
    Node* n = scene.CreateNode("temp");
    auto* h = n->AddComponent<test::Host>();
    bool resumed = false, frameGone = false;
    auto body = [](bool& r, bool& gone, test::Host& hostRef) -> Sequence {
      Flag f{&gone};
      co_await Seconds{0.1f};
      r = true;
      hostRef.SetEnabled(true);  // would touch freed memory if resumed
    };
    auto handle = StartSequence(*h, body(resumed, frameGone, *h));
    loop.Tick();
    if (destroyNode) eng::Destroy(n);
    else eng::Destroy(h);
    // The 0.1 s wait would be over after 6 frames, so 20 leave ample room for a wrong resume to
    // show.
    loop.RunFrames(20);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(frameGone);
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(SequenceTest, StopsWhenItsHostIsInactiveAndCannotStartOnOne) {
  int n = 0;
  auto counter = [](int& c) -> Sequence {
    for (;;) {
      ++c;
      co_await NextFrame{};
    }
  };
  auto handle = StartSequence(*host, counter(n));
  hostNode->SetActive(false);
  loop.RunFrames(3);
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(handle.IsRunning());
  // A refused start does not run the body even to its first wait: n stays 1.
  EXPECT_FALSE(StartSequence(*host, counter(n)).IsRunning());
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(logged.empty());
}

TEST_F(SequenceTest, AnErrorStopsOnlyThatSequenceAndIsLogged) {
  int other = 0;
  auto failing = []() -> Sequence {
    co_await NextFrame{};
    throw std::runtime_error("missing layout");
  };
  auto counter = [](int& c) -> Sequence {
    for (;;) {
      ++c;
      co_await NextFrame{};
    }
  };
  auto bad = StartSequence(*host, failing());
  StartSequence(*host, counter(other));
  loop.RunFrames(3);
  EXPECT_FALSE(bad.IsRunning());
  // One count inside StartSequence and one in each of three frames; the error in frame 1 does not
  // interrupt them.
  EXPECT_EQ(other, 4);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("missing layout"), std::string::npos);
}

TEST_F(SequenceTest, AFillLoopOfOneFramePerStepTakesFiftyFrames) {
  float value = 0;
  int64_t doneAt = 0;
  auto fill = [&](float target) -> Sequence {
    // Fifty float steps of 0.02 may sum to slightly less than 1; the 1e-4 slack keeps that from
    // costing a 51st frame.
    while (value < target - 1e-4f) {
      co_await NextFrame{};
      value += 0.02f;
    }
    doneAt = Time::frameCount();
  };
  StartSequence(*host, fill(1.0f));
  loop.RunFrames(60);
  EXPECT_EQ(doneAt, 50);
}

}  // namespace
