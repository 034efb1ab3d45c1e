/*
 * Runs a tween's clock and state: delay, loops, completion, rewinding and killing. Advance uses up
 * the delay, then GotoElapsed turns elapsed time into a loop and a position for the subclass's
 * ApplyAt, and Finish follows when that was the end. Killing only clears flags; the manager drops
 * the tween later.
 */
#include "engine/tween/tween.h"

#include <stdexcept>
#include <string>

#include "engine/scene/log.h"

#include <cmath>
#include <limits>

#include "engine/time/time.h"

namespace eng {

double Tween::fullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration_) * (loops > 0 ? loops : 1);
}

void Tween::SetTarget(const Object* target) {
  targetKey_ = target;
  target_ = const_cast<Object*>(target);  // the handle only watches it
}

// targetKey_ stays set after the object is gone, which tells a lost target from no target at all.
bool Tween::TargetsAlive() const { return !targetKey_ || target_.Get(); }

void Tween::Play() {
  if (nested_ || !active_ || complete_) return;
  playing_ = true;
}

void Tween::Pause() {
  if (nested_) return;
  playing_ = false;
}

void Tween::Complete(bool withCallbacks) {
  if (nested_ || !active_ || complete_ || loops < 0) return;
  if (!TargetsAlive()) {
    Kill();
    return;
  }
  delayElapsed_ = delay;
  GotoElapsed(fullDuration(), withCallbacks);
  Finish();
}

void Tween::Rewind(bool includeDelay) {
  if (nested_ || !active_) return;
  // A tween that never started is not applied, since that would read its start values too early.
  if (started_ && TargetsAlive()) GotoElapsed(0, false);
  elapsed_ = 0;
  // Must follow GotoElapsed, which leaves a sequence's cursor at 0; back at -1, callbacks placed
  // at time 0 can run again.
  OnRewound();
  complete_ = false;
  playing_ = false;
  if (includeDelay) delayElapsed_ = 0;
}

void Tween::Restart(bool includeDelay) {
  if (nested_ || !active_) return;
  Rewind(includeDelay);
  playing_ = true;
}

void Tween::Kill(bool complete) {
  if (nested_ || !active_) return;
  if (complete) Complete();
  active_ = false;
  playing_ = false;
}

void Tween::Finish() {
  complete_ = true;
  playing_ = false;
  if (onComplete) {
    // Moved out while it runs: the callback may set a new one on this tween.
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    try {
      callback();
    } catch (const std::exception& e) {
      LogError(std::string("a tween's completion stopped on an error: ") + e.what());
    }
    if (!onComplete) onComplete = std::move(callback);
  }
  // The callback may have restarted or killed the tween.
  if (autoKill && complete_ && active_) {
    active_ = false;
  }
}

void Tween::Advance(double dt) {
  if (!active_ || !playing_ || complete_) return;
  if (!TargetsAlive()) {
    active_ = false;
    playing_ = false;
    return;
  }
  if (delayElapsed_ < delay) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay - kTimeEpsilon) return;
    // The part of the frame beyond the delay goes to the time line: with a delay of 0.5, 0.48
    // elapsed and a frame of 0.05, 0.03 is left.
    dt = delayElapsed_ - delay;
    delayElapsed_ = delay;
  }
  if (GotoElapsed(elapsed_ + dt, true)) Finish();
}

bool Tween::GotoElapsed(double e, bool callbacks) {
  if (!started_) {
    started_ = true;
    Startup();
  }
  if (e < 0) e = 0;
  const int count = loops > 0 ? loops : 1;
  const double d = duration_;
  bool atEnd = false;
  int loop = 0;
  double position = 0;
  // An endless tween of zero duration ends here as well, in loop 0, since its count is 1.
  if (d <= 0) {
    // Nothing to animate: straight to the end of the last loop.
    loop = count - 1;
    atEnd = true;
  } else if (loops >= 0 && e >= d * count - kTimeEpsilon) {
    // The end belongs to the last loop: 4 loops of 0.5 at 2.0 give loop 3 at 0.5, not loop 4 at 0.
    loop = count - 1;
    position = d;
    e = d * count;
    atEnd = true;
  } else {
    // With a duration of 0.5, 1.2 elapsed gives loop 2 at 0.2. The loop number is capped because
    // converting a larger double to int is undefined.
    const double whole = std::floor(e / d);
    loop = whole > static_cast<double>(std::numeric_limits<int>::max() - 1)
               ? std::numeric_limits<int>::max() - 1
               : static_cast<int>(whole);
    position = e - whole * d;
  }
  elapsed_ = e;
  ApplyAt(loop, position, callbacks);
  return atEnd;
}

}  // namespace eng
