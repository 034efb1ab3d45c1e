/*
 * Keeps two stacks of looks, newest at the back, around the current one; Undo and Redo are the
 * same Step with the stacks swapped.
 */
#include "game/dress/dress_history.h"

#include <utility>

namespace orl {

void DressHistory::Clear() {
  undo_.clear();
  redo_.clear();
  current_.reset();
}

void DressHistory::Record(const DressLook& look) {
  // Putting on a look returned by Undo may lead to recording it again; it equals current_, so no
  // step is added and redo_ survives.
  if (current_ && *current_ == look) return;
  if (current_) {
    undo_.push_back(std::move(*current_));
    if (undo_.size() > kSteps) undo_.pop_front();
    redo_.clear();
  }
  current_ = look;
}

std::optional<DressLook> DressHistory::Undo() { return Step(undo_, redo_); }

std::optional<DressLook> DressHistory::Redo() { return Step(redo_, undo_); }

std::optional<DressLook> DressHistory::Step(std::deque<DressLook>& from, std::deque<DressLook>& to) {
  if (from.empty() || !current_) return std::nullopt;
  // With A, B in undo_ and C current, Undo leaves A there, makes B current and puts C on redo_.
  to.push_back(std::move(*current_));
  current_ = std::move(from.back());
  from.pop_back();
  return current_;
}

}  // namespace orl
