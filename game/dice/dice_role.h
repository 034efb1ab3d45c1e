#pragma once
// The player's token on the dice board: placed on the saved cell when the
// board is built, it walks forward cell by cell with small hops, bouncing the
// cells it passes, going on from the last cell to the first, and triggers the
// cell it lands on.
//
// A component on the token's layout, which lives under the board: every walk
// runs on the token, so leaving the board stops it where it is, with the
// position of before the walk kept and no cell paid.
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/time/sequence.h"
#include "engine/tween/tween_sequence_handle.h"

namespace eng {
class Node;
}

namespace orl {

class DiceRole : public eng::Component {
 public:
  // Loads "Prefabs/Dice/DiceRole" under `parent` (the board's "BG/GridContent")
  // out of sight and makes it DiceData::RoleIns; one second later it stands on
  // the saved cell.
  static DiceRole& Create(eng::Node& parent);

  // A turn or walk is under way: the board ignores GO, the extra-step window its confirm.
  bool isMove = false;
  // The pause per intermediate hop.
  float stepInterval = 0.5f;

  eng::Node& rectTransform() { return node(); }

  // Walks to board position `movePos` (beyond the last cell it goes on from
  // the first), one cell a hop: hops 0.5 s apart, the last one slower; then
  // saves the position and, with `isTrigger`, triggers the landing cell.
  // isMove is set from the start until the landing cell has been triggered.
  eng::Sequence MoveTo(int movePos, bool isTrigger);
  // MoveTo(CurrentPos + steps, true), run on this token.
  eng::SequenceHandle Walk(int steps);

 private:
  eng::Sequence PlaceOnCurrentCell();
};

// One hop of 0.2 s to `target` (world units): over, rising 0.5, then down onto it.
eng::TweenSequence DOJump(eng::Node& rect, eng::Vec3 target);
// The last hop of a walk, 0.35 s: a slower rise over, a quick drop.
eng::TweenSequence DOEndJump(eng::Node& rect, eng::Vec3 target);

}  // namespace orl
