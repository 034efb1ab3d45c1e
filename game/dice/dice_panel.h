#pragma once
// The dice board: a ring of cells around a themed background, the GO button
// with the die, and the board's coin balance. Built afresh on every visit
// from the map and the saved position: the cells fly in, the token appears
// on its cell, and each GO plays one turn (a weighted roll whose odds the
// token's cell sets, the spin, the face, the walk, the landing cell's
// payout). The return button goes back to the screen the board was entered
// from.
#include <array>
#include <memory>
#include <string>

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/time/sequence.h"
#include "game/core/panel_base.h"

namespace eng {
class Image;
class Node;
class Picture;
class Text;
}  // namespace eng

namespace orl {

class DicePanel : public PanelBase {
  ORL_PANEL(DicePanel)
 public:
  // Seconds after creation when the cells move under the content node.
  static constexpr float kAttachDelay = 1.1f;
  // The spin: this many frames of kSpinStep seconds.
  static constexpr int kSpinFrames = 12;
  static constexpr float kSpinStep = 0.1f;
  // The face stays this long before the walk.
  static constexpr float kFacePause = 1.0f;

  // The board being shown (registered in the panel framework), or null.
  static DicePanel* Instance();

  eng::Handle<eng::Image> diceImage;  // the die on GO
  eng::Handle<eng::Text> goldText;    // the balance
  eng::Handle<eng::Node> gridContent;  // the cells after the fly-in, and the token

  void OnInit() override;
  void Inited() override;
  void Update() override;
  void Destroy(PanelBase* panel, const std::string& name) override;
  void OnDestroy() override;

  // The balance shows `value`.
  void UpdateGold(int value);
  // GO: one turn, unless one is under way.
  void OnClickGo();
  // Back to the room screen, or to a new doll when entered from the dress screen.
  void OnClickReturn();

  // One turn: roll, spin, face, walk. Ignored while the token moves.
  eng::Sequence PlayTurn();
  eng::Sequence SpinDice();

 private:
  void BuildBoard();
  eng::Sequence AttachCells();
  // The background covers the board in canvas units, whatever the window's shape.
  void FitBackground();

  eng::Handle<eng::Node> background_;
  eng::Vec2 fittedTo_{};
  bool listening_ = false;  // UpdateGold hears DiceGoldChange
  std::array<std::shared_ptr<eng::Picture>, 6> spinFrames_;
};

}  // namespace orl
