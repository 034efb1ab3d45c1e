/*
 * Moves the player's token over the board. Create loads it out of sight and starts the delayed
 * placement; Walk starts MoveTo, which hops cell by cell, saves the new position and triggers the
 * landing cell. Board positions count from 1 while DiceGridList counts from 0, so position p is
 * entry p - 1, and the list must be filled before the token is placed or walks.
 */
#include "game/dice/dice_role.h"

#include "engine/assets/layout.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "game/core/required.h"
#include "game/dice/dice_data.h"
#include "game/dice/dice_grid.h"

namespace orl {

namespace {

constexpr float kOutOfSightY = 10000.0f;
constexpr float kPlaceDelay = 1.0f;
constexpr float kHopRise = 0.5f;  // world units: 54 reference pixels
constexpr float kLastHopExtra = 0.3f;

// The rise is measured from the token's height at the call, and moving across and rising run
// together before the drop starts.
eng::TweenSequence Hop(eng::Node& rect, eng::Vec3 target, float across, float down) {
  const float startY = rect.rect().position().y;
  auto hop = eng::TweenSequence::Create();
  hop.Append(eng::DOMoveX(rect, target.x, across));
  hop.Join(eng::DOMoveY(rect, startY + kHopRise, across));
  hop.Append(eng::DOMoveY(rect, target.y, down));
  return hop;
}

// Clears isMove however the walk ends: landed, stopped with the board, or failed.
struct MoveFlag {
  eng::Handle<DiceRole> role;
  ~MoveFlag() {
    if (DiceRole* r = role.Get()) r->isMove = false;
  }
};

}  // namespace

eng::TweenSequence DOJump(eng::Node& rect, eng::Vec3 target) { return Hop(rect, target, 0.1f, 0.1f); }

eng::TweenSequence DOEndJump(eng::Node& rect, eng::Vec3 target) { return Hop(rect, target, 0.3f, 0.05f); }

DiceRole& DiceRole::Create(eng::Node& parent) {
  eng::Node* root = eng::Layouts::Instantiate(*RequirePrefab(DiceConst::DiceRole), parent);
  auto* role = root->AddComponent<DiceRole>();
  root->rect().SetAnchoredPosition({0, kOutOfSightY});
  eng::StartSequence(*role, role->PlaceOnCurrentCell());
  DiceData::Instance().RoleIns = role;
  return *role;
}

eng::Sequence DiceRole::PlaceOnCurrentCell() {
  co_await eng::Seconds{kPlaceDelay};
  auto& data = DiceData::Instance();
  const int32_t pos = data.GameDatas().CurrentPos();
  // The cell's place as laid out: its anchor may still be a frame short of it.
  const DiceGridBase& cell = *data.DiceGridList.at(static_cast<size_t>(pos - 1));
  node().rect().SetAnchoredPosition({cell.myPos.x, cell.myPos.y});
}

eng::SequenceHandle DiceRole::Walk(int steps) {
  return eng::StartSequence(*this, MoveTo(DiceData::Instance().GameDatas().CurrentPos() + steps, true));
}

eng::Sequence DiceRole::MoveTo(int movePos, bool isTrigger) {
  MoveFlag moving{this};
  isMove = true;
  auto& data = DiceData::Instance();
  DiceGameData& game = data.GameDatas();
  const int cells = static_cast<int>(data.DiceGridList.size());
  int remaining = movePos - game.CurrentPos();
  // With 20 cells, a walk from 18 to 22 has remaining 4 and overflow 2: entries 18 and 19
  // (positions 19 and 20) come first, then entries 0 and 1, and wrapIndex ends at 2, the saved
  // position. A target of exactly 20 gives overflow 0 and does not wrap.
  const int overflow = movePos - cells;
  const bool wrapped = overflow > 0;
  int wrapIndex = 0;

  while (remaining > 0) {
    if (remaining > overflow) {
      // Up to the last cell: the next position.
      DiceGridBase& target = *data.DiceGridList.at(static_cast<size_t>(movePos - remaining));
      const eng::Vec3 to = target.transform->rect().position();
      if (remaining >= 2) {
        DOJump(node(), to);
        target.PassBy();
        co_await eng::Seconds{stepInterval};
      } else {
        // Reached only without a wrap: in a wrapped walk remaining is above overflow here, hence
        // at least 2.
        DOEndJump(node(), to);  // the landing cell does not bounce
        co_await eng::Seconds{stepInterval + kLastHopExtra};
      }
    } else {
      // Past the last cell: on from the first, short hops to the end.
      DiceGridBase& target = *data.DiceGridList.at(static_cast<size_t>(wrapIndex++));
      DOJump(node(), target.transform->rect().position());
      target.PassBy();
      co_await eng::Seconds{stepInterval};
    }
    --remaining;
  }

  // Saved before the trigger, so the landing cell's payout already finds the new position.
  game.SetCurrentPos(wrapped ? wrapIndex : movePos);
  if (isTrigger) data.DiceGridList.at(static_cast<size_t>(game.CurrentPos() - 1))->OnTrigger();
}

}  // namespace orl
