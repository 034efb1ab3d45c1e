/*
 * Keeps named one-shot callbacks in a list and fires the due ones once per frame. A fired or
 * cancelled timer is first marked dead and erased by Compact later, so that callbacks can set and
 * cancel timers while FireDue walks the list by index.
 */
#include "engine/time/timers.h"

#include <algorithm>
#include <exception>

#include "engine/scene/log.h"
#include "engine/time/time.h"

namespace eng {

void Invoke(Component& host, std::string name, float delay, std::function<void()> fn) {
  if (!host.isAlive() || !fn) return;
  // The due time is on the scaled clock, so a pause holds timers back. A negative delay counts as
  // 0.
  detail::TimerQueue::Get().Add(host, std::move(name), Time::timeAsDouble() + std::max(0.0f, delay), std::move(fn));
}

void CancelInvoke(const Component& host, std::string_view name) { detail::TimerQueue::Get().Cancel(&host, &name); }
void CancelInvoke(const Component& host) { detail::TimerQueue::Get().Cancel(&host, nullptr); }
bool IsInvoking(const Component& host, std::string_view name) {
  return detail::TimerQueue::Get().Pending(&host, &name);
}
bool IsInvoking(const Component& host) { return detail::TimerQueue::Get().Pending(&host, nullptr); }

namespace detail {

TimerQueue& TimerQueue::Get() {
  static TimerQueue queue;
  return queue;
}

void TimerQueue::Add(Component& host, std::string name, double due, std::function<void()> fn) {
  timers_.push_back(Timer{&host, std::move(name), due, Time::frameCount(), std::move(fn), false});
}

// A null name matches every timer of the host.
void TimerQueue::Cancel(const Component* host, const std::string_view* name) {
  for (Timer& t : timers_)
    if (!t.dead && t.host.Get() == host && (!name || t.name == *name)) {
      t.dead = true;
      t.fn = nullptr;
    }
  Compact();
}

bool TimerQueue::Pending(const Component* host, const std::string_view* name) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
    return !t.dead && t.host.Get() == host && (!name || t.name == *name);
  });
}

void TimerQueue::FireDue() {
  ++firing_;
  const int64_t frame = Time::frameCount();
  const double now = Time::timeAsDouble();
  // Timers set by a firing timer wait for a later frame: visit only those present now.
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    Timer& t = timers_[i];
    if (t.dead) continue;
    if (!t.host.Get()) {
      t.dead = true;
      continue;
    }
    // A delay of 0 set in frame 12 fires in frame 13. Timers due in the same frame fire in the
    // order they were set, not by due time.
    if (t.frame >= frame || now < t.due - kTimeEpsilon) continue;
    // Marked before the call, so inside its own callback the timer is no longer pending, and
    // setting the same name again adds a separate timer.
    t.dead = true;
    // Move the callable out: the vector may grow while it runs.
    std::function<void()> fn = std::move(timers_[i].fn);
    try {
      fn();
    } catch (const std::exception& ex) {
      LogError(std::string("a timer stopped on an error: ") + ex.what());
    }
  }
  --firing_;
  Compact();
}

void TimerQueue::Compact() {
  if (firing_ > 0) return;
  std::erase_if(timers_, [](const Timer& t) { return t.dead; });
}

void TimerQueue::Clear() {
  for (Timer& t : timers_) t.dead = true;
  Compact();
}

}  // namespace detail
}  // namespace eng
