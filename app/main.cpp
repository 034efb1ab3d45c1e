// orlaine: the game's executable. Reads the platform options, starts the
// host (a window, or headless), brings the scene up and runs it: frame by
// frame until quit, or through a play script.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/host/app/app_host.h"
#include "engine/host/app/command_line.h"
#include "engine/host/app/monkey.h"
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

namespace {

constexpr int kMonkeyDrawEvery = 10;

// Serves both the progress callback and the final summary. Screen names are joined with single
// spaces, and a time of zero prints a rate of 0 rather than dividing by it; 6000 frames in 12 s
// print as 500 frames/s. The flush makes progress appear at once when the output is piped.
void PrintMonkeyReport(const eng::MonkeyReport& report, double seconds) {
  std::string screens;
  for (const std::string& s : report.screens) screens += (screens.empty() ? "" : " ") + s;
  std::printf("monkey: %lld frames, %lld actions, %.1f s (%.0f frames/s), %lld quits refused, %zu errors\n",
              report.frames, report.actions, seconds, seconds > 0 ? double(report.frames) / seconds : 0.0,
              report.quitsRefused, report.errors.size());
  std::printf("monkey: %zu screens reached: %s\n", report.screens.size(), screens.c_str());
  std::fflush(stdout);
}

// Random input until `frames` frames have run; 1 when an error was logged.
int RunMonkey(eng::AppHost& host, std::uint32_t seed, long long frames) {
  eng::Monkey monkey(host, seed);
  monkey.drawEvery = kMonkeyDrawEvery;
  const auto start = std::chrono::steady_clock::now();
  // Measures real time, although the host itself runs on a virtual clock. This lambda refers to
  // start and the progress callback refers to this lambda, so both are valid only until RunMonkey
  // returns.
  auto elapsed = [&start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  monkey.progress = [&elapsed](const eng::MonkeyReport& report) { PrintMonkeyReport(report, elapsed()); };
  const eng::MonkeyReport report = monkey.Run(frames);
  PrintMonkeyReport(report, elapsed());
  for (const std::string& e : report.errors) std::fprintf(stderr, "monkey: error logged: %s\n", e.c_str());
  // The exit code follows the report's own conversion to bool, not the number of errors printed
  // above.
  return report ? 0 : 1;
}

}  // namespace

// Returns 2 for a command line that does not parse and 1 when start-up, a play script or a monkey
// run fails. Help, version and successful scripted or monkey runs return 0, and an ordinary run
// returns what the host's loop returns.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  eng::CommandLine options;
  std::string error;
  if (!eng::CommandLine::Parse(args, options, error)) {
    std::fprintf(stderr, "orlaine: %s\n", error.c_str());
    return 2;
  }
  // Help and version are answered before any folder, language or host is set up. Help wins if both
  // are given.
  if (options.help) {
    std::fputs(eng::CommandLine::Usage("orlaine").c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("orlaine %s\n", ORLAINE_VERSION);
    return 0;
  }

  // These settings are process-wide and must come first: the window title below reads the
  // language, the window settings path reads the data folder, and the game is attached only after
  // the seed is set.
  if (options.language) eng::SetSystemLanguageOverride(*options.language);
  eng::Directories::Configure(options.dataDir, options.picturesDir);
  if (options.seed) eng::Random::Seed(*options.seed);

  eng::AppOptions hostOptions;
  hostOptions.headless = options.headless;
  // A window opens as it was last left, unless the command line says otherwise.
  eng::WindowSettings window;
  // A headless run neither reads saved window settings nor names a file for them, so its size
  // cannot depend on an earlier windowed run.
  if (!options.headless) {
    hostOptions.windowSettingsFile = eng::Directories::PersistentData() / eng::WindowSettings::kFileName;
    window = eng::WindowSettings::Load(hostOptions.windowSettingsFile);
    hostOptions.title = orl::WindowTitle(eng::CurrentSystemLanguage());
    hostOptions.icon = eng::Resources::ResourcesDir() / "UI/Icon/app.png";
    hostOptions.appId = ORLAINE_APP_ID;
  }
  // With 1600x900 saved, a windowed start uses that size, while an explicit 1280x720 replaces it.
  // Headless takes the options' size even when none was given.
  if (options.windowGiven || options.headless) {
    window.width = options.width;
    window.height = options.height;
  }
  hostOptions.width = window.width;
  hostOptions.height = window.height;
  // Either source is enough to turn fullscreen on; a given size changes only width and height.
  hostOptions.fullscreen = options.fullscreen || window.fullscreen;
  // A script or monkey run takes the virtual clock even in a window; only an ordinary windowed run
  // does not.
  hostOptions.virtualClock = options.headless || options.playScript.has_value() || options.monkey.has_value();
  // The monkey draws one frame in kMonkeyDrawEvery itself: its runs are long.
  hostOptions.drawFrames = !options.monkey;
  eng::AppHost host(hostOptions);
  if (!host.Init()) {
    std::fprintf(stderr, "orlaine: %s\n", host.error().c_str());
    return 1;
  }

  // Covers only attaching the game. An exception thrown later, while frames run, is not caught
  // here.
  try {
    orl::AttachGameToHost(host);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orlaine: cannot start: %s\n", e.what());
    return 1;
  }

  // The option's value is the monkey's own seed, separate from the general seed above. Presence is
  // what is tested, so a seed of 0 still starts a monkey run, and this mode comes before a play
  // script if both are set.
  if (options.monkey) return RunMonkey(host, *options.monkey, options.monkeyFrames);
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
