// The dress-up screen at 1920x1080 on the off-screen (software) target:
// building it (the catalogue of every category and the doll, what Inited and
// OnShow do, without the panel framework's one-second loading path), and one
// idle frame of the open screen (input, update, layout, draw).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/host/app/app_host.h"
#include "engine/host/directories.h"
#include "engine/host/system_language.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/boot/game_boot.h"
#include "game/core/panel_controller.h"
#include "game/data/common_data.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_panel.h"
#include "game/boot/game_host.h"

namespace {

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

// The measured part, a function of its own so that profilers can single it out
// (valgrind --tool=callgrind --toggle-collect='*BuildDressScreen*').
[[gnu::noinline]] orl::DressPanel* BuildDressScreen() {
  auto& panels = orl::PanelController::Instance();
  auto* panel = panels.root()->AddComponent<orl::DressPanel>();
  panel->OnInit();
  panel->Init();
  panel->panelTransform->SetParent(panels.Layer(orl::PanelOrder::Canvas), false);
  panel->Inited();
  panel->OnShow({orl::DressOpenType::Create});
  return panel;
}

// Other processes only ever add time: the fastest run is the steadiest figure.
double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

void BM_BuildDressScreen(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    orl::DressPanel* panel = BuildDressScreen();
    benchmark::DoNotOptimize(orl::DressData::Instance().DressAllGridItem.size());

    state.PauseTiming();
    eng::Destroy(panel->panelTransform.Get());
    eng::Destroy(panel);
    orl::DressData::ResetInstance();
    game.Frames(2);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildDressScreen)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

void BM_DressScreenIdleFrame(benchmark::State& state) {
  Game game;
  orl::PanelController::Instance().Open<orl::DressPanel>({orl::DressOpenType::Create});
  game.Frames(90);
  if (!orl::DressPanel::Instance()) {
    state.SkipWithError("the dress screen did not open");
    return;
  }
  for (auto _ : state) game.host->Tick();
}
BENCHMARK(BM_DressScreenIdleFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

}  // namespace

BENCHMARK_MAIN();
