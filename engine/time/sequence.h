#pragma once
// Timed sequences: C++20 coroutines hosted by a component.
//
//   eng::Sequence Blink(eng::Image& img) {
//     for (;;) { img.SetEnabled(!img.enabled()); co_await eng::Seconds{0.5f}; }
//   }
//   eng::StartSequence(*this, Blink(*image));
//
// A sequence runs synchronously up to its first wait. It stops when it
// returns, when it is stopped, when its host component is destroyed or its
// node is inactive at a resume point (its coroutine frame is then destroyed
// without being resumed), or when it throws (the error is logged).
// What can be awaited (the frame loop's steps in brackets):
//   NextFrame{}       the next frame [3]
//   Seconds{x}        x seconds of scaled time, at least one frame [3]
//   RealSeconds{x}    x seconds of unscaled time, at least one frame [3]
//   Until{predicate}  the predicate holds: checked at once, then once a frame [3]
//   EndOfFrame{}      after this frame is drawn [7]
//   a SequenceHandle  that sequence has ended (at once if it already has) [3]
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {

struct NextFrame {};
struct Seconds {
  float seconds = 0;
};
struct RealSeconds {
  float seconds = 0;
};
struct EndOfFrame {};
struct Until {
  std::function<bool()> predicate;
};

class SequenceHandle;

namespace detail {

class SequenceScheduler;

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame, Sequence };

struct SequenceEntry {
  std::coroutine_handle<> coroutine;
  std::exception_ptr* error = nullptr;  // inside the coroutine's promise
  Handle<Component> host;
  WaitKind wait = WaitKind::None;
  int64_t frame = 0;   // NextFrame / EndOfFrame: resume from this frame on; others: frame of the wait
  double until = 0;    // Seconds / RealSeconds
  std::function<bool()> predicate;
  std::weak_ptr<SequenceEntry> other;
  bool running = false;        // inside resume right now
  bool stopRequested = false;  // stopped while running: ends at its next wait
  bool finished = false;
};

}  // namespace detail

class Sequence {
 public:
  struct promise_type;
  using CoroutineHandle = std::coroutine_handle<promise_type>;

  struct Awaiter {
    detail::SequenceEntry* entry;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::SequenceEntry* entry = nullptr;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(CoroutineHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Awaiter await_transform(NextFrame);
    Awaiter await_transform(Seconds s);
    Awaiter await_transform(RealSeconds s);
    Awaiter await_transform(EndOfFrame);
    Awaiter await_transform(Until u);
    Awaiter await_transform(const SequenceHandle& other);
  };

  Sequence(Sequence&& o) noexcept : coroutine_(o.coroutine_) { o.coroutine_ = nullptr; }
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  // A sequence never started is discarded unrun.
  ~Sequence();

 private:
  friend SequenceHandle StartSequence(Component& host, Sequence sequence);
  explicit Sequence(CoroutineHandle h) : coroutine_(h) {}
  CoroutineHandle Release() {
    auto h = coroutine_;
    coroutine_ = nullptr;
    return h;
  }
  CoroutineHandle coroutine_;
};

// A weak reference to a started sequence.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const SequenceHandle& o) const { return !entry_.owner_before(o.entry_) && !o.entry_.owner_before(entry_); }

 private:
  friend class detail::SequenceScheduler;
  friend struct Sequence::promise_type;
  friend void StopSequence(const SequenceHandle&);
  explicit SequenceHandle(std::weak_ptr<detail::SequenceEntry> e) : entry_(std::move(e)) {}
  std::weak_ptr<detail::SequenceEntry> entry_;
};

// Runs `sequence` up to its first wait and hands back its handle. A host that
// is destroyed or inactive does not start it (the sequence is discarded).
SequenceHandle StartSequence(Component& host, Sequence sequence);
// Safe from inside the sequence itself (it ends at its next wait) and from
// other sequences; a stopped or ended handle is ignored.
void StopSequence(const SequenceHandle& handle);
void StopAllSequences(const Component& host);

namespace detail {

class SequenceScheduler {
 public:
  static SequenceScheduler& Get();
  ~SequenceScheduler();

  SequenceHandle Start(Component& host, Sequence::CoroutineHandle coroutine);
  void Stop(SequenceEntry& e);
  void StopAll(const Component* host);
  // Frame steps 3 and 7.
  void ResumeFrameWaiters();
  void ResumeEndOfFrameWaiters();

  size_t RunningCount() const;
  // Ends every sequence (between tests, at shut-down).
  void Clear();

 private:
  void Resume(SequenceEntry& e);
  void Finish(SequenceEntry& e);
  void Compact();
  bool HostUsable(const SequenceEntry& e) const;

  std::vector<std::shared_ptr<SequenceEntry>> entries_;
  int iterating_ = 0;
};

}  // namespace detail
}  // namespace eng
