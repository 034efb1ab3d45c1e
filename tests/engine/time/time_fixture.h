#pragma once
// A scene driven by the frame loop on the virtual clock, with the schedulers
// emptied after each test, and the engine log captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/frame_loop.h"
#include "engine/time/sequence.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"

namespace eng::test {

struct Host : Component {};

class FrameFixture : public ::testing::Test {
 protected:
  FrameFixture() : loop(scene, clock) {
    SetLogSink([this](LogLevel level, std::string_view m) {
      if (level >= LogLevel::Warning) logged.emplace_back(m);
    });
    hostNode = scene.CreateNode("Host");
    host = hostNode->AddComponent<Host>();
  }
  ~FrameFixture() override {
    detail::SequenceScheduler::Get().Clear();
    detail::TimerQueue::Get().Clear();
    SetLogSink(nullptr);
  }

  Scene scene;
  VirtualClock clock;
  FrameLoop loop;
  Node* hostNode = nullptr;
  Host* host = nullptr;
  std::vector<std::string> logged;
};

}  // namespace eng::test
