// Start-up to the interactive home screen, headless, as a whole process: the game program is
// started on a fresh data folder with a script that lets the home screen come up and checks
// that its start button is live, then quits. Timed against an empty process (/bin/true),
// started alternately in the same run; both are medians of the wall time from spawn to exit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"

extern char** environ;

namespace {

struct Run {
  double ms = 0;
  bool ok = false;
};

Run Spawn(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&quiet);
  return run;
}

void BM_StartupToInteractiveHomeProcess(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "lunchbox-bench-startup";
  std::filesystem::create_directories(dir);
  const auto script = dir / "home.txt";
  std::ofstream(script) << "frames 2\nexpect UIStart/btnStart active\n";
  const auto data = dir / "data";
  std::vector<double> game, empty;
  for (auto _ : state) {
    empty.push_back(Spawn({"/bin/true"}).ms);
    std::filesystem::remove_all(data);
    Run run =
        Spawn({LUNCHBOX_PROGRAM, "--headless", "--data-dir", data.string(), "--script", script.string()});
    if (!run.ok) {
      state.SkipWithError("the game did not reach an interactive home screen");
      break;
    }
    game.push_back(run.ms);
    state.SetIterationTime(run.ms / 1e3);
  }
  std::filesystem::remove_all(dir);
  if (game.empty()) return;
  const double g = bench::Median(game), e = bench::Median(empty);
  state.counters["startup_ms"] = g;
  state.counters["empty_process_ms"] = e;
  state.counters["ratio"] = e > 0 ? g / e : 0;
}
BENCHMARK(BM_StartupToInteractiveHomeProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
