// The dress screen's tool bar on the open screen at 1920x1080: one undo step
// and one redo step between two complete random looks (every category
// changes), and a random look drawn and put on. Each is what the click does,
// before the frame that draws it; a frame is 16.7 ms.
#include <benchmark/benchmark.h>

#include "bench/game_fixture.h"
#include "bench/statistics.h"
#include "game/dress/dress_tools.h"

namespace {

using bench::OpenDressScreen;

// The screen with two random looks worn one after the other: the second is undoable.
orl::DressTools* TwoLooks(OpenDressScreen& game, benchmark::State& state) {
  orl::DressTools* tools = game.open ? orl::DressTools::Instance() : nullptr;
  if (!tools) {
    state.SkipWithError("the dress screen did not open");
    return nullptr;
  }
  tools->DressRandomLook();
  tools->DressRandomLook();
  game.Frames(2);
  return tools;
}

void BM_UndoStep(benchmark::State& state) {
  OpenDressScreen game;
  orl::DressTools* tools = TwoLooks(game, state);
  if (!tools) return;
  for (auto _ : state) {
    tools->Undo();
    state.PauseTiming();
    tools->Redo();
    game.Frames(1);  // the pictures taken off are released
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::Fastest);

void BM_RedoStep(benchmark::State& state) {
  OpenDressScreen game;
  orl::DressTools* tools = TwoLooks(game, state);
  if (!tools) return;
  for (auto _ : state) {
    state.PauseTiming();
    tools->Undo();
    game.Frames(1);
    state.ResumeTiming();
    tools->Redo();
  }
}
BENCHMARK(BM_RedoStep)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::Fastest);

void BM_RandomLook(benchmark::State& state) {
  OpenDressScreen game;
  orl::DressTools* tools = TwoLooks(game, state);
  if (!tools) return;
  for (auto _ : state) {
    tools->DressRandomLook();
    state.PauseTiming();
    game.Frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RandomLook)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::Fastest);

}  // namespace

BENCHMARK_MAIN();
