#include "game/core/panel_controller.h"
#include "game/core/toast_tip.h"
#include "game/platform/host_calls.h"
#include "game/services/ads.h"

namespace orl {

void AdsController::Init(std::unique_ptr<IAds> ads) {
  if (adsInstance_ || !ads) return;
  adsInstance_ = std::move(ads);
  adsInstance_->InitAds();
}

// The host bridge is reached through HostCalls() once the service is installed.
void AdsController::PlayingAds(bool playing) {
  if (adsInstance_) HostCalls().PlayingAds(playing);
}

void AdsController::ShowLoading(const std::string& /*stimulateID*/) {
  PanelController::Instance().Open<ToastTip>({ToastType::LangID, 10033});
}

}  // namespace orl
