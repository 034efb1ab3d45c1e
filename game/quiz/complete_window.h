#pragma once
// The quiz's result window, built on an instantiated "Prefabs/CompleteWindow"
// under the quiz panel: a doll wearing the model's suit, one slot per piece of
// the suit with its thumbnail and whether the player got it right, the score,
// and the buttons: dress the doll of the dress screen in the suit, or go back
// to the finished quiz. Its buttons act only while the quiz panel lives.
#include <cstdint>
#include <string>

#include "engine/scene/object.h"

namespace eng {
class Node;
}

namespace orl {

class PanelBase;
class QuizRole;

class CompleteWindow {
 public:
  CompleteWindow(PanelBase& panel, eng::Node& node, const std::string& hairColour);

  // Adds item `id` to the window's doll.
  void CreateGirlItem(int32_t id);

  // The window's node while it is up, or null.
  eng::Node* node() const { return node_.Get(); }
  QuizRole* girl() const { return girl_.Get(); }

 private:
  eng::Handle<eng::Node> node_;
  eng::Handle<QuizRole> girl_;
};

// "<right> of <questions> pieces right" in the active language.
std::string QuizScoreText();

}  // namespace orl
