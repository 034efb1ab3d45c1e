#pragma once
// The component on the scene's root object: brings every subsystem up in a
// fixed order, one frame per step, handles the back key (a hint toast first,
// the exit confirmation on a second press) and focus changes (rating reward
// after a store visit, banner re-show), and hosts the timed sequences of
// objects that are not scene components.
#include <string>

#include "engine/time/sequence.h"
#include "game/core/game_root.h"

namespace orl {

// Its fields (IsPad, the back-key flags, the store visit) live in GameRoot,
// where the screens below the composition root can reach them.
class GameLanuch : public GameRoot {
 public:
  // Offered for a control to call: clears the registries and reloads the scene.
  void LoadSene(const std::string& sceneName);
  void WaitShowBanner();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  // Tablet test on a screen of `width` x `height` pixels at `dpi`.
  static bool IsTabletScreen(int width, int height, float dpi);

 private:
  eng::Sequence StartUp();
};

}  // namespace orl
