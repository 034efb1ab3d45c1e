#pragma once
// The desktop stand-in for the ad-mediation SDK: the banner is an in-game
// strip at the top or bottom of the screen, a rewarded video a full-screen
// in-game ad with a short countdown and a close button (closing early gives
// no reward). Readiness can be forced for tests.
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "game/base/singleton.h"
#include "game/platform/ad_sdk.h"

namespace eng {
class Node;
}

namespace orl {

class DesktopAdSdk : public IAdSdk, public SingleTon<DesktopAdSdk> {
 public:
  enum class Readiness { Always, Never };
  static constexpr float kCountdownSeconds = 5.0f;

  // The host's ad-SDK initialisation after consent.
  void Initialise() { initialised_ = true; }
  bool initialised() const { return initialised_; }
  void SetReadiness(Readiness r) { readiness_ = r; }

  void LoadRewardedPlugin(const std::string& unitId) override;
  void LoadBannerPlugin(const std::string& unitId) override;
  void RequestRewarded(const std::string& unitId, bool autoReload) override;
  bool IsRewardedReady(const std::string& unitId) override;
  void ShowRewarded(const std::string& unitId) override;
  void CreateBanner(const std::string& unitId, BannerPosition position) override;
  void SetBannerVisible(bool visible) override;
  void SetEvents(AdSdkEvents events) override { events_ = std::move(events); }
  void SetRewardHandler(std::function<void()> onReward) override { onReward_ = std::move(onReward); }

  // Called by the rewarded-ad overlay.
  void FinishRewarded(bool watchedToTheEnd);
  bool rewardedShowing() const { return static_cast<bool>(rewardedOverlay_); }
  eng::Node* banner() const { return banner_.Get(); }

 private:
  eng::Node* TipsLayer() const;

  Readiness readiness_ = Readiness::Always;
  bool initialised_ = false;
  std::string rewardedUnit_;
  AdSdkEvents events_;
  std::function<void()> onReward_;
  eng::Handle<eng::Node> banner_;
  eng::Handle<eng::Node> rewardedOverlay_;
};

}  // namespace orl
