#pragma once
// Where frame time comes from. The window runs on the real clock; tests and
// play scripts run on the virtual clock, whose frames are exactly 1/60 s long,
// so that a run is the same every time.
#include <chrono>

namespace eng {

class Clock {
 public:
  virtual ~Clock() = default;
  // Called once at the start of every frame: the unscaled length of the frame.
  virtual double Advance() = 0;
  // Seconds since the clock was made (what realtimeSinceStartup reports).
  virtual double Now() const = 0;
};

class RealClock final : public Clock {
 public:
  // A stall (a dragged window, a debugger) counts as at most this long, so
  // that tweens and timers do not leap ahead.
  static constexpr double kMaxDelta = 1.0 / 3.0;
  RealClock() : start_(std::chrono::steady_clock::now()) {}
  double Advance() override {
    const double now = Now();
    double d = now - last_;
    last_ = now;
    return d < 0 ? 0 : (d > kMaxDelta ? kMaxDelta : d);
  }
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
  double last_ = 0;
};

class VirtualClock final : public Clock {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  double Advance() override {
    ++frames_;
    return kFrame;
  }
  // Counted in frames, so that it never drifts from the frame count.
  double Now() const override { return static_cast<double>(frames_) * kFrame; }

 private:
  long long frames_ = 0;
};

}  // namespace eng
