#pragma once
// What the rest of the game reaches on the scene's root object: the back-key
// flags, the store visit of the rating prompt, and the host for timed
// sequences that must outlive the screen that starts them. The root
// component itself (GameLanuch, in game/boot) drives these.
#include "engine/scene/component.h"

namespace orl {

class GameRoot : public eng::Component {
 public:
  static inline GameRoot* _instance = nullptr;

  bool IsPad = false;
  bool canExit = false;
  bool showExitToast = true;
  bool isToStore = false;
  float focusLostTime = 0;
  float awayDuration = 0;

  // The root component, for hosting timed sequences (a content error when the
  // scene has none).
  static eng::Component& SequenceHost();

  void OnDestroy() override;
};

}  // namespace orl
