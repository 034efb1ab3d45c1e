/*
 * Schedules named callbacks on a host component and runs frames to see when, and whether, they
 * fire. Timers are told apart by host and name together. At 1/60 s a frame, a delay of 0.5 s ends
 * in frame 30.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/time/time_fixture.h"

using namespace eng;
using eng::test::FrameFixture;

namespace {

using TimersTest = FrameFixture;

TEST_F(TimersTest, FiresOnceWhenItsDelayHasPassed) {
  std::vector<int64_t> fired;
  Invoke(*host, "WaitCaching", 0.5f, [&] { fired.push_back(Time::frameCount()); });
  EXPECT_TRUE(IsInvoking(*host, "WaitCaching"));
  EXPECT_FALSE(IsInvoking(*host, "Other"));
  loop.RunFrames(60);
  EXPECT_EQ(fired, (std::vector<int64_t>{30}));
  EXPECT_FALSE(IsInvoking(*host, "WaitCaching"));
}

TEST_F(TimersTest, CancelByNameStopsEveryTimerOfThatNameOnly) {
  int a = 0, b = 0;
  Invoke(*host, "a", 0.1f, [&] { ++a; });
  Invoke(*host, "a", 0.2f, [&] { ++a; });
  Invoke(*host, "b", 0.1f, [&] { ++b; });
  Node* other = scene.CreateNode("other");
  auto* otherHost = other->AddComponent<test::Host>();
  Invoke(*otherHost, "a", 0.1f, [&] { ++b; });
  loop.Tick();
  CancelInvoke(*host, "a");
  EXPECT_FALSE(IsInvoking(*host, "a"));
  loop.RunFrames(30);
  EXPECT_EQ(a, 0);
  // b collects the host's own timer b and the other host's timer a, neither of which the cancel
  // touched.
  EXPECT_EQ(b, 2);

  Invoke(*host, "x", 0.1f, [&] { ++a; });
  Invoke(*host, "y", 0.1f, [&] { ++a; });
  CancelInvoke(*host);
  EXPECT_FALSE(IsInvoking(*host));
  loop.RunFrames(30);
  EXPECT_EQ(a, 0);
}

TEST_F(TimersTest, ADestroyedHostsTimersNeverFire) {
  Node* n = scene.CreateNode("panel");
  auto* h = n->AddComponent<test::Host>();
  bool fired = false;
  Invoke(*h, "close", 0.2f, [&fired, h] {
    fired = true;
    h->SetEnabled(false);  // would touch freed memory
  });
  loop.Tick();
  eng::Destroy(n);
  loop.RunFrames(30);
  EXPECT_FALSE(fired);
  // The queue itself is checked, since an unfired timer could still be waiting in it.
  EXPECT_EQ(detail::TimerQueue::Get().size(), 0u);
}

TEST_F(TimersTest, TimersMayScheduleAndCancelTimersWhileFiring) {
  std::vector<int64_t> fired;
  Invoke(*host, "first", 0, [&] {
    fired.push_back(Time::frameCount());
    Invoke(*host, "first", 0, [&] { fired.push_back(Time::frameCount()); });  // next frame at the earliest
    // second is due in this same frame, yet the cancel still reaches it before it fires, so -1 is
    // not logged.
    CancelInvoke(*host, "second");
  });
  Invoke(*host, "second", 0, [&] { fired.push_back(-1); });
  loop.RunFrames(3);
  EXPECT_EQ(fired, (std::vector<int64_t>{1, 2}));
}

TEST_F(TimersTest, KeepRunningOnAnInactiveHost) {
  bool fired = false;
  // Due after 3 frames. Unlike a sequence, a timer outlives the deactivation of its host's node.
  Invoke(*host, "t", 0.05f, [&] { fired = true; });
  hostNode->SetActive(false);
  loop.RunFrames(5);
  EXPECT_TRUE(fired);
}

}  // namespace
