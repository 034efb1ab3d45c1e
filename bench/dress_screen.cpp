// The dress-up screen at 1920x1080 on the off-screen (software) target:
// building it (the catalogue of every category and the doll, what Inited and
// OnShow do, without the panel framework's one-second loading path), the first
// frame that shows it, one idle frame of the open screen (input, update,
// layout, draw), a frame with the doll sliding on one core beside SDL's
// software renderer drawing the same quads, and a doll change (a tap on a
// catalogue item and three frames).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/game_fixture.h"
#include "bench/statistics.h"
#include "bench/sdl_software_frame.h"
#include "bench/side_by_side.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/core/loader.h"
#include "game/core/panel_controller.h"
#include "game/dress/dress_data.h"
#include "game/dress/dress_item.h"
#include "game/dress/dress_panel.h"

namespace {

using bench::Game;
using bench::OpenDressScreen;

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

// What closing the screen does to memory: the panel goes, and its pictures
// with the loader's archives, so the next build decodes them afresh.
void CloseDressScreen(Game& game, orl::DressPanel* panel) {
  eng::Destroy(panel->panelTransform.Get());
  eng::Destroy(panel);
  orl::DressData::ResetInstance();
  orl::LoaderManager::Instance().loader().UnloadUnUsedAtlas(true);
  game.Frames(2);
}

void BM_BuildDressScreen(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    orl::DressPanel* panel = BuildDressScreen();
    benchmark::DoNotOptimize(orl::DressData::Instance().DressAllGridItem.size());

    state.PauseTiming();
    CloseDressScreen(game, panel);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildDressScreen)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::Fastest);

// The frame after the build: whatever the screen shows for the first time is
// prepared here.
void BM_DressScreenFirstFrame(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    state.PauseTiming();
    orl::DressPanel* panel = BuildDressScreen();
    state.ResumeTiming();
    game.Frames(1);
    state.PauseTiming();
    CloseDressScreen(game, panel);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DressScreenFirstFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::Fastest);

// The doll slides a pixel back and forth each frame; the rasterizer has one
// core. Each round draws the same frame's quads with SDL's software renderer.
void BM_DressScreenDollSlidingOneCore(benchmark::State& state) {
  OpenDressScreen game;
  if (!game.open) {
    state.SkipWithError("the dress screen did not open");
    return;
  }
  game.host->renderer().SetRasterThreads(0);
  eng::Node* player = orl::DressPanel::Instance()->player();
  const eng::Vec2 at = player->rect().anchoredPosition();
  bench::SdlSoftwareFrame sdl(1920, 1080);
  game.Frames(1);
  sdl.Prepare(game.host->renderer().lastFrame());
  bench::SideBySide runs;
  int frame = 0;
  for (auto _ : state) {
    player->rect().SetAnchoredPosition({at.x + static_cast<float>(++frame % 2), at.y});
    const auto start = std::chrono::steady_clock::now();
    game.Frames(1);
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    runs.Add(ours, sdl.Draw(game.host->renderer().lastFrame()));
    state.ResumeTiming();
  }
  state.counters["quads"] = static_cast<double>(game.host->renderer().lastFrame().commands.size());
  runs.Report(state, "sdl_software");
}
BENCHMARK(BM_DressScreenDollSlidingOneCore)->Unit(benchmark::kMillisecond);

// A doll change: a tap on a catalogue item of the open category, and three
// frames. Two items take turns, so every tap puts another one on.
void BM_DollChange(benchmark::State& state) {
  OpenDressScreen game;
  if (!game.open) {
    state.SkipWithError("the dress screen did not open");
    return;
  }
  std::vector<orl::DressItem*> items;
  const auto open = orl::DressData::Instance().currentOpenGroup;
  for (auto& [id, item] : orl::DressData::Instance().DressAllGridItem)
    if (orl::DressItem* i = item.Get(); i && i->m_table.BigEquipTypeID == open && i->node().activeInHierarchy())
      items.push_back(i);
  if (items.size() < 3) {
    state.SkipWithError("too few items in the open category");
    return;
  }
  size_t turn = 0;
  for (auto _ : state) {
    items[1 + turn++ % 2]->OnClickItem();
    game.Frames(3);
  }
}
BENCHMARK(BM_DollChange)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::Fastest);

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
BENCHMARK(BM_DressScreenIdleFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::Fastest);

}  // namespace

BENCHMARK_MAIN();
