#include "game/dress/dress_history.h"

#include <utility>

namespace orl {

void DressHistory::Clear() {
  undo_.clear();
  redo_.clear();
  current_.reset();
}

void DressHistory::Record(const DressLook& look) {
  if (current_ && *current_ == look) return;
  if (current_) {
    undo_.push_back(std::move(*current_));
    if (undo_.size() > kSteps) undo_.pop_front();
    redo_.clear();
  }
  current_ = look;
}

std::optional<DressLook> DressHistory::Undo() {
  if (undo_.empty() || !current_) return std::nullopt;
  redo_.push_back(std::move(*current_));
  current_ = std::move(undo_.back());
  undo_.pop_back();
  return current_;
}

std::optional<DressLook> DressHistory::Redo() {
  if (redo_.empty() || !current_) return std::nullopt;
  undo_.push_back(std::move(*current_));
  current_ = std::move(redo_.back());
  redo_.pop_back();
  return current_;
}

}  // namespace orl
