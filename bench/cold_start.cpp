// Cold start: from process start until the title screen is shown, headless.
// Runs the real `orlaine` binary with a play script that ends once the frame
// that opens the title screen has been drawn (the start-up's third frame).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::filesystem::path kWork = std::filesystem::temp_directory_path() / "orlaine-cold-start";

int RunOnce(const std::string& exe, const std::string& script, const std::string& data) {
  std::vector<std::string> args = {exe, "--headless", "--window", "1920x1080", "--data-dir", data,
                                   "--play-script", script};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) return -1;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ColdStartToTitleScreen(benchmark::State& state) {
  std::filesystem::create_directories(kWork);
  const std::string script = (kWork / "title.play").string();
  std::ofstream(script) << "frames 3\nexpect CanvasRoot/Canvas/StartPanel(Clone) active\n";
  const std::string data = (kWork / "data").string();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int code = RunOnce(ORLAINE_EXE, script, data);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (code != 0) {
      state.SkipWithError("orlaine failed to reach the title screen");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_ColdStartToTitleScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
