/*
 * Serves rewarded videos and one banner through the ad SDK. InitAds loads both plug-ins, installs
 * the listeners and requests the first video. Each play replaces the reward handler and marks an
 * ad as playing in AdsController; the SDK's dismissed event later clears that mark.
 */
#include "game/services/ads_mediation.h"

#include "engine/scene/log.h"
#include "game/core/panel_controller.h"
#include "game/data/event_temp_data.h"
#include "game/core/privacy_panel.h"
#include "game/core/user_panel.h"

namespace orl {

ADS_Mediation::ADS_Mediation(IAdSdk& sdk, std::string rewardedUnitId, std::string bannerUnitId)
    : sdk_(sdk), rewardedUnitId_(std::move(rewardedUnitId)), bannerUnitId_(std::move(bannerUnitId)) {}

void ADS_Mediation::InitAds() {
  sdk_.LoadRewardedPlugin(rewardedUnitId_);
  sdk_.LoadBannerPlugin(bannerUnitId_);
  // Listening before the first request: a provider may answer it at once.
  AdSdkEvents events;
  events.onRewardedLoaded = [](const std::string& unit) { eng::LogDebug("激励广告源加载成功:" + unit); };
  events.onRewardedLoadFailed = [](const std::string& unit, const std::string& error) {
    eng::LogDebug("激励广告源加载失败:" + unit + " " + error);
  };
  events.onRewardedUnitLoadResult = [](bool loaded, const std::string& unit) {
    eng::LogDebug(std::string("激励整个广告位加载结果：") + (loaded ? "True" : "False") + " " + unit);
  };
  // Like the other listeners it captures nothing and finds the controller through its singleton,
  // so it does not depend on this object's lifetime.
  events.onRewardedDismissed = [](const std::string&) { AdsController::Instance().OnCloseRewardVideo(); };
  sdk_.SetEvents(std::move(events));
  sdk_.RequestRewarded(rewardedUnitId_, true);
}

bool ADS_Mediation::PlayStimulateAds(std::function<void()> callback, const std::string& stimulateID) {
  // The handler of the previous video goes before the readiness test, so an earlier callback is
  // dropped even when this call ends with false.
  if (rewardHandlerSubscribed_) {
    sdk_.SetRewardHandler(nullptr);
    rewardHandlerSubscribed_ = false;
  }
  if (!sdk_.IsRewardedReady(rewardedUnitId_)) {
    // With no video ready the new callback is discarded unrun and the count below stays as it is.
    AdsController::Instance().ShowLoading(stimulateID);
    return false;
  }
  // Installed before the video is shown, so a reward granted early still finds its handler. The
  // inner test matters because calling an empty std::function throws.
  sdk_.SetRewardHandler([callback = std::move(callback)] {
    if (callback) callback();
  });
  rewardHandlerSubscribed_ = true;
  sdk_.ShowRewarded(rewardedUnitId_);
  // Counts videos started, not rewards granted: from 4 it goes to 5 even if the player closes the
  // video early.
  EventTempData::Instance().SetStimulateAdsNum(EventTempData::Instance().StimulateAdsNum() + 1);
  AdsController::Instance().PlayingAds(true);
  return true;
}

void ADS_Mediation::ShowBanner(int position) {
  // Position matters only on the first call: ShowBanner(1) followed by ShowBanner(0) shows the
  // same banner at the bottom again.
  if (bannerNotCreated_) {
    sdk_.CreateBanner(bannerUnitId_, position == 1 ? BannerPosition::BottomCenter : BannerPosition::TopCenter);
    bannerNotCreated_ = false;
  } else {
    sdk_.SetBannerVisible(true);
  }
}

// Only hides the banner; the created flag is untouched, so the next ShowBanner makes it visible
// instead of creating another.
void ADS_Mediation::HideBanner() { sdk_.SetBannerVisible(false); }

// The two links of the consent block open local pages; note the pairing: the
// privacy-policy link opens UserPanel and the user-agreement link PrivacyPanel,
// and each page's layout carries the text its link promises.
void ADS_Mediation::JumpToPrivacyPolicyView() { PanelController::Instance().Open<UserPanel>({}); }
void ADS_Mediation::JumpToUserAgreementView() { PanelController::Instance().Open<PrivacyPanel>({}); }

}  // namespace orl
