/*
 * Runs coroutines as sequences tied to a component. Each co_await writes what the coroutine waits
 * for into its entry, and two passes per frame walk the entries and resume those that are due. The
 * scheduler owns a coroutine once it is started, while handles refer to its entry only weakly.
 * Finish destroys the coroutine and marks the entry, which stays in the list until Compact drops
 * it. Compact holds back while a loop walks the list, because the code run from such a loop can
 * itself start and stop sequences.
 */
#include "engine/time/sequence.h"

#include <algorithm>
#include <string>

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/time/frame_loop.h"
#include "engine/time/time.h"

namespace eng {

// --- awaitables: each records what its sequence waits for

Sequence::Awaiter Sequence::promise_type::await_transform(NextFrame) {
  entry->wait = detail::WaitKind::NextFrame;
  entry->frame = Time::frameCount() + 1;
  return {entry, false};
}

Sequence::Awaiter Sequence::promise_type::await_transform(Seconds s) {
  entry->wait = detail::WaitKind::Seconds;
  entry->frame = Time::frameCount();
  // At scale 1 on the 1/60 s clock, a 0.5 s wait begun in frame 10 (time 0.1667) is due at 0.6667
  // and resumes in frame 40. The frame stored above makes even a wait of 0 last until a later
  // frame.
  entry->until = Time::timeAsDouble() + s.seconds;
  return {entry, false};
}

Sequence::Awaiter Sequence::promise_type::await_transform(RealSeconds s) {
  entry->wait = detail::WaitKind::RealSeconds;
  entry->frame = Time::frameCount();
  // Measured on unscaled time, so this wait still runs out while the time scale is 0.
  entry->until = Time::unscaledTimeAsDouble() + s.seconds;
  return {entry, false};
}

Sequence::Awaiter Sequence::promise_type::await_transform(EndOfFrame) {
  entry->wait = detail::WaitKind::EndOfFrame;
  // Within a frame before its end: this frame; otherwise the next one.
  const FrameStage st = FrameLoop::stage();
  // Awaited during Update of frame 7 this gives frame 7. Awaited from the end-of-frame stage
  // itself it gives frame 8, so a loop around EndOfFrame runs once per frame.
  const bool thisFrame = st != FrameStage::Idle && st != FrameStage::EndOfFrame && st != FrameStage::Release;
  entry->frame = Time::frameCount() + (thisFrame ? 0 : 1);
  return {entry, false};
}

Sequence::Awaiter Sequence::promise_type::await_transform(Until u) {
  // An empty predicate counts as met. A throw from this first check happens inside the coroutine,
  // so it ends up in the promise's error and Resume logs it.
  if (!u.predicate || u.predicate()) return {entry, true};
  entry->wait = detail::WaitKind::Until;
  entry->frame = Time::frameCount();
  entry->predicate = std::move(u.predicate);
  return {entry, false};
}

Sequence::Awaiter Sequence::promise_type::await_transform(const SequenceHandle& other) {
  if (!other.IsRunning()) return {entry, true};
  entry->wait = detail::WaitKind::Sequence;
  entry->frame = Time::frameCount();
  // Held weakly: waiting does not keep the other entry alive, and an entry that is gone counts as
  // ended.
  entry->other = other.entry_;
  return {entry, false};
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (coroutine_) coroutine_.destroy();
    coroutine_ = o.coroutine_;
    o.coroutine_ = nullptr;
  }
  return *this;
}

Sequence::~Sequence() {
  if (coroutine_) coroutine_.destroy();
}

bool SequenceHandle::IsRunning() const {
  auto e = entry_.lock();
  return e && !e->finished;
}

SequenceHandle StartSequence(Component& host, Sequence sequence) {
  // Takes the coroutine out of the Sequence, whose destructor would otherwise destroy it on
  // return. A moved-from Sequence holds none and yields an empty handle.
  auto h = sequence.Release();
  if (!h) return {};
  return detail::SequenceScheduler::Get().Start(host, h);
}

void StopSequence(const SequenceHandle& handle) {
  if (auto e = handle.entry_.lock()) detail::SequenceScheduler::Get().Stop(*e);
}

void StopAllSequences(const Component& host) { detail::SequenceScheduler::Get().StopAll(&host); }

namespace detail {

SequenceScheduler& SequenceScheduler::Get() {
  static SequenceScheduler scheduler;
  return scheduler;
}

SequenceScheduler::~SequenceScheduler() { Clear(); }

void SequenceScheduler::Clear() {
  ++iterating_;
  // The size is read afresh on each turn, so sequences started by destructors during the loop are
  // ended too.
  for (size_t i = 0; i < entries_.size(); ++i) {
    SequenceEntry& e = *entries_[i];
    if (e.running) e.stopRequested = true;
    else Finish(e);
  }
  --iterating_;
  Compact();
}

bool SequenceScheduler::HostUsable(const SequenceEntry& e) const {
  Component* host = e.host.Get();
  return host && host->node().activeInHierarchy();
}

SequenceHandle SequenceScheduler::Start(Component& host, Sequence::CoroutineHandle coroutine) {
  if (!host.isAlive() || !host.node().activeInHierarchy()) {
    LogWarning("a sequence could not start: its host " + host.node().Path() + " is inactive or destroyed");
    coroutine.destroy();
    return {};
  }
  auto entry = std::make_shared<SequenceEntry>();
  entry->coroutine = coroutine;
  // The entry keeps an untyped coroutine handle, which cannot reach the promise. This pointer is
  // its way to the error and is valid only until the coroutine is destroyed, so Finish clears it.
  entry->error = &coroutine.promise().error;
  entry->host = &host;
  // Must be set before the first resume, since every await_transform writes through it.
  coroutine.promise().entry = entry.get();
  entries_.push_back(entry);
  SequenceHandle handle{entry};
  Resume(*entry);
  return handle;
}

void SequenceScheduler::Finish(SequenceEntry& e) {
  if (e.finished) return;
  e.finished = true;
  e.wait = WaitKind::None;
  auto coroutine = e.coroutine;
  e.coroutine = nullptr;
  e.error = nullptr;
  // Destroying the frame runs the destructors of its locals, which may stop
  // or start other sequences: the entry is already marked finished.
  if (coroutine) coroutine.destroy();
  e.predicate = nullptr;
  e.other.reset();
}

void SequenceScheduler::Stop(SequenceEntry& e) {
  if (e.finished) return;
  // Only a suspended coroutine may be destroyed. For a running one the flag is enough: Resume
  // finishes it as soon as control comes back.
  if (e.running) e.stopRequested = true;
  else Finish(e);
}

void SequenceScheduler::StopAll(const Component* host) {
  ++iterating_;
  for (size_t i = 0; i < entries_.size(); ++i) {
    SequenceEntry& e = *entries_[i];
    if (!e.finished && e.host.Get() == host) Stop(e);
  }
  --iterating_;
  Compact();
}

void SequenceScheduler::Resume(SequenceEntry& e) {
  if (e.finished) return;
  if (!HostUsable(e) || e.stopRequested) {
    Finish(e);
    return;
  }
  e.wait = WaitKind::None;
  e.running = true;
  e.coroutine.resume();
  e.running = false;
  // The promise caught the exception, so resume() returned normally. It is rethrown here only to
  // get its message.
  if (e.error && *e.error) {
    std::string what = "unknown error";
    try {
      std::rethrow_exception(*e.error);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
    // The sequence may have destroyed its own host before failing; the message then goes without a
    // path.
    Component* host = e.host.Get();
    LogError("a sequence stopped on an error" + (host ? " (host " + host->node().Path() + ")" : std::string()) +
             ": " + what);
    Finish(e);
    return;
  }
  // The final suspend keeps an ended coroutine's frame alive, so done() can be asked here and
  // Finish has to free it. A host that merely became inactive is noticed at the next pass.
  if (e.coroutine.done() || e.stopRequested || !e.host.Get()) Finish(e);
}

void SequenceScheduler::ResumeFrameWaiters() {
  ++iterating_;
  const int64_t frame = Time::frameCount();
  // Sequences started meanwhile wait for a later frame: only the entries
  // present now are visited.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    SequenceEntry* e = entries_[i].get();
    if (e->finished || e->running) continue;
    // Comes before the wait is looked at: an inactive host ends its sequence in this pass even
    // when the wait has long to run.
    if (!HostUsable(*e)) {
      Finish(*e);
      continue;
    }
    bool due = false;
    switch (e->wait) {
      case WaitKind::NextFrame: due = frame >= e->frame; break;
      case WaitKind::Seconds: due = frame > e->frame && Time::timeAsDouble() >= e->until - kTimeEpsilon; break;
      case WaitKind::RealSeconds:
        due = frame > e->frame && Time::unscaledTimeAsDouble() >= e->until - kTimeEpsilon;
        break;
      case WaitKind::Until:
        if (frame > e->frame) {
          try {
            due = e->predicate();
          } catch (const std::exception& ex) {
            LogError(std::string("a sequence's wait condition failed: ") + ex.what());
            Finish(*e);
            continue;
          }
        }
        break;
      case WaitKind::Sequence: {
        auto other = e->other.lock();
        // If the awaited sequence ended earlier in this same pass, the waiter resumes in this
        // frame; if it stands later in the list, one frame later.
        due = !other || other->finished;
        break;
      }
      case WaitKind::EndOfFrame:
      case WaitKind::None: break;
    }
    if (due) {
      e->predicate = nullptr;
      e->other.reset();
      Resume(*e);
    }
  }
  --iterating_;
  Compact();
}

void SequenceScheduler::ResumeEndOfFrameWaiters() {
  ++iterating_;
  const int64_t frame = Time::frameCount();
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    SequenceEntry* e = entries_[i].get();
    if (e->finished || e->running || e->wait != WaitKind::EndOfFrame) continue;
    if (frame >= e->frame) Resume(*e);
  }
  --iterating_;
  Compact();
}

void SequenceScheduler::Compact() {
  // Erasing shifts the entries, which would make an outer loop skip some or run past the end. The
  // outermost loop cleans up when it is done.
  if (iterating_ > 0) return;
  std::erase_if(entries_, [](const std::shared_ptr<SequenceEntry>& e) { return e->finished; });
}

size_t SequenceScheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [](const auto& e) { return !e->finished; }));
}

}  // namespace detail
}  // namespace eng
