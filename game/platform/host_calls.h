#pragma once
// The three calls the game makes to its Android host application. On the
// desktop a stand-in answers them: the ad SDK initialisation goes to the
// desktop ad provider, the ad-playing notice pauses and resumes the music,
// and sharing opens the picture in the desktop's viewer.
#include <memory>
#include <string>

namespace orl {

class IHostCalls {
 public:
  virtual ~IHostCalls() = default;
  virtual void InitAdSdk() = 0;
  virtual void PlayingAds(bool playing) = 0;
  virtual void ShareImage(const std::string& path, const std::string& title, const std::string& text) = 0;
};

// The host of this build (the desktop stand-in unless replaced, e.g. by tests).
IHostCalls& HostCalls();
void SetHostCalls(std::unique_ptr<IHostCalls> host);

}  // namespace orl
