// Start-up to the interactive home screen, headless: the game host (engine, data folder,
// simulated SDK, models, main scene) is built on a fresh data folder and ticked until the home
// screen is up and has run its first step (buttons wired, the frontier level laid out behind
// it). Budget: under 30 ms. Reports the frames it took and the first, cold start of the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/driver/game_host.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/menus/ui_start.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMaxFrames = 20;

// The home screen is shown and its first run has made the frontier the current level.
bool HomeIsInteractive() {
  auto& uis = UIManager::Instance()->uis;
  auto it = uis.find("UIStart");
  if (it == uis.end() || !it->second) return false;
  auto* home = dynamic_cast<UIStart*>(it->second.get());
  return home && home->gameObject().activeInHierarchy() && home->btnStart &&
         home->btnStart->onClick.listenerCount() > 0 &&
         DataMgr::curLevel == DataMgr::playerData.UnlockHightestLevel;
}

void BM_StartupToInteractiveHome(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / "lunchbox-bench-startup";
  driver::HostOptions options;
  options.dataDir = dir.string();
  int frames = 0;
  double first = -1;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    DataMgr::curLevel = 0;
    const auto start = std::chrono::steady_clock::now();
    {
      driver::GameHost host(options);
      for (frames = 0; frames < kMaxFrames && !HomeIsInteractive(); ++frames) host.engine().Tick(kFrame);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      state.SetIterationTime(seconds);
      if (first < 0) first = seconds * 1e3;
    }
  }
  std::filesystem::remove_all(dir);
  state.counters["frames"] = frames;
  state.counters["cold_ms"] = first;
  state.counters["interactive"] = frames < kMaxFrames ? 1 : 0;
}
BENCHMARK(BM_StartupToInteractiveHome)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
