// One save of a full player record against its baseline, the minimal durable replace of as
// many bytes (write a new file, fsync it, rename it over the old one, fsync the folder),
// measured alternately in each iteration. Reports the medians of both and their ratio.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "game/core/data_mgr.h"
#include "game/core/player_data_codec.h"

namespace {

// A record as large as a long-time player's: every box decorated, many stickers.
PlayerData FullRecord() {
  PlayerData p;
  p.UserName = "player-with-a-long-name";
  p.coin = 123456;
  p.UnlockHightestLevel = p.EnterHightestLevel = p.PassHighestLevel = 180;
  p.lastReciveSignDate = "2026-12-24-08:15:00";
  for (int box = 0; box < 40; ++box) {
    // Both values derive from the box number, so box 9 gets the pair 2 and 4.
    p.dic_boxColor[box] = {{box % 7, box % 5}};
    // Eight entries for each of the 40 boxes makes 320 in all, which is the bulk of the record.
    for (int s = 0; s < 8; ++s) p.dic_boxSprite[box].push_back({s, {0.1f * s, 0.2f, 0}, {1, 1, 1}});
  }
  for (int i = 0; i < 30; ++i) p.list_SignInUnlockSprite.push_back(i);
  return p;
}

void MinimalDurableReplace(const std::string& folder, const std::string& path, size_t size) {
  static const std::string bytes(64 * 1024, 'x');
  const std::string temporary = path + ".new";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (size_t done = 0; done < size;) {
    ssize_t n = ::write(fd, bytes.data(), std::min(size - done, bytes.size()));
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::fsync(fd);
  ::close(fd);
  ::rename(temporary.c_str(), path.c_str());
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  ::fsync(dir);
  ::close(dir);
}

double SecondsOf(auto&& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SaveFullRecordVsMinimalDurableReplace(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "lunchbox-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  engine::Log::SetEchoEnabled(false);
  engine::DataFolder::Set(folder);
  DataMgr::playerData = FullRecord();
  const size_t size = EncodePlayerData(DataMgr::playerData).size();
  const std::string barePath = folder + "/bare.bin";

  std::vector<double> saves, bares;
  bool saveFirst = true;
  for (auto _ : state) {
    // Each goes first every other time, so neither always finds the disk just flushed.
    double save = 0, bare = 0;
    if (saveFirst) save = SecondsOf([] { DataMgr::SavePlayerData(); });
    bare = SecondsOf([&] { MinimalDurableReplace(folder, barePath, size); });
    if (!saveFirst) save = SecondsOf([] { DataMgr::SavePlayerData(); });
    saveFirst = !saveFirst;
    saves.push_back(save);
    bares.push_back(bare);
    state.SetIterationTime(save);
  }
  const double save = bench::Median(saves), bare = bench::Median(bares);
  state.counters["bytes"] = static_cast<double>(size);
  state.counters["save_us"] = save * 1e6;
  state.counters["durable_replace_us"] = bare * 1e6;
  state.counters["ratio"] = bare > 0 ? save / bare : 0;

  engine::DataFolder::Reset();
  engine::Log::SetEchoEnabled(true);
  DataMgr::playerData = PlayerData{};
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveFullRecordVsMinimalDurableReplace)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
