#pragma once
// Owner of every top-level tween; advanced by the frame loop right after the
// timers fire, before LateUpdate.
// Tweens made during a frame first move in the next frame, so a tween of d
// seconds made at time t ends at t + d.
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace eng {

class TweenManager {
 public:
  // Made on first use; it then registers with the frame loop.
  static TweenManager& Get();

  void Add(std::shared_ptr<Tween> tween);
  // One frame: scaled and unscaled seconds.
  void Update(double dt, double unscaledDt);

  // Top-level tweens still alive (killed ones may linger until the next update).
  size_t ActiveCount() const;
  void KillAll(bool complete = false);

  // Every top-level tween whose target is `target`.
  template <class F>
  int ForEachOf(const Object* target, F&& fn) {
    int n = 0;
    ++updating_;  // callbacks run by fn may add or kill tweens
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
      Tween* t = tweens_[i].get();
      if (t->active() && !t->nested() && t->target() == target) {
        fn(*t);
        ++n;
      }
    }
    --updating_;
    Compact();
    return n;
  }

 private:
  TweenManager();
  static void FrameUpdate();
  void Compact();

  std::vector<std::shared_ptr<Tween>> tweens_;
  int updating_ = 0;
};

}  // namespace eng
