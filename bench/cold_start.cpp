// Cold start: from process start until the title screen is shown, headless.
// Runs the real `orlaine` binary with a play script that reports once the
// frame that opens the title screen has been drawn (the start-up's third
// frame); the clock stops at that report, not at the process's exit. Each
// round also runs the baseline, bench_min_sdl (SDL, a renderer, one PNG, one
// frame), so the ratio is measured side by side. ORLAINE_BENCH_EXE names
// another game binary to time instead of the one built here.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/side_by_side.h"

extern char** environ;

namespace {

const std::filesystem::path kWork = std::filesystem::temp_directory_path() / "orlaine-cold-start";

// Seconds until the child prints the title line, or a negative value on failure.
double RunOnce(std::vector<std::string> args) {
  const std::string exe = args.front();
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  double seconds = -1;
  std::string seen;
  char buf[256];
  ssize_t n;
  while (spawned && (n = read(out[0], buf, sizeof buf)) > 0) {
    seen.append(buf, static_cast<size_t>(n));
    if (seconds < 0 && seen.find("title shown") != std::string::npos)
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  close(out[0]);
  int status = 0;
  if (spawned) waitpid(pid, &status, 0);
  return spawned && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void BM_ColdStartToTitleScreen(benchmark::State& state) {
  std::filesystem::create_directories(kWork);
  const std::string script = (kWork / "title.play").string();
  std::ofstream(script) << "frames 3\nexpect CanvasRoot/Canvas/StartPanel(Clone) active\nlog title shown\n";
  const std::string data = (kWork / "data").string();
  const char* other = std::getenv("ORLAINE_BENCH_EXE");
  const std::string exe = other && *other ? other : ORLAINE_EXE;
  bench::SideBySide runs;
  for (auto _ : state) {
    const double seconds =
        RunOnce({exe, "--headless", "--window", "1920x1080", "--data-dir", data, "--play-script", script});
    const double baseline = RunOnce({MIN_SDL_EXE, ORLAINE_CONTENT_DIR "/Resources/UI/Title/background.png"});
    if (seconds < 0 || baseline < 0) {
      state.SkipWithError("orlaine or the baseline failed to show its first frame");
      break;
    }
    state.SetIterationTime(seconds);
    runs.Add(seconds, baseline);
  }
  runs.Report(state, "min_sdl");
}
BENCHMARK(BM_ColdStartToTitleScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
