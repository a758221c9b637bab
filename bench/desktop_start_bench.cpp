// Desktop start to the first frame, and resident memory, as whole processes: the game's
// window program on a fresh data folder, with a script that prints one line once the first
// frame is shown and then runs two frames more (what waits for the first picture, such as
// the sound device, opens in them, so its memory counts), against an empty SDL2 OpenGL window that prints a
// line once its one cleared picture is shown. The empty window runs twice: asking for the multisampled
// picture the game's window asks for (the window the game runs in: `empty_window_*`, `*_ratio`), and plain
// (`plain_window_*`, `*_ratio_vs_plain`). The three are started in turn in the same run. Time: spawn to that
// line on stdout (medians); memory: the peak resident set of each process (medians). Needs a display (Mesa
// under Xvfb) and the desktop build.
#ifdef LUNCHBOX_DESKTOP
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/desktop/desktop_app.h"
#include "bench_support.h"

extern char** environ;

namespace {

struct ProcessRun {
  double msToFirstLine = 0;
  double peakResidentMiB = 0;
  bool ok = false;
};

// Starts `args`, times the first byte it writes to stdout, waits for its exit.
ProcessRun RunUntilExit(std::vector<std::string> args) {
  ProcessRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (!spawned) {
    close(out[0]);
    return run;
  }
  char byte = 0;
  const bool wrote = read(out[0], &byte, 1) == 1;
  run.msToFirstLine =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  char rest[256];
  while (read(out[0], rest, sizeof rest) > 0) {
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.peakResidentMiB = static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
  run.ok = wrote && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

void BM_DesktopFirstFrameAndMemoryVsEmptyWindow(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no display");
    return;
  }
  const auto dir = std::filesystem::temp_directory_path() / "lunchbox-bench-desktop-start";
  std::filesystem::create_directories(dir);
  const auto script = dir / "first-frame.txt";
  // The driver runs the game's first frame before the script's first line.
  std::ofstream(script) << "print UIStart/btnStart\nframes 2\n";
  const auto data = dir / "data";
  const std::string samples = std::to_string(desktop::DesktopOptions{}.multisamples);
  std::vector<double> gameMs, emptyMs, plainMs, gameMiB, emptyMiB, plainMiB;
  for (auto _ : state) {
    ProcessRun plain = RunUntilExit({EMPTY_GL_WINDOW_PROGRAM});
    ProcessRun empty = RunUntilExit({EMPTY_GL_WINDOW_PROGRAM, samples});
    std::filesystem::remove_all(data);
    ProcessRun game =
        RunUntilExit({LUNCHBOX_PROGRAM, "--data-dir", data.string(), "--script", script.string()});
    if (!plain.ok || !empty.ok || !game.ok) {
      state.SkipWithError(game.ok ? "the empty window did not open"
                                  : "the game did not show its first frame");
      break;
    }
    plainMs.push_back(plain.msToFirstLine);
    emptyMs.push_back(empty.msToFirstLine);
    gameMs.push_back(game.msToFirstLine);
    plainMiB.push_back(plain.peakResidentMiB);
    emptyMiB.push_back(empty.peakResidentMiB);
    gameMiB.push_back(game.peakResidentMiB);
    state.SetIterationTime(game.msToFirstLine / 1e3);
  }
  std::filesystem::remove_all(dir);
  if (gameMs.empty()) return;
  auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
  using bench::Median;
  const double g = Median(gameMs), e = Median(emptyMs), p = Median(plainMs);
  const double gm = Median(gameMiB), em = Median(emptyMiB), pm = Median(plainMiB);
  state.counters["first_frame_ms"] = g;
  state.counters["empty_window_ms"] = e;
  state.counters["plain_window_ms"] = p;
  state.counters["time_ratio"] = ratio(g, e);
  state.counters["time_ratio_vs_plain"] = ratio(g, p);
  state.counters["game_MiB"] = gm;
  state.counters["empty_window_MiB"] = em;
  state.counters["plain_window_MiB"] = pm;
  state.counters["memory_ratio"] = ratio(gm, em);
  state.counters["memory_ratio_vs_plain"] = ratio(gm, pm);
}
BENCHMARK(BM_DesktopFirstFrameAndMemoryVsEmptyWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
#endif
