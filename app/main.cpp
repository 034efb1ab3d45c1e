// orlaine: the game's executable. Reads the platform options, starts the
// host (a window, or headless), brings the scene up and runs it: frame by
// frame until quit, or through a play script.
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/host/app/app_host.h"
#include "engine/host/app/command_line.h"
#include "engine/host/app/play_script.h"
#include "engine/host/directories.h"
#include "engine/host/system_language.h"
#include "engine/host/window_settings.h"
#include "engine/time/random.h"
#include "game/boot/game_host.h"
#include "game/boot/window_title.h"
#include "game/platform/host_settings.h"

// The desktop entry, icon and metadata are installed under the game's application id.
static_assert(std::string_view(ORLAINE_APP_ID) == orl::host_settings::kApplicationId);

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  eng::CommandLine options;
  std::string error;
  if (!eng::CommandLine::Parse(args, options, error)) {
    std::fprintf(stderr, "orlaine: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(eng::CommandLine::Usage("orlaine").c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("orlaine %s\n", ORLAINE_VERSION);
    return 0;
  }

  if (options.language) eng::SetSystemLanguageOverride(*options.language);
  eng::Directories::Configure(options.dataDir, options.picturesDir);
  if (options.seed) eng::Random::Seed(*options.seed);

  eng::AppOptions hostOptions;
  hostOptions.headless = options.headless;
  // A window opens as it was last left, unless the command line says otherwise.
  eng::WindowSettings window;
  if (!options.headless) {
    hostOptions.windowSettingsFile = eng::Directories::PersistentData() / eng::WindowSettings::kFileName;
    window = eng::WindowSettings::Load(hostOptions.windowSettingsFile);
    hostOptions.title = orl::WindowTitle(eng::CurrentSystemLanguage());
    hostOptions.icon = eng::Resources::ResourcesDir() / "UI/Icon/app.png";
    hostOptions.appId = ORLAINE_APP_ID;
  }
  if (options.windowGiven || options.headless) {
    window.width = options.width;
    window.height = options.height;
  }
  hostOptions.width = window.width;
  hostOptions.height = window.height;
  hostOptions.fullscreen = options.fullscreen || window.fullscreen;
  hostOptions.virtualClock = options.headless || options.playScript.has_value();
  eng::AppHost host(hostOptions);
  if (!host.Init()) {
    std::fprintf(stderr, "orlaine: %s\n", host.error().c_str());
    return 1;
  }

  try {
    orl::AttachGameToHost(host);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orlaine: cannot start: %s\n", e.what());
    return 1;
  }

  if (options.playScript) {
    eng::PlayScript script;
    const eng::PlayScriptResult result = script.RunFile(*options.playScript, host);
    if (!result) {
      std::fprintf(stderr, "orlaine: play script failed: %s\n", result.message.c_str());
      return 1;
    }
    return 0;
  }
  return host.Run();
}
