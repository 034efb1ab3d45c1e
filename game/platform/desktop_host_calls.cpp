#include <filesystem>

#include <SDL.h>

#include "engine/scene/log.h"
#include "game/core/common_object.h"
#include "game/platform/desktop_ad_sdk.h"
#include "game/platform/host_calls.h"

namespace orl {
namespace {

class DesktopHostCalls : public IHostCalls {
 public:
  void InitAdSdk() override { DesktopAdSdk::Instance().Initialise(); }
  void PlayingAds(bool playing) override { 
    if (CommonObject::_instance) CommonObject::_instance->SetPausedForAd(playing);
  }
  void ShareImage(const std::string& path, const std::string&, const std::string&) override {
    // Our own picture file: show it in the desktop's picture viewer.
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    if (ec || !std::filesystem::exists(absolute)) {
      eng::LogWarning("share: no picture at " + path);
      return;
    }
    // Our own file, so a file URL is safe here (no shell is involved).
    if (SDL_OpenURL(("file://" + absolute.string()).c_str()) != 0)
      eng::LogWarning(std::string("share: cannot open the picture: ") + SDL_GetError());
  }
};

std::unique_ptr<IHostCalls>& Slot() {
  static std::unique_ptr<IHostCalls> host;
  return host;
}

}  // namespace

IHostCalls& HostCalls() {
  if (!Slot()) Slot() = std::make_unique<DesktopHostCalls>();
  return *Slot();
}

void SetHostCalls(std::unique_ptr<IHostCalls> host) { Slot() = std::move(host); }

}  // namespace orl
