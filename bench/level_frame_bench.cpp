// One headless frame of the busiest shipped level in play (three boxes, 25 foods), and of the
// same level with every food four times over (100 foods), against one frame of an empty
// engine. Only one engine may exist at a time, so the two are measured in alternating rounds
// (a fresh game each round); the figures are the medians of all rounds' frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/driver/game_host.h"
#include "bench_support.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/play/ui_game.h"

namespace {

constexpr double kBusiestLevel = 24;

// The busiest level's text with each food row `copies` times, in a folder the game plays
// from in place of its own level.
std::filesystem::path LevelFolder(int copies) {
  auto dir = std::filesystem::temp_directory_path() / "lunchbox-bench-level-dir";
  std::filesystem::create_directories(dir);
  std::ifstream in(engine::Resources::Root() / "Data" / "Level24.txt");
  std::stringstream rows(std::string(std::istreambuf_iterator<char>(in), {}));
  std::ofstream out(dir / "Level24.txt");
  std::string row;
  bool first = true;
  while (std::getline(rows, row, '$')) {
    row.erase(0, row.find_first_not_of("\r\n "));
    if (row.empty()) continue;
    const bool food = row.rfind("0,1,", 0) == 0;
    for (int c = 0; c < (food ? copies : 1); ++c) {
      out << (first ? "" : "$\n") << row;
      first = false;
    }
  }
  return dir;
}

void BM_LevelFrameVsEmptyFrame(benchmark::State& state) {
  const int copies = static_cast<int>(state.range(0));
  engine::Log::SetEchoEnabled(false);
  const auto data = std::filesystem::temp_directory_path() / "lunchbox-bench-level";
  driver::HostOptions options;
  options.dataDir = data.string();
  if (copies > 1) options.levelDir = LevelFolder(copies).string();
  std::vector<double> level, empty;
  double foods = 0;
  for (auto _ : state) {
    bench::TimeEmptyFrames(300, empty);
    std::filesystem::remove_all(data);
    engine::Resources::Clear();  // the level text of the other variant may be cached
    driver::GameHost host(options);
    engine::Engine& engine = host.engine();
    for (int i = 0; i < 10; ++i) engine.Tick(bench::kFrame);
    DataMgr::curLevel = bench::LevelWithRealNumber(kBusiestLevel);
    DataMgr::gameState = GameState::GamePlaying;  // a level in play lays out its foods too
    UIGame::Current()->Read(DataMgr::curLevel);
    for (int i = 0; i < 10; ++i) engine.Tick(bench::kFrame);
    bench::TimeFrames(engine, 300, level);
    foods = static_cast<double>(DataMgr::list_create_Foods.size());
  }
  std::filesystem::remove_all(data);
  if (copies > 1) std::filesystem::remove_all(options.levelDir);
  const double l = bench::Median(level), e = bench::Median(empty);
  state.counters["foods"] = foods;
  state.counters["level_frame_us"] = l;
  state.counters["empty_frame_us"] = e;
  state.counters["ratio"] = e > 0 ? l / e : 0;
}
BENCHMARK(BM_LevelFrameVsEmptyFrame)
    ->Arg(1)
    ->Arg(4)
    ->ArgName("copies")
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

}  // namespace
