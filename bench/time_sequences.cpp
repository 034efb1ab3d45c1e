// Per-frame cost of resuming many waiting timed sequences, and the heap
// allocations a steady frame makes (reported as allocs_per_frame; 0 expected).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/frame_loop.h"
#include "engine/time/sequence.h"

namespace {

std::atomic<long> g_allocations{0};

struct Host : eng::Component {};

eng::Sequence EveryFrame(long& counter) {
  for (;;) {
    ++counter;
    co_await eng::NextFrame{};
  }
}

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
  const long before = g_allocations.load();
  for (auto _ : state) loop.Tick();
  state.counters["allocs_per_frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["resumes_per_frame"] = static_cast<double>(counter) / static_cast<double>(state.iterations() + 2);
  eng::detail::SequenceScheduler::Get().Clear();
}

void BM_ResumeWaitingSequences(benchmark::State& state) { RunSequences<EveryFrame>(state); }
void BM_SequencesWaitingForSeconds(benchmark::State& state) { RunSequences<EverySecond>(state); }

}  // namespace

BENCHMARK(BM_ResumeWaitingSequences)->Arg(10000);
BENCHMARK(BM_SequencesWaitingForSeconds)->Arg(10000);

// Counting every allocation of the process (only the difference is reported).
// The replacement pairs malloc with free, which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
