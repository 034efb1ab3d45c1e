/*
 * Places tweens and callbacks on a shared time line and drives them from the sequence's own clock.
 * Insert fixes each item's start and end and stretches the duration to fit; ApplyAt then turns
 * loop and position into moves of a cursor, and MoveTo applies what lies between the old and new
 * cursor. Items can be added only until the sequence first starts.
 */
#include "engine/tween/tween_sequence.h"

#include <stdexcept>
#include <string>

#include "engine/scene/log.h"

#include <algorithm>

#include "engine/scene/log.h"

namespace eng {

namespace {
// A callback's error is logged and the sequence goes on.
void RunGuarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogError(std::string("a tween sequence callback stopped on an error: ") + e.what());
  }
}
}  // namespace


// Rewinding does not clear started(), so a sequence that has run once stays closed to edits.
bool SequenceTween::CanEdit() const {
  if (started()) {
    LogWarning("a tween sequence cannot change once it has started");
    return false;
  }
  return true;
}

void SequenceTween::Insert(double at, std::shared_ptr<Tween> tween) {
  if (!tween || !CanEdit()) return;
  if (tween->nested_ || tween->started_ || !tween->active_ || tween.get() == this) {
    LogWarning("a tween can join a sequence only once and before it runs");
    return;
  }
  // The delay becomes part of the start: a tween with delay 0.2, duration 0.5 and 2 loops inserted
  // at 1 runs from 1.2 to 2.2. A later Join also begins at 1.2.
  at += tween->delay;
  lastInsert_ = at;
  // Must come before fullDuration(), which would be infinite and make the sequence endless too.
  if (tween->loops < 0) tween->loops = 1;
  tween->nested_ = true;
  tween->autoKill = false;
  tween->delay = 0;
  tween->delayElapsed_ = 0;
  Item item;
  item.start = at;
  item.end = at + tween->fullDuration();
  duration_ = std::max(duration_, static_cast<float>(item.end));
  item.tween = std::move(tween);
  items_.push_back(std::move(item));
}

void SequenceTween::AppendInterval(float seconds) {
  if (!CanEdit() || seconds <= 0) return;
  duration_ += seconds;
}

void SequenceTween::InsertCallback(double at, std::function<void()> fn) {
  if (!fn || !CanEdit()) return;
  Item item;
  item.callback = std::move(fn);
  // lastInsert_ is left alone, so a Join after a callback still lines up with the last tween.
  item.start = item.end = at;
  duration_ = std::max(duration_, static_cast<float>(at));
  items_.push_back(std::move(item));
}

bool SequenceTween::TargetsAlive() const {
  if (!Tween::TargetsAlive()) return false;
  return std::all_of(items_.begin(), items_.end(),
                     [](const Item& i) { return !i.tween || i.tween->TargetsAlive(); });
}

void SequenceTween::ApplyAt(int loop, double position, bool callbacks) {
  const double d = duration_;
  const bool yoyo = loopType == LoopType::Yoyo;
  if (loop < cursorLoop_) {
    // Going back in loops (a rewind): everything to its start first.
    MoveTo(0, false);
    cursor_ = -1;
    cursorLoop_ = 0;
  }
  // Finish each loop crossed in its own direction; Restart loops rewind after it.
  while (cursorLoop_ < loop) {
    const bool backwards = yoyo && (cursorLoop_ % 2) != 0;
    MoveTo(backwards ? 0 : d, callbacks);
    // With duration 1, going from 0.9 to loop 1 at 0.1 moves to 1, silently back to 0, then to
    // 0.1. Yoyo skips the rewind, as its next loop starts where this one ended.
    if (!yoyo) {
      MoveTo(0, false);
      cursor_ = -1;
    }
    ++cursorLoop_;
  }
  const bool backwards = yoyo && (loop % 2) != 0;
  MoveTo(backwards ? d - position : position, callbacks);
}

void SequenceTween::MoveTo(double to, bool callbacks) {
  const double from = cursor_;
  // Index loop: callbacks may not change the items (editing is refused once
  // started), but they may kill this sequence, which only marks it.
  if (to >= from) {
    for (size_t i = 0; i < items_.size(); ++i) {
      Item& it = items_[i];
      if (it.callback) {
        // The old cursor is excluded and the new one included, here and on the way back, so a
        // callback right at a Yoyo turn runs once per turn.
        if (callbacks && it.start > from && it.start <= to) RunGuarded(it.callback);
        continue;
      }
      if (it.start > to || (it.end <= from && from >= 0 && it.done)) continue;
      const bool end = it.tween->GotoElapsed(std::min(to - it.start, it.end - it.start), callbacks);
      if (end && !it.done) {
        it.done = true;
        // Run from here because a nested tween never gets to Finish.
        if (callbacks && it.tween->onComplete) RunGuarded(it.tween->onComplete);
      }
    }
  } else {
    // Backwards through the items, so that when two tweens drive the same value, the start value
    // of the one added first is written last.
    for (size_t n = items_.size(); n-- > 0;) {
      Item& it = items_[n];
      if (it.callback) {
        if (callbacks && it.start >= to && it.start < from) RunGuarded(it.callback);
        continue;
      }
      if (!it.tween->started_ || it.start >= from || it.end < to) continue;
      it.tween->GotoElapsed(std::max(0.0, to - it.start), callbacks);
      // Cleared so that the next forward pass can report this tween's completion again.
      if (to < it.end) it.done = false;
    }
  }
  cursor_ = to;
}

}  // namespace eng
