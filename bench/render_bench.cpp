// Frame time of the desktop renderer (under Mesa when run under Xvfb) against an empty
// clear-and-swap, alternately in one run; needs a display and the desktop build.
#ifdef LUNCHBOX_DESKTOP
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/desktop/desktop_app.h"
#include "app/desktop/test_scene.h"
#include "app/driver/game_host.h"
#include "bench_support.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/puzzle/play/ui_game.h"

namespace {

// Opens the window for a benchmark; nullptr (and the benchmark skipped) without a display.
std::unique_ptr<desktop::DesktopApp> OpenWindow(benchmark::State& state, float vignette = 0,
                                                int multisamples = desktop::DesktopOptions{}.multisamples) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no display");
    return nullptr;
  }
  desktop::DesktopOptions options;
  options.vsync = false;
  options.sound = false;
  options.vignette = vignette;
  options.multisamples = multisamples;
  try {
    return std::make_unique<desktop::DesktopApp>(options);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return nullptr;
  }
}

// CPU time of all the process's threads so far.
double ProcessCpuMillis() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Times `frame` against an empty clear-and-swap, in alternating blocks of frames of one run,
// and reports the medians of both and their ratio, on the clock and in CPU time per frame.
template <class F>
void MeasureAgainstClearAndSwap(benchmark::State& state, desktop::DesktopApp& app, F&& frame) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  auto& r = app.renderer();
  auto clearAndSwap = [&] {
    r.BeginFrame(app.drawableWidth(), app.drawableHeight());
    r.EndFrame();
    SDL_GL_SwapWindow(window);
  };
  for (int i = 0; i < 10; ++i) clearAndSwap(), frame();  // warm up
  // A block of frames of `work`: the time of each, and the block's CPU time per frame.
  constexpr int kBlock = 20;
  auto block = [](auto& work, std::vector<double>& times, std::vector<double>& cpuPerFrame) {
    const double cpu = ProcessCpuMillis();
    for (int i = 0; i < kBlock; ++i) times.push_back(bench::MicrosOf(work));
    cpuPerFrame.push_back((ProcessCpuMillis() - cpu) / kBlock);
  };
  std::vector<double> baseline, scene, baselineCpu, sceneCpu;
  for (auto _ : state) {
    block(clearAndSwap, baseline, baselineCpu);
    block(frame, scene, sceneCpu);
  }
  const double b = bench::Median(baseline), f = bench::Median(scene);
  state.counters["clear_swap_ms"] = b / 1e3;
  state.counters["scene_ms"] = f / 1e3;
  state.counters["ratio"] = b > 0 ? f / b : 0;
  // Mesa's rasteriser draws on many threads: on a loaded machine they wait for cores, which
  // the clock counts and the process's CPU time does not.
  const double bc = bench::Median(baselineCpu), fc = bench::Median(sceneCpu);
  state.counters["clear_swap_cpu_ms"] = bc;
  state.counters["scene_cpu_ms"] = fc;
  state.counters["cpu_ratio"] = bc > 0 ? fc / bc : 0;
  state.counters["draw_calls"] = app.renderer().drawCalls();
}

void BM_RenderTestSceneVsClearAndSwap(benchmark::State& state) {
  engine::Engine engine;
  auto app = OpenWindow(state);
  if (!app) return;
  desktop::BuildTestScene();
  desktop::AddLanguageOverlay(*app);
  MeasureAgainstClearAndSwap(state, *app, [&] { app->Present(); });
}

// The busiest level in play (three boxes, 25 foods, the home screen gone), as the game's
// window draws it (with its vignette): one tick and one picture a frame.
void BM_RenderLevelInPlayVsClearAndSwap(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / "lunchbox_render_bench";
  std::filesystem::remove_all(data);
  driver::HostOptions options;
  options.dataDir = data.string();
  options.headless = false;
  driver::GameHost host(options);
  auto app = OpenWindow(state, 0.32f, static_cast<int>(state.range(0)));
  if (!app) return;
  engine::Engine& engine = host.engine();
  bench::Frames(engine, 10);
  DataMgr::curLevel = bench::LevelWithRealNumber(24);
  DataMgr::gameState = GameState::GamePlaying;
  UIManager::Instance()->DestroyUI(UIName::UIStart);  // as the start button does
  UIGame::Current()->StartLevel();
  bench::Frames(engine, 200);  // past the level's opening
  MeasureAgainstClearAndSwap(state, *app, [&] {
    engine.Tick(bench::kFrame);
    app->Present();
  });
  state.counters["foods"] = static_cast<double>(DataMgr::list_create_Foods.size());
  std::filesystem::remove_all(data);
}
// The argument: the samples per pixel asked of the display (4, as the game asks; 0: none).
BENCHMARK(BM_RenderLevelInPlayVsClearAndSwap)
    ->ArgName("multisamples")
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

BENCHMARK(BM_RenderTestSceneVsClearAndSwap)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
#endif
