#pragma once
// A tween of one value (float, Vec2, Vec3, Color) read and written through a
// getter and a setter. The start value is read when the tween first runs
// (after its delay), so a tween made now animates from wherever the value is
// by then.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/scene/math.h"
#include "engine/tween/tween.h"

namespace eng {

// How a z rotation reaches its end angle.
enum class RotateMode {
  Fast,           // the shortest way (at most 180 degrees)
  FastBeyond360,  // straight to the angle given, whole turns included
  LocalAxisAdd,   // the angle given is added to the current one
};

namespace tween_math {
inline float Add(float a, float b) { return a + b; }
inline float Sub(float a, float b) { return a - b; }
inline float Mul(float a, float s) { return a * s; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
inline Vec2 Mul(Vec2 a, float s) { return a * s; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
inline Vec3 Mul(Vec3 a, float s) { return a * s; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
}  // namespace tween_math

template <class T>
class Tweener final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  Tweener(Getter getter, Setter setter, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  // Only for float tweens of an angle in degrees.
  void SetRotateMode(RotateMode mode) {
    angle_ = true;
    rotateMode_ = mode;
  }

  const T& startValue() const { return start_; }
  const T& changeValue() const { return change_; }

 protected:
  void Startup() override {
    using namespace tween_math;
    start_ = getter_();
    if constexpr (std::is_same_v<T, float>) {
      if (angle_) {
        if (rotateMode_ == RotateMode::LocalAxisAdd) {
          change_ = end_;
          return;
        }
        // Angles are read as 0..360, as Euler angles are.
        start_ = std::fmod(start_, 360.0f);
        if (start_ < 0) start_ += 360.0f;
        float change = (relative ? start_ + end_ : end_) - start_;
        if (rotateMode_ == RotateMode::Fast) {
          change = std::fmod(change, 360.0f);
          if (change > 180.0f) change -= 360.0f;
          if (change < -180.0f) change += 360.0f;
        }
        change_ = change;
        return;
      }
    }
    change_ = relative ? end_ : Sub(end_, start_);
  }

  void ApplyAt(int loop, double position, bool) override {
    using namespace tween_math;
    const bool backwards = loopType == LoopType::Yoyo && (loop % 2) != 0;
    const float d = duration_;
    const float t = static_cast<float>(backwards ? d - position : position);
    const float eased = Evaluate(ease, t, d, overshoot, period);
    T base = start_;
    if (loopType == LoopType::Incremental && loop > 0) base = Add(base, Mul(change_, static_cast<float>(loop)));
    setter_(Add(base, Mul(change_, eased)));
  }

 private:
  Getter getter_;
  Setter setter_;
  T end_;
  T start_{};
  T change_{};
  bool angle_ = false;
  RotateMode rotateMode_ = RotateMode::Fast;
};

}  // namespace eng
