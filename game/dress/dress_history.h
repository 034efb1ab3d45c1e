#pragma once
// The undo history of the doll being dressed: the looks she had, the one she
// has now and the ones undone since. Each dressing change that has settled is
// one step; a new change drops what was undone. The oldest steps give way
// beyond kSteps.
#include <cstddef>
#include <deque>
#include <optional>

#include "game/dress/dress_look.h"

namespace orl {

class DressHistory {
 public:
  static constexpr size_t kSteps = 200;

  // Forgets everything: the next look recorded is where the history starts.
  void Clear();
  // The doll now wears `look`: a step when it differs from the last one
  // (the first look after Clear only starts the history).
  void Record(const DressLook& look);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // The look to put on for one step back or forward, or none at either end.
  std::optional<DressLook> Undo();
  std::optional<DressLook> Redo();

  const std::optional<DressLook>& current() const { return current_; }

 private:
  // Puts the current look on `to` and takes the newest of `from` as current.
  std::optional<DressLook> Step(std::deque<DressLook>& from, std::deque<DressLook>& to);

  std::deque<DressLook> undo_;
  std::deque<DressLook> redo_;
  std::optional<DressLook> current_;
};

}  // namespace orl
