// Baseline: one frame of an engine with an empty scene.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"

static void BM_EmptyFrame(benchmark::State& state) {
  engine::Engine engine;
  for (auto _ : state) engine.Tick(1.0f / 60);
}
BENCHMARK(BM_EmptyFrame);
