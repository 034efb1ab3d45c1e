#pragma once
// The whole game on the headless host at 1920x1080, booted to its title
// screen, on a fresh data folder that goes with it; English, a virtual clock.
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/assets/resources.h"
#include "engine/host/app/app_host.h"
#include "engine/host/directories.h"
#include "engine/host/system_language.h"
#include "game/boot/game_boot.h"
#include "game/boot/game_host.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/dress/dress_panel.h"

namespace bench {

struct Game {
  std::filesystem::path data;
  std::unique_ptr<eng::AppHost> host;

  Game() {
    std::random_device rd;
    data = std::filesystem::temp_directory_path() / ("orlaine-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(data);
    eng::Resources::SetContentRoot(ORLAINE_CONTENT_DIR);
    eng::Directories::Configure(data, data / "Pictures");
    eng::SetSystemLanguageOverride(eng::SystemLanguage::English);
    orl::ResetGameState();
    eng::AppOptions options;
    options.headless = true;
    options.width = 1920;
    options.height = 1080;
    options.virtualClock = true;
    host = std::make_unique<eng::AppHost>(options);
    if (!host->Init()) throw std::runtime_error(host->error());
    orl::AttachGameToHost(*host);
    Frames(10);
    orl::CommonData::Instance().isFirstOpenDress = false;  // no suit book on top
  }
  ~Game() {
    host.reset();
    orl::ResetGameState();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) host->Tick();
  }
};

// The open dress screen, settled, without the suit book.
struct OpenDressScreen : Game {
  bool open = false;
  OpenDressScreen() {
    orl::PanelController::Instance().Open<orl::DressPanel>({orl::DressOpenType::Create});
    Frames(90);
    open = orl::DressPanel::Instance() && orl::DressPanel::Instance()->player();
  }
};

}  // namespace bench
