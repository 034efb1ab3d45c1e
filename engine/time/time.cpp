/*
 * Keeps the running totals of game time, advanced once per frame by the frame loop.
 */
#include "engine/time/time.h"

namespace eng {

void Time::Reset() {
  deltaTime_ = 0;
  unscaledDeltaTime_ = 0;
  time_ = 0;
  unscaledTime_ = 0;
  realtime_ = 0;
  frameCount_ = 0;
  timeScale_ = 1;
}

void Time::BeginFrame(double unscaledDelta, double realtime) {
  // The scale is read here only, so a change made during a frame counts from the next one.
  const double scaled = unscaledDelta * timeScale_;
  unscaledDeltaTime_ = static_cast<float>(unscaledDelta);
  deltaTime_ = static_cast<float>(scaled);
  unscaledTime_ += unscaledDelta;
  time_ += scaled;
  realtime_ = realtime;
  ++frameCount_;
}

}  // namespace eng
