/*
 * Passes requests to share a picture on to the host and opens the store page through the engine;
 * scanning files does nothing here.
 */
#include "game/platform/tools.h"

#include "engine/host/open_url.h"
#include "game/platform/host_calls.h"
#include "game/platform/host_settings.h"

namespace orl {

void Tools::ShareSprite(const std::string& path, const std::string& title, const std::string& text) {
  HostCalls().ShareImage(path, title, text);
}

void Tools::ScanFile(const std::vector<std::string>& /*paths*/) {}

bool Tools::OpenAppStore() { return eng::OpenUrl(host_settings::kStorePageUrl); }

}  // namespace orl
