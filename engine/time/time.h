#pragma once
// Frame time as game code reads it. The frame loop sets these at the start of
// each frame; everything else only reads them (the time scale aside).
//
//   deltaTime            scaled seconds since the previous frame
//   unscaledDeltaTime    the same, ignoring the time scale
//   time                 scaled seconds since the loop started (at the start of this frame)
//   unscaledTime         unscaled seconds since the loop started
//   realtimeSinceStartup seconds of the loop's clock since start-up
//   frameCount           frames begun so far (1 during the first frame)
//   timeScale            factor from real to game time (0 pauses scaled time)
#include <cstdint>

namespace eng {

class Time {
 public:
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float time() { return static_cast<float>(time_); }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
  static int64_t frameCount() { return frameCount_; }
  static float timeScale() { return timeScale_; }
  // Negative scales are taken as 0.
  static void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

  // Full precision for schedulers: a float loses milliseconds after hours.
  static double timeAsDouble() { return time_; }
  static double unscaledTimeAsDouble() { return unscaledTime_; }
  static double realtimeAsDouble() { return realtime_; }

  // Back to zero (a new frame loop starts its own time line).
  static void Reset();

 private:
  friend class FrameLoop;
  static void BeginFrame(double unscaledDelta, double realtime);

  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double realtime_ = 0;
  static inline int64_t frameCount_ = 0;
  static inline float timeScale_ = 1;
};

// Times compare with this slack, so that a duration written as a float (0.1f)
// ends on the frame it names on the fixed 1/60 s clock rather than one later.
inline constexpr double kTimeEpsilon = 1e-5;

}  // namespace eng
