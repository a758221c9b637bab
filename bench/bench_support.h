#pragma once
// What the benchmarks share: medians of frame times (the machine's other work shows as
// outliers, not as a shift) and the level numbers of the shipped levels.
#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/engine.h"
#include "game/tables/level_config.h"

namespace bench {

constexpr float kFrame = 1.0f / 60;

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

// Microseconds `work` took.
template <class Work>
double MicrosOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

inline void Frames(engine::Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.Tick(kFrame);
}

// Appends the microseconds of each of `frames` frames to `times`; `step(i)` runs before frame
// i, outside the measured time.
template <class Step>
void TimeFrames(engine::Engine& engine, int frames, std::vector<double>& times, Step step) {
  for (int i = 0; i < frames; ++i) {
    step(i);
    times.push_back(MicrosOf([&] { engine.Tick(kFrame); }));
  }
}

inline void TimeFrames(engine::Engine& engine, int frames, std::vector<double>& times) {
  TimeFrames(engine, frames, times, [](int) {});
}

// Empty-scene frames of a bare engine, the baseline of the frame benchmarks; no other engine
// may exist meanwhile, so the benchmarks measure it in rounds between their own.
inline void TimeEmptyFrames(int frames, std::vector<double>& times) {
  engine::Engine bare;
  TimeFrames(bare, frames, times);
}

// The level id of the shipped level "Data/Level<realLevel>".
inline double LevelWithRealNumber(double realLevel) {
  for (const auto& row : LevelConfig::list)
    if (row.RealLevel == realLevel) return row.id;
  return 1;
}

}  // namespace bench
