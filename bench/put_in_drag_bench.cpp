// One headless frame of a level while the player drags, against an idle frame of the same
// level, in one run: the busiest level (three boxes, 25 foods) with the finger dragged across
// the cells of the lifted box, and the busiest drag-mode level with a food held and moving.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "app/driver/game_host.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/puzzle/check_point.h"
#include "game/puzzle/check_point_manager.h"
#include "game/puzzle/obj_items.h"
#include "game/puzzle/put_in_mode_drag_panel.h"
#include "game/puzzle/ui_game.h"
#include "game/tables/level_config.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60;

double LevelWithRealNumber(double realLevel) {
  for (const auto& row : LevelConfig::list)
    if (row.RealLevel == realLevel) return row.id;
  return 1;
}

Vector2 ScreenOf(const Vector3& world) {
  Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

void Frames(engine::Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.Tick(kFrame);
}

void Tap(engine::Engine& engine, const Vector2& at) {
  engine::Input::SimulatePointerDown(at);
  Frames(engine, 1);
  engine::Input::SimulatePointerUp(at);
  Frames(engine, 1);
}

// The median microseconds of `frames` frames (the machine's other work shows as outliers, not
// as a shift); `step(i)` runs before frame i, outside the measured time.
template <class Step>
double MicrosPerFrame(engine::Engine& engine, int frames, Step step) {
  std::vector<double> times;
  times.reserve(frames);
  for (int i = 0; i < frames; ++i) {
    step(i);
    auto start = std::chrono::steady_clock::now();
    engine.Tick(kFrame);
    times.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
  return times[frames / 2];
}

// The level in play, its opening over, the put-in panel taking input.
void StartLevel(engine::Engine& engine, double realLevel) {
  Frames(engine, 10);
  DataMgr::curLevel = LevelWithRealNumber(realLevel);
  DataMgr::gameState = GameState::GamePlaying;
  UIManager::Instance()->DestroyUI(UIName::UIStart);  // as the start button does
  UIGame::Current()->StartLevel();
  Frames(engine, 200);
}

// Runs `body(engine)` on a fresh game with its own save folder, the level of `realLevel` in play.
template <class Body>
void OnLevel(const char* folder, double realLevel, Body body) {
  engine::Log::SetEchoEnabled(false);
  auto dir = std::filesystem::temp_directory_path() / folder;
  std::filesystem::remove_all(dir);
  driver::HostOptions options;
  options.dataDir = dir.string();
  {
    driver::GameHost host(options);
    StartLevel(host.engine(), realLevel);
    body(host.engine());
  }
  std::filesystem::remove_all(dir);
}

void Report(benchmark::State& state, double idle, double drag) {
  state.counters["idle_frame_us"] = idle;
  state.counters["drag_frame_us"] = drag;
  state.counters["ratio"] = idle > 0 ? drag / idle : 0;
}

void BM_BusiestLevelDragAcrossCellsVsIdle(benchmark::State& state) {
  double idle = 0, drag = 0;
  OnLevel("lunchbox-bench-putin-click", 24, [&](engine::Engine& engine) {
    // Lift the top box, choose the first dish.
    ObjItems& box = *DataMgr::list_create_Box.back();
    engine::Bounds b = box.collider->bounds();
    Tap(engine,
        ScreenOf({b.center.x, box.transform().position().y + 0.3f, b.center.z - b.extents.z + 0.02f}));
    Frames(engine, 120);
    Tap(engine, ScreenOf(DataMgr::list_create_Dish.front()->transform().position()));
    const auto& cells = box.checkPointManager->list_allSmallPoint;
    const Vector2 a = ScreenOf(cells.front()->transform().position());
    const Vector2 z = ScreenOf(cells.back()->transform().position());
    for (auto _ : state) Frames(engine, 1);
    idle = MicrosPerFrame(engine, 600, [](int) {});
    engine::Input::SimulatePointerDown(a);
    Frames(engine, 1);
    drag = MicrosPerFrame(engine, 600, [&](int i) {
      const float t = 0.5f + 0.5f * std::sin(i * 0.2f);
      engine::Input::SimulatePointerMove(a + (z - a) * t + Vector2(0, (i % 2) * 3.0f));
    });
    engine::Input::SimulatePointerUp(a);
    Frames(engine, 1);
    state.counters["foods"] = static_cast<double>(DataMgr::list_create_Foods.size());
  });
  Report(state, idle, drag);
}
BENCHMARK(BM_BusiestLevelDragAcrossCellsVsIdle)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_DragModeFoodHeldVsIdle(benchmark::State& state) {
  double idle = 0, drag = 0;
  OnLevel("lunchbox-bench-putin-drag", 13, [&](engine::Engine& engine) {
    for (auto _ : state) Frames(engine, 1);
    idle = MicrosPerFrame(engine, 600, [](int) {});
    ObjItems& food = *DataMgr::list_create_Foods.front();
    const Vector2 at = ScreenOf(food.transform().position());
    engine::Input::SimulatePointerDown(at);
    Frames(engine, 1);
    // Round and round beside the tray, over no target.
    drag = MicrosPerFrame(engine, 600, [&](int i) {
      engine::Input::SimulatePointerMove(at + Vector2(40 * std::cos(i * 0.2f), 40 + 40 * std::sin(i * 0.2f)));
    });
    engine::Input::SimulatePointerUp(at);
    Frames(engine, 1);
  });
  Report(state, idle, drag);
}
BENCHMARK(BM_DragModeFoodHeldVsIdle)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
