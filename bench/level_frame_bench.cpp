// One headless frame of the game with a large level laid out (three boxes, 25 foods), against
// one frame of an empty engine measured in the same run. Reports both and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/driver/game_host.h"
#include "engine/core/log.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/ui_game.h"
#include "game/tables/level_config.h"

namespace {

constexpr float kFrame = 1.0f / 60;

double MicrosPerFrame(engine::Engine& engine, int frames) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / frames;
}

double LevelWithRealNumber(double realLevel) {
  for (const auto& row : LevelConfig::list)
    if (row.RealLevel == realLevel) return row.id;
  return 1;
}

void BM_LevelFrameVsEmptyFrame(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  double empty;
  {
    engine::Engine bare;
    empty = MicrosPerFrame(bare, 2000);
  }
  auto dir = std::filesystem::temp_directory_path() / "lunchbox-bench-level";
  std::filesystem::remove_all(dir);
  driver::HostOptions options;
  options.dataDir = dir.string();
  double level;
  {
    driver::GameHost host(options);
    for (int i = 0; i < 10; ++i) host.engine().Tick(kFrame);
    DataMgr::curLevel = LevelWithRealNumber(24);
    DataMgr::gameState = GameState::GamePlaying;  // a level in play lays out its foods too
    UIGame::Current()->Read(DataMgr::curLevel);
    for (int i = 0; i < 10; ++i) host.engine().Tick(kFrame);
    for (auto _ : state) host.engine().Tick(kFrame);
    level = MicrosPerFrame(host.engine(), 500);
    state.counters["foods"] = static_cast<double>(DataMgr::list_create_Foods.size());
  }
  std::filesystem::remove_all(dir);
  state.counters["level_frame_us"] = level;
  state.counters["empty_frame_us"] = empty;
  state.counters["ratio"] = empty > 0 ? level / empty : 0;
}
BENCHMARK(BM_LevelFrameVsEmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
