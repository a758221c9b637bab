// Frame time of the desktop renderer (under Mesa when run under Xvfb) against an empty
// clear-and-swap loop measured in the same run; needs a display and the desktop build.
#ifdef LUNCHBOX_DESKTOP
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/desktop/desktop_app.h"
#include "app/desktop/test_scene.h"
#include "app/driver/game_host.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"

namespace {

// Seconds per frame of `frame`, averaged over `count` frames.
template <class F>
double SecondsPerFrame(int count, F&& frame) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
}

// Opens the window for a benchmark; nullptr (and the benchmark skipped) without a display.
std::unique_ptr<desktop::DesktopApp> OpenWindow(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no display");
    return nullptr;
  }
  desktop::DesktopOptions options;
  options.vsync = false;
  options.sound = false;
  try {
    return std::make_unique<desktop::DesktopApp>(options);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return nullptr;
  }
}

// Times `frame` against an empty clear-and-swap loop in the same run, and reports both.
template <class F>
void MeasureAgainstClearAndSwap(benchmark::State& state, desktop::DesktopApp& app, F&& frame) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  auto& r = app.renderer();
  auto clearAndSwap = [&] {
    r.BeginFrame(app.drawableWidth(), app.drawableHeight());
    r.EndFrame();
    SDL_GL_SwapWindow(window);
  };
  for (int i = 0; i < 10; ++i) clearAndSwap();  // warm up
  double baseline = SecondsPerFrame(120, clearAndSwap);
  for (int i = 0; i < 10; ++i) frame();
  for (auto _ : state) frame();
  double scene = SecondsPerFrame(120, frame);
  state.counters["clear_swap_ms"] = baseline * 1e3;
  state.counters["scene_ms"] = scene * 1e3;
  state.counters["ratio"] = baseline > 0 ? scene / baseline : 0;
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

// The game's own scene (home screen and the first level behind it), one tick and one
// picture a frame; skipped while there is no game scene.
void BM_RenderGameSceneVsClearAndSwap(benchmark::State& state) {
  driver::HostOptions options;
  if (!engine::Resources::LoadPrefab(options.scene)) {
    state.SkipWithError("no game scene yet");
    return;
  }
  auto data = std::filesystem::temp_directory_path() / "lunchbox_render_bench";
  std::filesystem::remove_all(data);
  options.dataDir = data.string();
  options.headless = false;
  driver::GameHost host(options);
  auto app = OpenWindow(state);
  if (!app) return;
  for (int i = 0; i < 60; ++i) host.engine().Tick(1 / 60.0f);  // past start-up
  MeasureAgainstClearAndSwap(state, *app, [&] {
    host.engine().Tick(1 / 60.0f);
    app->Present();
  });
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_RenderGameSceneVsClearAndSwap)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RenderTestSceneVsClearAndSwap)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
