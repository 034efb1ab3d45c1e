/*
 * Keeps the list of tweens and advances the top-level ones once a frame. Killed tweens and those
 * taken into a sequence stay listed until Compact runs, which waits while updating_ shows that a
 * walk over the list is under way.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/time/frame_loop.h"
#include "engine/time/time.h"

namespace eng {

TweenManager& TweenManager::Get() {
  static TweenManager manager;
  return manager;
}

TweenManager::TweenManager() {
  tweens_.reserve(256);
  FrameLoop::RegisterUpdater(&TweenManager::FrameUpdate);
}

void TweenManager::FrameUpdate() { Get().Update(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  if (!tween) return;
  tween->createdFrame_ = Time::frameCount();
  tweens_.push_back(std::move(tween));
}

void TweenManager::Update(double dt, double unscaledDt) {
  ++updating_;
  const int64_t frame = Time::frameCount();
  // Tweens added meanwhile wait for the next frame: visit only those present now.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    // A tween made earlier in this same frame is skipped too, not just one added during the loop.
    if (!t->active_ || t->nested_ || t->createdFrame_ >= frame) continue;
    t->Advance(t->unscaled ? unscaledDt : dt);
  }
  --updating_;
  Compact();
}

void TweenManager::Compact() {
  if (updating_ > 0) return;
  // Dropping a nested tween does not destroy it: its sequence holds a shared pointer to it.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->active_ || t->nested_; });
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                           [](const auto& t) { return t->active_ && !t->nested_; }));
}

void TweenManager::KillAll(bool complete) {
  ++updating_;
  // The size is read again on each pass, so tweens added by completion callbacks are killed as
  // well.
  for (size_t i = 0; i < tweens_.size(); ++i)
    if (!tweens_[i]->nested_) tweens_[i]->Kill(complete);
  --updating_;
  Compact();
}

}  // namespace eng
