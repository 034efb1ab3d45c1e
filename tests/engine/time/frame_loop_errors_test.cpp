// An error in one component's Update is logged and abandons only that call.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/frame_loop.h"

namespace {

struct Thrower : eng::Component {
  void Update() override { throw std::runtime_error("no such row"); }
};
struct Counter : eng::Component {
  int updates = 0;
  void Update() override { ++updates; }
};

TEST(FrameLoopErrors, AFailingUpdateIsLoggedAndTheOthersStillRun) {
  std::vector<std::string> errors;
  auto old = eng::SetLogSink([&](eng::LogLevel level, std::string_view m) {
    if (level == eng::LogLevel::Error) errors.emplace_back(m);
  });
  eng::Scene scene;
  eng::VirtualClock clock;
  eng::FrameLoop loop(scene, clock);
  scene.CreateNode("Bad")->AddComponent<Thrower>();
  auto* counter = scene.CreateNode("Good")->AddComponent<Counter>();
  loop.RunFrames(3);
  // The sink holds a reference to the local errors vector, so the old sink goes back before the
  // assertions: a failing ASSERT returns from the test at once.
  eng::SetLogSink(std::move(old));
  EXPECT_EQ(counter->updates, 3);
  // Thrower stays enabled after its error and throws again in the next frame, so three frames give
  // three messages. ASSERT guards the errors[0] read below.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("Update of Bad: no such row"), std::string::npos) << errors[0];
}

}  // namespace
