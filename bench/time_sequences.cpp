// Per-frame cost of resuming many waiting timed sequences, and the heap
// allocations a steady frame makes (reported as allocs_per_frame; 0 expected).
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/frame_loop.h"
#include "engine/time/sequence.h"

namespace {

struct Host : eng::Component {};

// The counter is held by reference across suspensions, so it must outlive the sequence.
eng::Sequence EveryFrame(long& counter) {
  for (;;) {
    ++counter;
    co_await eng::NextFrame{};
  }
}

// Adds to the counter only when a wait of one second ends, so most of its cost is in waiting
// rather than resuming.
eng::Sequence EverySecond(long& counter) {
  for (;;) {
    ++counter;
    co_await eng::Seconds{1.0f};
  }
}

template <eng::Sequence (*Body)(long&)>
void RunSequences(benchmark::State& state) {
  eng::Scene scene;
  eng::VirtualClock clock;
  eng::FrameLoop loop(scene, clock);
  auto* host = scene.CreateNode("host")->AddComponent<Host>();
  long counter = 0;
  for (int i = 0; i < state.range(0); ++i) eng::StartSequence(*host, Body(counter));
  loop.RunFrames(2);  // past any first-frame growth
  // Read after the warm-up, so that starting the sequences is not counted as allocations of a
  // steady frame.
  const long before = bench::allocations.load();
  for (auto _ : state) loop.Tick();
  state.counters["allocs_per_frame"] = bench::AllocationsPerIteration(before, static_cast<double>(state.iterations()));
  // The counter also includes the two warm-up frames, hence the 2: 998 iterations are divided by
  // 1000.
  state.counters["resumes_per_frame"] = static_cast<double>(counter) / static_cast<double>(state.iterations() + 2);
  // The scheduler is shared between runs, and its sequences refer to the local counter, so they
  // are dropped before this function returns.
  eng::detail::SequenceScheduler::Get().Clear();
}

void BM_ResumeWaitingSequences(benchmark::State& state) { RunSequences<EveryFrame>(state); }
void BM_SequencesWaitingForSeconds(benchmark::State& state) { RunSequences<EverySecond>(state); }

}  // namespace

BENCHMARK(BM_ResumeWaitingSequences)->Arg(10000);
BENCHMARK(BM_SequencesWaitingForSeconds)->Arg(10000);

BENCHMARK_MAIN();
