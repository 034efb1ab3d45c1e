#pragma once
// The component on the scene's root object: brings every subsystem up in a
// fixed order, one frame per step, handles the back key (a hint toast first,
// the exit confirmation on a second press) and focus changes (rating reward
// after a store visit, banner re-show), and hosts the timed sequences of
// objects that are not scene components.
#include "engine/scene/component.h"
#include "engine/time/sequence.h"

namespace orl {

class GameLanuch : public eng::Component {
 public:
  static inline GameLanuch* _instance = nullptr;

  bool IsPad = false;
  bool canExit = false;
  bool showExitToast = true;
  bool isToStore = false;
  float focusLostTime = 0;
  float awayDuration = 0;

  // The root component, for hosting timed sequences (a content error when the
  // scene has none).
  static eng::Component& SequenceHost();

  // Offered for a control to call: clears the registries and reloads the scene.
  void LoadSene(const std::string& sceneName);
  void WaitShowBanner();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

  // Tablet test on a screen of `width` x `height` pixels at `dpi`.
  static bool IsTabletScreen(int width, int height, float dpi);

 private:
  eng::Sequence StartUp();
};

}  // namespace orl
