#pragma once
// Weak handles to tweens, with chainable settings:
//
//   eng::DOScale(node, 1.2f, 0.1f).SetLoops(4, eng::LoopType::Yoyo).OnComplete([] { ... });
//
// Every call on a handle whose tween is gone (killed, completed with
// auto-kill, its target destroyed) does nothing.
#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace eng {

template <class Self>
class BasicTweenHandle {
 public:
  BasicTweenHandle() = default;
  explicit BasicTweenHandle(const std::shared_ptr<Tween>& t) : tween_(t) {}

  // The tween while it is alive (not killed), else null. Valid for this frame.
  Tween* Get() const {
    Tween* t = tween_.lock().get();
    return t && t->active() ? t : nullptr;
  }
  std::shared_ptr<Tween> Lock() const {
    auto t = tween_.lock();
    return t && t->active() ? t : nullptr;
  }

  // --- settings
  // Flash eases count whole flashes: the overshoot is truncated for them.
  Self& SetEase(Ease ease) { return SetEase(ease, kDefaultOvershoot, kDefaultPeriod); }
  Self& SetEase(Ease ease, float overshoot) { return SetEase(ease, overshoot, kDefaultPeriod); }
  Self& SetEase(Ease ease, float amplitude, float period) {
    if (auto* t = Get()) {
      t->ease = ease;
      t->overshoot = IsFlashEase(ease) ? static_cast<float>(static_cast<int>(amplitude)) : amplitude;
      t->period = period;
    }
    return self();
  }
  // loops: a count, or -1 for endless.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    if (auto* t = Get(); t && !t->nested() && !t->started()) {
      t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
      t->loopType = type;
    }
    return self();
  }
  Self& SetDelay(float seconds) {
    if (auto* t = Get(); t && !t->nested() && !t->started()) t->delay = seconds > 0 ? seconds : 0;
    return self();
  }
  Self& SetAutoKill(bool autoKill = true) {
    if (auto* t = Get(); t && !t->nested()) t->autoKill = autoKill;
    return self();
  }
  // true: runs on unscaled time (goes on while the time scale is 0).
  Self& SetUpdate(bool unscaled) {
    if (auto* t = Get()) t->unscaled = unscaled;
    return self();
  }
  Self& SetRelative(bool relative = true) {
    if (auto* t = Get(); t && !t->started()) t->relative = relative;
    return self();
  }
  Self& SetTarget(const Object* target) {
    if (auto* t = Get()) t->SetTarget(target);
    return self();
  }
  Self& OnComplete(std::function<void()> fn) {
    if (auto* t = Get()) t->onComplete = std::move(fn);
    return self();
  }

  // --- control
  void Play() const { if (auto* t = Get()) t->Play(); }
  void Pause() const { if (auto* t = Get()) t->Pause(); }
  void Complete(bool withCallbacks = false) const { if (auto* t = Get()) t->Complete(withCallbacks); }
  void Rewind(bool includeDelay = true) const { if (auto* t = Get()) t->Rewind(includeDelay); }
  void Restart(bool includeDelay = true) const { if (auto* t = Get()) t->Restart(includeDelay); }
  void Kill(bool complete = false) const { if (auto* t = Get()) t->Kill(complete); }

  bool IsActive() const { return Get() != nullptr; }
  bool IsPlaying() const {
    auto* t = Get();
    return t && t->playing() && t->TargetsAlive();
  }
  bool IsComplete() const {
    auto* t = Get();
    return t && t->complete();
  }
  // Seconds elapsed on the time line (without the delay).
  double Elapsed() const {
    auto* t = Get();
    return t ? t->elapsed() : 0;
  }

 protected:
  Self& self() { return static_cast<Self&>(*this); }
  std::weak_ptr<Tween> tween_;
};

class TweenHandle final : public BasicTweenHandle<TweenHandle> {
 public:
  using BasicTweenHandle::BasicTweenHandle;
};

}  // namespace eng
