#pragma once
// The advertising service: screens talk only to IAds through AdsController.
#include <functional>
#include <memory>
#include <string>

#include "game/base/singleton.h"

namespace orl {

class IAds {
 public:
  virtual ~IAds() = default;
  virtual void InitAds() = 0;
  // Shows a rewarded video; `callback` runs when the reward is granted.
  // False (and a toast) when no video is ready.
  virtual bool PlayStimulateAds(std::function<void()> callback, const std::string& stimulateID) = 0;
  // 1 = bottom centre, anything else top centre (only when first created).
  virtual void ShowBanner(int position) = 0;
  virtual void HideBanner() = 0;
  virtual void JumpToPrivacyPolicyView() = 0;
  virtual void JumpToUserAgreementView() = 0;
};

class AdsController : public SingleTon<AdsController> {
 public:
  // Installs `ads` and prepares it; a second call is ignored.
  void Init(std::unique_ptr<IAds> ads);
  IAds* AdsInstance() const { return adsInstance_.get(); }

  // Tells the host whether a full-screen ad is playing.
  void PlayingAds(bool playing);
  // No video is ready: toast 10033.
  void ShowLoading(const std::string& stimulateID);
  void OnCloseRewardVideo() { PlayingAds(false); }

 private:
  std::unique_ptr<IAds> adsInstance_;
};

}  // namespace orl
