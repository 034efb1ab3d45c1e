/*
 * Shows an in-game banner and a rewarded video with a countdown, and reports to the caller through
 * the SDK's events. ShowRewarded puts an overlay on the tips layer; its countdown or its close
 * button ends in FinishRewarded, which gives the reward if the countdown ran out and then reports
 * the dismissal. The rewardedOverlay_ handle marks a video as showing.
 */
#include "game/platform/desktop_ad_sdk.h"

#include <cmath>

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/base/guarded.h"
#include "game/core/loader.h"
#include "game/core/out_of_photos.h"
#include "game/core/panel_controller.h"

namespace orl {

namespace {

// Runs the countdown of the rewarded ad shown on its node.
class RewardedAdOverlay : public eng::Component {
 public:
  // The sequence runs on this component, so closing the ad early ends the countdown along with the
  // overlay.
  void Start() override { eng::StartSequence(*this, Countdown()); }

 private:
  eng::Sequence Countdown() {
    eng::Text* label = nullptr;
    if (eng::Node* n = node().Find("Countdown")) label = n->GetComponent<eng::Text>();
    // With kCountdownSeconds at 5 the label reads 5, 4, 3, 2, 1 for a second each, then is
    // emptied. A layout without the label still counts down.
    for (float left = DesktopAdSdk::kCountdownSeconds; left > 0; left -= 1.0f) {
      if (label) label->text = std::to_string(static_cast<int>(std::ceil(left)));
      co_await eng::Seconds{1.0f};
    }
    if (label) label->text = "";
    DesktopAdSdk::Instance().FinishRewarded(true);
  }
};

}  // namespace

eng::Node* DesktopAdSdk::TipsLayer() const { return PanelController::Instance().Layer(PanelOrder::CanvasTips); }

void DesktopAdSdk::LoadRewardedPlugin(const std::string& unitId) { rewardedUnit_ = unitId; }
void DesktopAdSdk::LoadBannerPlugin(const std::string&) {}

void DesktopAdSdk::RequestRewarded(const std::string& unitId, bool) {
  // The answer comes within this call, so the events must be set before a request. Either loaded
  // or failed is reported first, then the unit result in both cases.
  const bool ready = readiness_ == Readiness::Always;
  if (ready && events_.onRewardedLoaded) events_.onRewardedLoaded(unitId);
  if (!ready && events_.onRewardedLoadFailed) events_.onRewardedLoadFailed(unitId, "no fill");
  if (events_.onRewardedUnitLoadResult) events_.onRewardedUnitLoadResult(ready, unitId);
}

bool DesktopAdSdk::IsRewardedReady(const std::string&) {
  return readiness_ == Readiness::Always && !rewardedShowing();
}

void DesktopAdSdk::ShowRewarded(const std::string& unitId) {
  eng::Node* layer = TipsLayer();
  // A missing layer also leaves the layout null, so the one test below covers both; no event is
  // sent then.
  auto layout = layer ? LoaderManager::Instance().loader().LoadPrefab("Platform/RewardedAd") : nullptr;
  if (!layout) {
    eng::LogError("ads: no layer or layout for the rewarded ad");
    return;
  }
  eng::Node* overlay = eng::Layouts::Instantiate(*layout, *layer);
  overlay->SetAsLastSibling();
  overlay->AddComponent<RewardedAdOverlay>();
  rewardedOverlay_ = overlay;
  if (eng::Node* close = overlay->Find("Close"))
    if (auto* button = close->GetComponent<eng::Button>())
      button->onClick.AddListener(Guarded([] { DesktopAdSdk::Instance().FinishRewarded(false); }));
  if (events_.onRewardedShown) events_.onRewardedShown(unitId);
}

void DesktopAdSdk::FinishRewarded(bool watchedToTheEnd) {
  // Whichever of the countdown and the close button comes first clears the handle; a later call
  // stops here, without a second reward or dismissal.
  if (!rewardedOverlay_) return;
  eng::Destroy(rewardedOverlay_.Get());
  rewardedOverlay_.Reset();
  // The reward report comes before the dismissal, as the SDK delivers them.
  if (watchedToTheEnd && onReward_) {
    // Called through a copy, because the handler may replace or clear onReward_ while it is still
    // running.
    auto reward = onReward_;
    reward();
  }
  if (events_.onRewardedDismissed) events_.onRewardedDismissed(rewardedUnit_);
}

void DesktopAdSdk::CreateBanner(const std::string&, BannerPosition position) {
  eng::Node* layer = TipsLayer();
  auto layout = layer ? LoaderManager::Instance().loader().LoadPrefab("Platform/Banner") : nullptr;
  if (!layout) {
    eng::LogError("ads: no layer or layout for the banner");
    return;
  }
  eng::Node* banner = eng::Layouts::Instantiate(*layout, *layer);
  banner->SetAsFirstSibling();  // panels of the layer stay above it
  banner->AddComponent<OutOfPhotos>();  // a device's banner is no part of the game's picture
  auto& rect = banner->rect();
  // Anchors from x 0 to 1 span the layer's width. For the top, anchor and pivot y are both 1, so
  // the strip's upper edge meets the layer's; for the bottom both are 0.
  const bool top = position == BannerPosition::TopCenter;
  rect.SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
  rect.SetPivot({0.5f, top ? 1.0f : 0.0f});
  rect.SetAnchoredPosition({0, 0});
  banner_ = banner;
}

void DesktopAdSdk::SetBannerVisible(bool visible) {
  if (banner_) banner_->SetActive(visible);
}

}  // namespace orl
