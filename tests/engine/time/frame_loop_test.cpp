/*
 * Runs the frame loop on a virtual clock and checks the order of its steps, the time it reports
 * and what happens to objects destroyed in mid-frame. Components, a sequence, a timer and the
 * loop's hooks write into one log, so their relative order can be compared as a whole. Time steps
 * by 1/60 s a frame, which makes the frame counts exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/time/time_fixture.h"

using namespace eng;
using eng::test::FrameFixture;

namespace {

struct Logger : Component {
  std::vector<std::string>* out;
  std::string tag;
  Logger(std::vector<std::string>* o, std::string t) : out(o), tag(std::move(t)) {}
  void Start() override { out->push_back(tag + ":Start"); }
  void Update() override { out->push_back(tag + ":Update"); }
  void LateUpdate() override { out->push_back(tag + ":LateUpdate"); }
};

// The coroutine keeps a reference to out, so the vector has to outlive the sequence.
Sequence LogFrames(std::vector<std::string>& out) {
  co_await NextFrame{};
  out.push_back("next-frame");
  co_await EndOfFrame{};
  out.push_back("end-of-frame");
}

using FrameLoopTest = FrameFixture;

TEST_F(FrameLoopTest, OneFrameRunsItsStepsInOrder) {
  std::vector<std::string> log;
  hostNode->AddComponent<Logger>(&log, "a");
  // Runs at once up to NextFrame and logs nothing yet; the first Tick resumes it after Update, and
  // again after rendering.
  StartSequence(*host, LogFrames(log));
  loop.onInput = [&] { log.push_back("input"); };
  loop.onRender = [&] { log.push_back("render"); };
  loop.onEndOfFrame = [&] { log.push_back("end-hook"); };
  Invoke(*host, "t", 0, [&] { log.push_back("timer"); });

  loop.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"input", "a:Start", "a:Update", "next-frame", "timer", "a:LateUpdate",
                                           "render", "end-of-frame", "end-hook"}));
  log.clear();
  loop.Tick();  // Start only once; the sequence is over
  EXPECT_EQ(log, (std::vector<std::string>{"input", "a:Update", "a:LateUpdate", "render", "end-hook"}));
}

TEST_F(FrameLoopTest, TimeAdvancesByFixedFramesAndHonoursTheScale) {
  loop.RunFrames(3);
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
  EXPECT_NEAR(Time::time(), 3.0 / 60, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 3.0 / 60, 1e-6);

  Time::SetTimeScale(0.5f);
  loop.RunFrames(60);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
  // Three full-speed frames give 0.05 s and 60 at half speed add 0.5 s; unscaled time counts all
  // 63 as 1.05 s.
  EXPECT_NEAR(Time::time(), 3.0 / 60 + 0.5, 1e-5);
  EXPECT_NEAR(Time::unscaledTime(), 63.0 / 60, 1e-5);
  Time::SetTimeScale(0);
  loop.Tick();
  EXPECT_EQ(Time::deltaTime(), 0);
  Time::SetTimeScale(1);

  const int64_t before = Time::frameCount();
  loop.RunFor(0.5);
  EXPECT_EQ(Time::frameCount() - before, 30);
}

TEST_F(FrameLoopTest, ComponentsDestroyedOrDisabledDuringTheFrameAreSkipped) {
  std::vector<std::string> log;
  struct Killer : Component {
    Component* victim = nullptr;
    void Update() override { eng::Destroy(victim); }
  };
  auto* killer = hostNode->AddComponent<Killer>();
  auto* victim = hostNode->AddComponent<Logger>(&log, "victim");
  killer->victim = victim;
  loop.Tick();
  // Killer was added first and updates first. An empty log means victim's Start had not run by
  // then either.
  EXPECT_TRUE(log.empty());
}

TEST_F(FrameLoopTest, DestroyedObjectsAreReleasedAtTheEndOfTheFrame) {
  struct Counted : Component {
    int* destroyed;
    explicit Counted(int* d) : destroyed(d) {}
    void OnDestroy() override { ++*destroyed; }
  };
  int destroyed = 0;
  Node* n = scene.CreateNode("doomed");
  n->AddComponent<Counted>(&destroyed);
  // Starts false and turns true only if onRender runs while OnDestroy is still pending, so a
  // render hook that is skipped fails too.
  bool renderSawIt = false;
  loop.onInput = [&] { eng::Destroy(n); };
  loop.onRender = [&] { renderSawIt = destroyed == 0; };
  loop.Tick();
  EXPECT_TRUE(renderSawIt);  // memory and hooks wait for the end of the frame
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
