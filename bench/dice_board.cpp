// The dice board at 1920x1080 on the off-screen (software) target: building
// it (the map loaded and checked, the cells on their anchors, the token and
// the buttons, what OnInit and Inited do, without the one-second fly-in), and
// the frames of one turn (GO, the spin, the face, the walk and the landing,
// drawn), reported per frame with the heap allocations they make.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/alloc_counter.h"
#include "bench/statistics.h"
#include "bench/game_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/core/panel_controller.h"
#include "game/dice/dice_data.h"
#include "game/dice/dice_panel.h"
#include "game/dice/dice_role.h"

namespace {

// The measured part, a function of its own so that profilers can single it out.
[[gnu::noinline]] orl::DicePanel* BuildDiceBoard() {
  auto& panels = orl::PanelController::Instance();
  auto* panel = panels.root()->AddComponent<orl::DicePanel>();
  panel->OnInit();
  panel->Init();
  panel->panelTransform->SetParent(panels.Layer(orl::PanelOrder::Canvas), false);
  panel->Inited();
  return panel;
}

void BM_BuildDiceBoard(benchmark::State& state) {
  bench::Game game;
  for (auto _ : state) {
    orl::DicePanel* panel = BuildDiceBoard();
    benchmark::DoNotOptimize(orl::DiceData::Instance().DiceGridList.size());

    state.PauseTiming();
    eng::Destroy(panel->panelTransform.Get());
    eng::Destroy(panel);
    orl::DiceData::Instance().ClearBoard();
    game.Frames(2);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildDiceBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::Fastest);

// Each iteration is one turn; the time reported is per frame of it.
void BM_DiceTurnFrame(benchmark::State& state) {
  bench::Game game;
  orl::PanelController::Instance().Open<orl::DicePanel>({});
  game.Frames(90);  // the fly-in
  orl::DicePanel* board = orl::DicePanel::Instance();
  if (!board || !orl::DiceData::Instance().RoleIns) {
    state.SkipWithError("the dice board did not open");
    return;
  }
  // Every cell rolls a 3, so each turn is as long as the last.
  for (auto& [id, row] : orl::DiceData::Instance().GridMapTable) row.group = {0, 0, 1};
  long frames = 0;
  long allocations = 0;
  double seconds = 0;
  for (auto _ : state) {
    const long before = bench::allocations.load();
    const auto start = std::chrono::steady_clock::now();
    board->OnClickGo();
    do {
      game.host->Tick();
      ++frames;
    } while (orl::DiceData::Instance().RoleIns->isMove);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocations += bench::allocations.load() - before;

    state.PauseTiming();
    for (const char* window : {"BookRewardPanel", "BookRewardSuitPanel", "TurnRewardPanel", "AddappointPanel"})
      orl::PanelController::Instance().Close(window);
    game.Frames(150);  // the coins land, the toast goes
    state.ResumeTiming();
  }
  state.counters["frames_per_turn"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = seconds * 1000.0 / static_cast<double>(frames);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_DiceTurnFrame)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

BENCHMARK_MAIN();
