// One headless frame of a level while the player drags, against an idle frame of the same
// level, in alternating blocks of one run: the busiest level (three boxes, 25 foods) with the
// finger dragged across the cells of the lifted box, and the busiest drag-mode level with a
// food held and moving. The figures are the medians of each kind of frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "app/driver/game_host.h"
#include "bench_support.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/puzzle/play/check_point.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"

namespace {

using bench::Frames;
using bench::kFrame;
using engine::Vector2;
using engine::Vector3;

constexpr int kRounds = 30, kFramesPerBlock = 40;

Vector2 ScreenOf(const Vector3& world) {
  Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

void Tap(engine::Engine& engine, const Vector2& at) {
  engine::Input::SimulatePointerDown(at);
  Frames(engine, 1);
  engine::Input::SimulatePointerUp(at);
  Frames(engine, 1);
}

// The level in play, its opening over, the put-in panel taking input.
void StartLevel(engine::Engine& engine, double realLevel) {
  Frames(engine, 10);
  DataMgr::curLevel = bench::LevelWithRealNumber(realLevel);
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

int PlacedFoods() {
  int placed = 0;
  for (const auto& food : DataMgr::list_create_Foods) placed += food && food->isPutIn ? 1 : 0;
  return placed;
}

// Idle frames and drag frames in alternating blocks of the same run, so that the machine's
// other work weighs on both alike: each drag block presses at `from`, moves the finger as
// `at(i)` says, then lifts it at `away`, over nothing, and lets the game settle.
[[gnu::noinline]] void IdleBlock(engine::Engine& engine, std::vector<double>& idle) {
  bench::TimeFrames(engine, kFramesPerBlock, idle);
}
template <class At>
[[gnu::noinline]] void DragBlock(engine::Engine& engine, std::vector<double>& drag, At& at) {
  bench::TimeFrames(engine, kFramesPerBlock, drag, [&](int i) { engine::Input::SimulatePointerMove(at(i)); });
}

template <class At>
void IdleAndDrag(benchmark::State& state, engine::Engine& engine, const Vector2& from, At at,
                 const Vector2& away) {
  std::vector<double> idle, drag;
  auto round = [&] {
    IdleBlock(engine, idle);
    engine::Input::SimulatePointerDown(from);
    Frames(engine, 1);
    DragBlock(engine, drag, at);
    engine::Input::SimulatePointerMove(away);
    Frames(engine, 1);
    engine::Input::SimulatePointerUp(away);
    Frames(engine, 30);
  };
  // A first round unmeasured: a drag across the cells places the chosen dish's foods as it
  // passes them, so the measured rounds all find the same level.
  round();
  idle.clear();
  drag.clear();
  const int placedBefore = PlacedFoods();
  for (auto _ : state)
    for (int i = 0; i < kRounds; ++i) round();
  if (PlacedFoods() != placedBefore) state.SkipWithError("a drag placed a food; the blocks differ");
  const double i = bench::Median(idle), d = bench::Median(drag);
  state.counters["idle_frame_us"] = i;
  state.counters["drag_frame_us"] = d;
  state.counters["ratio"] = i > 0 ? d / i : 0;
  state.counters["foods"] = static_cast<double>(DataMgr::list_create_Foods.size());
}

void BM_BusiestLevelDragAcrossCellsVsIdle(benchmark::State& state) {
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
    IdleAndDrag(
        state, engine, a,
        [&](int i) {
          const float t = 0.5f + 0.5f * std::sin(i * 0.2f);
          return a + (z - a) * t + Vector2(0, (i % 2) * 3.0f);
        },
        Vector2(20, 1900));
  });
}
BENCHMARK(BM_BusiestLevelDragAcrossCellsVsIdle)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DragModeFoodHeldVsIdle(benchmark::State& state) {
  OnLevel("lunchbox-bench-putin-drag", 13, [&](engine::Engine& engine) {
    ObjItems& food = *DataMgr::list_create_Foods.front();
    const Vector2 at = ScreenOf(food.transform().position());
    // Round and round beside the tray, over no target; lifted where it was picked up.
    IdleAndDrag(
        state, engine, at,
        [&](int i) { return at + Vector2(40 * std::cos(i * 0.2f), 40 + 40 * std::sin(i * 0.2f)); }, at);
  });
}
BENCHMARK(BM_DragModeFoodHeldVsIdle)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
