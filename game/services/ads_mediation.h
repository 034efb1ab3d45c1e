/*
 * Declares the IAds implementation that passes requests on to an ad SDK and remembers the unit ids
 * and the banner and handler state between calls.
 */
#pragma once
// IAds over the ad-mediation SDK.
#include <string>

#include "game/platform/ad_sdk.h"
#include "game/services/ads.h"

namespace orl {

class ADS_Mediation : public IAds {
 public:
  ADS_Mediation(IAdSdk& sdk, std::string rewardedUnitId, std::string bannerUnitId);

  void InitAds() override;
  bool PlayStimulateAds(std::function<void()> callback, const std::string& stimulateID) override;
  void ShowBanner(int position) override;
  void HideBanner() override;
  void JumpToPrivacyPolicyView() override;
  void JumpToUserAgreementView() override;

  bool bannerNotCreated() const { return bannerNotCreated_; }

 private:
  // Held by reference, so the SDK must outlive this object.
  IAdSdk& sdk_;
  std::string rewardedUnitId_;
  std::string bannerUnitId_;
  // Turns false at the first ShowBanner and stays false.
  bool bannerNotCreated_ = true;
  // Cleared by the next play, not by the reward itself.
  bool rewardHandlerSubscribed_ = false;
};

}  // namespace orl
