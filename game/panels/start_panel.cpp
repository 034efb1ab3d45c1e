/*
 * Sets up the title screen and lets its start and story buttons through only while the consent
 * mark is active. Both go through WithConsent, which runs the given action or shows a toast. Start
 * leads to EnterGame, directly or by way of the age panel's onConfirmed, and EnterGame opens the
 * dress screen before it asks the host to start the ad SDK.
 */
#include "game/panels/start_panel.h"

#include "game/data/language_group.h"
#include "game/core/panel_controller.h"
#include "game/core/toast_tip.h"
#include "game/data/common_data.h"
#include "game/data/shared_types.h"
#include "game/dress/dress_panel.h"
#include "game/panels/age_panel.h"
#include "game/platform/host_calls.h"
#include "game/services/ads.h"
#include "game/story/plot_guide_panel.h"

namespace orl {

void StartPanel::OnInit() { layoutPath = "Panel/StartPanel"; }

void StartPanel::Inited() {
  // The active state of this node is the consent itself: the check button toggles it and
  // WithConsent reads it, with no separate flag.
  consentMark = &Child("DBT/Check/Image");
  Child("DBT").SetActive(true);
  const bool chinese = DeviceLanguageIsChinese();
  Child("BG/cn").SetActive(chinese);
  Child("BG/en").SetActive(!chinese);
  OnClick("BG/Start", [this] { OnStart(); });
  OnClick("BG/StoryButton", [this] { OnStory(); });
  OnClick("DBT/Check", [mark = consentMark] {
    if (mark) mark->SetActive(!mark->activeSelf());
  });
  OnClick("DBT/User", [] {
    if (IAds* ads = AdsController::Instance().AdsInstance()) ads->JumpToUserAgreementView();
  });
  OnClick("DBT/P", [] {
    if (IAds* ads = AdsController::Instance().AdsInstance()) ads->JumpToPrivacyPolicyView();
  });
}

void StartPanel::WithConsent(const std::function<void()>& enter) const {
  if (consentMark && consentMark->activeSelf())
    enter();
  else
    PanelController::Instance().Open<ToastTip>({ToastType::LangID, kConsentToast});
}

void StartPanel::OnStart() {
  WithConsent([] {
    // The first start asks the player's age before anything else.
    if (CommonData::Instance().GameData().IsFirstOpenSelectAge()) {
      // EnterGame is static, so the callback holds no pointer to this panel. If the age panel does
      // not open, the tap ends without entering the game.
      if (AgePanel* age = PanelController::Instance().Open<AgePanel>({})) age->onConfirmed = EnterGame;
      return;
    }
    EnterGame();
  });
}

void StartPanel::EnterGame() {
  PanelController::Instance().Open<DressPanel>({DressOpenType::Create});
  HostCalls().InitAdSdk();
}

// The story opens over the title screen, in this scene, so nothing of the
// game's state is lost; its end comes back here.
void StartPanel::OnStory() { WithConsent(OpenStory); }

}  // namespace orl
