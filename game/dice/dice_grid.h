#pragma once
// The cells of the dice board: a map row bound to an anchor of the board
// layout, with a layout of its own per kind. Every cell flies in when the
// board is built, bounces when the token hops onto it, and pulses and pays
// when the token lands on it, within a daily cap per cell kind.
//
// Cells are not components: the board owns them (DiceData::DiceGridList) and
// hands them a host, the board screen, whose end stops their timed steps.
// Their tweens die with the nodes they move.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "game/data/records.h"

namespace eng {
class Component;
class Node;
}  // namespace eng

namespace orl {

class DiceGridBase {
 public:
  DiceGridBase(const DiceGridBase&) = delete;
  DiceGridBase& operator=(const DiceGridBase&) = delete;
  virtual ~DiceGridBase() = default;

  // The token landed here: the pulse, then what the kind pays.
  virtual void OnTrigger();
  // Flies the anchor from its off-screen start to its place in 1 second.
  virtual void MovePos();
  // The token hopped onto this cell during a walk: a bounce of the anchor and of the cell.
  virtual void PassBy();

  // The daily cap: true (and toast 10087) when the kind has paid its number
  // today; otherwise the landing is counted (capped kinds only) and false.
  bool isMax();
  // The bounce of the cell's own layout.
  void M_TrBy();

  DiceMapJsonObject m_table;       // the cell's map row
  eng::Handle<eng::Node> transform;  // the anchor, a child of the board's "BG/Grid"
  eng::Vec3 myPos{};                 // the anchor's place as laid out
  eng::Handle<eng::Node> m_tr;       // the cell's own layout, first under the anchor

 protected:
  // Row `k` of the map on `anchor`: the anchor goes off screen by the signs of
  // its place (a place with x or y at 0 stays), the kind's layout goes under it.
  DiceGridBase(eng::Node& anchor, int k, eng::Component& host);

  // The node at `path` below the cell's layout (a content error when missing).
  eng::Node& Part(const std::string& path) const;

  eng::Handle<eng::Component> host_;  // the board screen

 private:
  void Bounce(eng::Node& node);
};

// Lands: nothing beyond the pulse (and the day's count).
class DiceGridStart final : public DiceGridBase {
 public:
  DiceGridStart(eng::Node& anchor, int k, eng::Component& host) : DiceGridBase(anchor, k, host) {}
  void OnTrigger() override;
};

// Pays its Value in coins and shows them in BookRewardPanel, where a video
// pays the Value once more. A few coins on a glinting cell ("Gold"), a heap
// on the other ("GoldMore").
class DiceGridGold : public DiceGridBase {
 public:
  DiceGridGold(eng::Node& anchor, int k, eng::Component& host);
  void OnTrigger() override;

 protected:
  DiceGridGold(eng::Node& anchor, int k, eng::Component& host, const char* picture);

 private:
  void PlayGlint();
  const char* picture_;
};

class DiceGridGoldMore final : public DiceGridGold {
 public:
  DiceGridGoldMore(eng::Node& anchor, int k, eng::Component& host);
};

// The four clothing cells (dress, necklace, coat, shoes) pay the same
// consolation: 50 coins with TurnRewardPanel.
class DiceGridClothing final : public DiceGridBase {
 public:
  static constexpr int32_t kCoins = 50;
  DiceGridClothing(eng::Node& anchor, int k, eng::Component& host) : DiceGridBase(anchor, k, host) {}
  void OnTrigger() override;
};
using DiceGridDress = DiceGridClothing;
using DiceGridNeck = DiceGridClothing;
using DiceGridCoat = DiceGridClothing;
using DiceGridShoes = DiceGridClothing;

// Draws a suit the player has not unlocked from "ShakingSuitReward" and
// offers it in BookRewardSuitPanel: its video is one step of the suit book's
// own unlocking. 300 coins when every such suit is unlocked.
class DiceGridSuit final : public DiceGridBase {
 public:
  static constexpr int32_t kAllOwnedCoins = 300;
  DiceGridSuit(eng::Node& anchor, int k, eng::Component& host);
  void OnTrigger() override;

  std::vector<int32_t> suitCandidates;
  int chosenSuit = -1;

 private:
  void PlayFloat();
  void TwinkleStars();
};

// Opens the extra-step window.
class DiceGridAppoint final : public DiceGridBase {
 public:
  DiceGridAppoint(eng::Node& anchor, int k, eng::Component& host) : DiceGridBase(anchor, k, host) {}
  void OnTrigger() override;
};

// Makes the cell of map row `k` on `anchor` and appends it to
// DiceData::DiceGridList; a ContentError for a row the map lacks.
DiceGridBase& CreateDiceGrid(eng::Node& anchor, int k, eng::Component& host);

}  // namespace orl
