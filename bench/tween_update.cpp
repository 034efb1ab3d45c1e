// Per-frame cost of advancing many running tweens (plain tweens and sequences),
// and the heap allocations a steady frame makes (allocs_per_frame; 0 expected).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_counter.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/frame_loop.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

namespace {

void Measure(benchmark::State& state, eng::FrameLoop& loop) {
  loop.RunFrames(2);
  const long before = bench::allocations.load();
  // The tween stage alone: the frame loop's other steps have nothing to do
  // here except walking the node tree.
  for (auto _ : state) eng::TweenManager::Get().Update(eng::Time::deltaTime(), eng::Time::unscaledDeltaTime());
  state.counters["allocs_per_frame"] = bench::AllocationsPerIteration(before, static_cast<double>(state.iterations()));
  state.counters["tweens"] = static_cast<double>(eng::TweenManager::Get().ActiveCount());
  eng::TweenManager::Get().KillAll();
  eng::TweenManager::Get().Update(0, 0);
}

void BM_RunningTweens(benchmark::State& state) {
  eng::Scene scene;
  eng::VirtualClock clock;
  eng::FrameLoop loop(scene, clock);
  const int n = static_cast<int>(state.range(0));
  std::vector<eng::Node*> nodes;
  for (int i = 0; i < n / 4; ++i) nodes.push_back(scene.CreateNode("n"));
  for (int i = 0; i < n; ++i) {
    eng::Node& node = *nodes[static_cast<size_t>(i) % nodes.size()];
    switch (i % 4) {
      case 0: eng::DOScale(node, 1.2f, 0.5f).SetLoops(-1, eng::LoopType::Yoyo); break;
      case 1: eng::DOAnchorPosX(node, 100, 1.0f).SetLoops(-1, eng::LoopType::Restart); break;
      case 2:
        eng::DORotateZ(node, 360, 2.0f, eng::RotateMode::FastBeyond360)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::Incremental);
        break;
      default: eng::DOLocalMoveY(node, 23, 3.0f).SetEase(eng::Ease::InFlash).SetLoops(-1, eng::LoopType::Yoyo); break;
    }
  }
  Measure(state, loop);
}

void BM_RunningTweenSequences(benchmark::State& state) {
  eng::Scene scene;
  eng::VirtualClock clock;
  eng::FrameLoop loop(scene, clock);
  const int n = static_cast<int>(state.range(0));
  // Each sequence holds two tweens: n tweens in n / 2 sequences.
  for (int i = 0; i < n / 2; ++i) {
    eng::Node* node = scene.CreateNode("n");
    eng::TweenSequence::Create()
        .Append(eng::DOLocalMove(*node, {65, 70, 0}, 0.5f))
        .Append(eng::DOScale(*node, 0.8f, 0.15f))
        .AppendInterval(0.3f)
        .SetLoops(-1);
  }
  Measure(state, loop);
}

}  // namespace

BENCHMARK(BM_RunningTweens)->Arg(10000);
BENCHMARK(BM_RunningTweenSequences)->Arg(10000);

BENCHMARK_MAIN();
