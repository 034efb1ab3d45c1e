/*
 * Installs ad mediation over the desktop SDK; AdsController keeps its first implementation, so a
 * repeated Init builds one that is discarded.
 */
#include "game/services/sdk_manager.h"

#include "game/platform/desktop_ad_sdk.h"
#include "game/platform/host_settings.h"
#include "game/services/ads_mediation.h"

namespace orl {

void SDKManager::Init() {
  AdsController::Instance().Init(std::make_unique<ADS_Mediation>(
      DesktopAdSdk::Instance(), host_settings::kRewardedUnitId, host_settings::kBannerUnitId));
}

}  // namespace orl
