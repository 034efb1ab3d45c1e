#pragma once
// A tween: a value animated over time on its own time line
//   [delay] [loop 0] [loop 1] ... [loop n-1]
// Each loop runs the duration with the ease; Restart loops start over, Yoyo
// loops run every second loop backwards, Incremental loops go on from where
// the previous loop ended. Tweens are made by the DO... builders, owned by
// the tween manager and reached through TweenHandle (weak).
//
// Lifetime: a tween with a target (a node, a component) is killed, without
// touching the target, as soon as the target is destroyed. A tween that
// completes is killed too unless SetAutoKill(false).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/object.h"
#include "engine/tween/easing.h"

namespace eng {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
 public:
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  // --- settings (the handles set them; they take effect before the tween starts)
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  float period = kDefaultPeriod;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  float delay = 0;  // once, before the first loop
  bool autoKill = true;
  bool unscaled = false;  // runs on unscaled time
  bool relative = false;  // the end value is an offset from the start value
  std::function<void()> onComplete;

  float duration() const { return duration_; }
  // All loops, without the delay; infinite for endless loops.
  double fullDuration() const;

  bool active() const { return active_; }
  bool playing() const { return active_ && playing_ && !complete_; }
  bool complete() const { return complete_; }
  bool started() const { return started_; }
  bool nested() const { return nested_; }
  double elapsed() const { return elapsed_; }

  // --- control (ignored on a tween inside a sequence: the sequence drives it)
  void Play();
  void Pause();
  // Jumps to the end and completes (on-complete runs). Endless tweens ignore it.
  // withCallbacks: a sequence's inner callbacks on the way run too.
  void Complete(bool withCallbacks = false);
  // Back to the start values, paused.
  void Rewind(bool includeDelay = true);
  void Restart(bool includeDelay = true);
  void Kill(bool complete = false);

  // The object whose tweens this is (DOKill/DORewind find it by it); the tween
  // dies with it. Null: no target, the tween lives until killed or complete.
  void SetTarget(const Object* target);
  const Object* target() const { return targetKey_; }
  // False once a target (or, for a sequence, any inner tween's target) is gone.
  virtual bool TargetsAlive() const;

  // One frame for a top-level tween: delay, then its time line.
  void Advance(double dt);
  // Puts the tween at `elapsed` seconds of its time line (delay excluded).
  // Returns true when that is its end.
  bool GotoElapsed(double elapsed, bool callbacks);

 protected:
  explicit Tween(float duration) : duration_(duration > 0 ? duration : 0) {}
  // Reads the start values (first time the tween is applied).
  virtual void Startup() {}
  // Sets the animated values to `position` seconds into loop `loop`.
  virtual void ApplyAt(int loop, double position, bool callbacks) = 0;
  // After a rewind to the start of the time line.
  virtual void OnRewound() {}

  float duration_;

 private:
  friend class TweenManager;
  friend class SequenceTween;
  void Finish();

  Handle<Object> target_;
  const Object* targetKey_ = nullptr;  // compared, never dereferenced
  bool active_ = true;
  bool playing_ = true;
  bool complete_ = false;
  bool started_ = false;
  bool nested_ = false;
  double delayElapsed_ = 0;
  double elapsed_ = 0;
  int64_t createdFrame_ = 0;
};

}  // namespace eng
