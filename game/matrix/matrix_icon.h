#pragma once
// The cross-promotion button: shows the icon of one of the studio's other
// games, changes it every two minutes, can wiggle to draw the eye, and opens
// the promotion panel. It hides itself when its game promotes nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/matrix/matrix_data.h"

namespace eng {
class Button;
class Image;
class Node;
class Picture;
}  // namespace eng

namespace Dress_Matrix {

class MatrixIcon : public eng::Component {
 public:
  static constexpr float kCycleSeconds = 120.0f;
  static constexpr float kShakeAngle = 10.0f;
  static constexpr float kShakeDelay = 5.0f;

  eng::Handle<eng::Button> matrixBtn;
  eng::Handle<eng::Image> matrixImg;
  std::vector<std::shared_ptr<eng::Picture>> spriteIcon;
  bool IsShake = false;
  bool IsShowBanner = false;
  GameName gameName = GameName::Orlaine;
  int index = 0;

  void Start() override;
  // Opens the promotion panel under "Canvas".
  void OnClick();
  // Shows the next icon of the cycle.
  void OnUpdate();

 private:
  void ScheduleUpdate();
};

// The icons (named by game key) a button of `game` cycles through, in order,
// and the position of the one it starts with; empty for a value that is no
// game. The button keeps only the games its panel lists.
struct IconCycle {
  std::vector<std::string> names;
  size_t start = 0;
};
IconCycle IconCycleFor(GameName game);
// The game that ends the cycle of PetalPaws' button, promoted by that game only.
inline constexpr const char* kPetalPawsExtraIcon = "BubbleBay";

// Wiggles `node` for as long as it exists: after `delay` seconds a quick
// shake of +-`angle` degrees, back to rest, again.
void Shake(eng::Node& node, float angle, float delay);

}  // namespace Dress_Matrix
