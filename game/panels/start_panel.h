#pragma once
// The title screen: title art in the device's language group, the consent
// block with its check mark and two links, the start button (which asks the
// age question first on the first start) and the story button; both buttons
// need the consent mark.
#include <functional>

#include "game/core/panel_base.h"

namespace orl {

class StartPanel : public PanelBase {
  ORL_PANEL(StartPanel)
 public:
  eng::Handle<eng::Node> consentMark;

  void OnInit() override;
  void Inited() override;
  // The start button: with consent, the age question on the first start, then EnterGame.
  void OnStart();
  // Opens the dress screen for a new doll and asks the host to start the ad SDK.
  static void EnterGame();
  void OnStory();

  // Runs `enter` when the consent mark is set; otherwise the consent toast.
  void WithConsent(const std::function<void()>& enter) const;

  // Start without consent: "tick the box to agree" in the player's language.
  static constexpr int kConsentToast = 12700;
};

}  // namespace orl
