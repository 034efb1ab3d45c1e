#pragma once
// The operations of the ad-mediation SDK that the advertising service uses.
// On Android they go to the SDK; on the desktop to DesktopAdSdk, which shows
// its own in-game banner and rewarded video.
#include <functional>
#include <string>

namespace orl {

enum class BannerPosition { TopCenter, BottomCenter };

struct AdSdkEvents {
  std::function<void(const std::string& unitId)> onRewardedLoaded;
  std::function<void(const std::string& unitId, const std::string& error)> onRewardedLoadFailed;
  std::function<void(bool loaded, const std::string& unitId)> onRewardedUnitLoadResult;
  std::function<void(const std::string& unitId)> onRewardedShown;
  std::function<void(const std::string& unitId)> onRewardedClicked;
  std::function<void(const std::string& unitId)> onRewardedDismissed;
};

class IAdSdk {
 public:
  virtual ~IAdSdk() = default;
  virtual void LoadRewardedPlugin(const std::string& unitId) = 0;
  virtual void LoadBannerPlugin(const std::string& unitId) = 0;
  virtual void RequestRewarded(const std::string& unitId, bool autoReload) = 0;
  virtual bool IsRewardedReady(const std::string& unitId) = 0;
  virtual void ShowRewarded(const std::string& unitId) = 0;
  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
  virtual void SetEvents(AdSdkEvents events) = 0;
  // The handler for "reward received" of the current video; replaced or cleared.
  virtual void SetRewardHandler(std::function<void()> onReward) = 0;
};

}  // namespace orl
