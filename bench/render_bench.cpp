// Frame time of the desktop renderer (under Mesa when run under Xvfb) against an empty
// clear-and-swap loop measured in the same run; needs a display and the desktop build.
#ifdef LUNCHBOX_DESKTOP
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/desktop/desktop_app.h"
#include "app/desktop/test_scene.h"
#include "engine/core/engine.h"

namespace {

// Seconds per frame of `frame`, averaged over `count` frames.
template <class F>
double SecondsPerFrame(int count, F&& frame) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
}

void BM_RenderTestSceneVsClearAndSwap(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no display");
    return;
  }
  engine::Engine engine;
  desktop::DesktopOptions options;
  options.vsync = false;
  std::unique_ptr<desktop::DesktopApp> app;
  try {
    app = std::make_unique<desktop::DesktopApp>(options);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  auto& r = app->renderer();
  auto clearAndSwap = [&] {
    r.BeginFrame(app->drawableWidth(), app->drawableHeight());
    r.EndFrame();
    SDL_GL_SwapWindow(window);
  };
  for (int i = 0; i < 10; ++i) clearAndSwap();  // warm up
  double baseline = SecondsPerFrame(120, clearAndSwap);

  desktop::BuildTestScene();
  desktop::AddLanguageOverlay(*app);
  for (int i = 0; i < 10; ++i) app->Present();
  for (auto _ : state) app->Present();

  double scene = SecondsPerFrame(120, [&] { app->Present(); });
  state.counters["clear_swap_ms"] = baseline * 1e3;
  state.counters["scene_ms"] = scene * 1e3;
  state.counters["ratio"] = baseline > 0 ? scene / baseline : 0;
}
BENCHMARK(BM_RenderTestSceneVsClearAndSwap)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
