/*
 * Offers a star prompt, takes one answer and either thanks the player or tries to open the store
 * page. OfferRating waits, checks RatingDue and opens the panel; OnClickStar locks the stars and
 * starts one of two sequences, which closes the prompt by its type name after kAnswerDelay. A
 * store page that did open is noted in GameRoot's isToStore flag.
 */
#include "game/panels/rate_panel.h"

#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_root.h"
#include "game/core/panel_controller.h"
#include "game/core/toast_tip.h"
#include "game/data/common_data.h"
#include "game/platform/tools.h"

namespace orl {

namespace {

constexpr int kThanksText = 10047;
constexpr int kAskText = 10052;
constexpr int kTitleText = 12400;
constexpr float kOfferDelay = 0.6f;

// The clothing pictures around the prompt: scale and seconds per half-cycle.
struct Pulse {
  const char* path;
  float scale;
  float seconds;
};
constexpr Pulse kPulses[] = {
    {"Google/cloth/1", 1.25f, 3.0f}, {"Google/cloth/2", 1.35f, 4.0f}, {"Google/cloth/3", 1.2f, 5.0f},
    {"Google/cloth/4", 1.4f, 4.0f},  {"Google/cloth/5", 1.35f, 3.0f},
};

std::string StarPath(int n) { return "Google/Google/Grid/" + std::to_string(n); }

void Thank() { PanelController::Instance().Open<ToastTip>({ToastType::LangID, kThanksText}); }

// Both answers outlive the prompt: they run on the root component.
eng::Sequence ThankAndClose() {
  co_await eng::Seconds{RatePanel::kAnswerDelay};
  PanelController::Instance().Close(RatePanel::kTypeName);
  Thank();
}

eng::Sequence GoToStore() {
  co_await eng::Seconds{RatePanel::kAnswerDelay};
  PanelController::Instance().Close(RatePanel::kTypeName);
  // The reward waits for the player's return only when the store page did open.
  if (Tools::Instance().OpenAppStore()) {
    if (GameRoot::_instance) GameRoot::_instance->isToStore = true;
  } else {
    Thank();
  }
}

}  // namespace

void RatePanel::OnInit() {
  layoutPath = "Windows/RatePanel";
  panelOrder = PanelOrder::CanvasEffect;
  cacheType = CacheType::RealTime;
}

void RatePanel::Inited() {
  // 1. The prompt and its close button.
  Child("Google").SetActive(true);
  OnClick("Google/Google/Close", [this] { Close(); });
  // 2. The stars.
  for (int n = 1; n <= kStars; ++n) OnClick(StarPath(n), [this, n] { OnClickStar(n); });
  // 3. The clothes pulse.
  for (const Pulse& pulse : kPulses)
    eng::DOScale(Child(pulse.path), pulse.scale, pulse.seconds).SetLoops(-1, eng::LoopType::Yoyo);
  // 4. Texts.
  SetLangText("Google/Google/des1", kAskText);
  SetLangText("Google/Google/Title/Text", kTitleText);
}

void RatePanel::OnClickStar(int n) {
  // answered_ is 0 until the first valid tap, so another tap during the delay before closing
  // cannot start a second sequence.
  if (answered_ != 0 || n < 1 || n > kStars) return;
  answered_ = n;
  for (int i = 1; i <= kStars; ++i) {
    Child<eng::Button>(StarPath(i)).interactable = false;
    // A tap on star 3 disables all five buttons but fills only stars 1 to 3.
    if (i <= n) Child<eng::Image>(StarPath(i) + "/Image").SetEnabled(true);
  }
  // With kStoreStars at 4, three stars lead to ThankAndClose and four to GoToStore. Neither
  // sequence holds a pointer to this panel, which its close button can still close during the
  // wait.
  eng::StartSequence(GameRoot::SequenceHost(), n < kStoreStars ? ThankAndClose() : GoToStore());
}

bool RatingDue() {
  auto& progress = CommonData::Instance().GameData();
  return progress.BodySaveSum() >= kRateAfterDolls && !progress.RatePromptShown();
}

eng::Sequence OfferRating() {
  co_await eng::Seconds{kOfferDelay};
  if (!RatingDue()) co_return;
  // The prompt counts as shown only when Open returned a panel; otherwise it stays due for a later
  // offer.
  if (PanelController::Instance().Open<RatePanel>({})) CommonData::Instance().GameData().SetRatePromptShown();
}

}  // namespace orl
