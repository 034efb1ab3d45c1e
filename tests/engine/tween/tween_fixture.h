#pragma once
#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/frame_loop.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

namespace eng::test {

// A node on a scene driven by the frame loop on the virtual clock.
class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() : loop(scene, clock) {
    TweenManager::Get();  // registers with the frame loop
    node = scene.CreateNode("button");
  }
  ~TweenFixture() override { TweenManager::Get().KillAll(); }

  Scene scene;
  VirtualClock clock;
  FrameLoop loop;
  Node* node = nullptr;
};

}  // namespace eng::test
