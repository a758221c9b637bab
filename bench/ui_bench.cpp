// A frame with a busy screen (a scrolling list of 60 rows, each a button with an image and a
// text, inside a mask) against the empty frame, measured side by side: layout, pointer
// handling with a finger down, and collecting the draw lists a renderer would read.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

RectTransform* Rect(GameObject* go) {
  // The cast is unchecked, so pass only objects whose transform is a RectTransform, as with those
  // made here by CreateUIObject.
  return static_cast<RectTransform*>(&go->transform());
}

void BuildScreen(Transform& canvas) {
  GameObject* view = CreateUIObject("Scroll View", &canvas);
  Rect(view)->sizeDelta = {900, 1400};
  view->AddComponent<Image>();
  view->AddComponent<RectMask2D>();
  GameObject* content = CreateUIObject("Content", &view->transform());
  // Each row takes 120 plus a spacing of 10, so 60 rows need 60 * 130 = 7800, far more than the
  // 1400 of the view, which leaves plenty to scroll.
  Rect(content)->sizeDelta = {900, 60 * 130};
  auto* group = content->AddComponent<VerticalLayoutGroup>();
  group->spacing = 10;
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = Rect(content);
  for (int i = 0; i < 60; ++i) {
    GameObject* row = CreateUIObject("row" + std::to_string(i), &content->transform());
    Rect(row)->sizeDelta = {900, 120};
    row->AddComponent<Image>();
    row->AddComponent<Button>();
    GameObject* label = CreateUIObject("label", &row->transform());
    Rect(label)->sizeDelta = {700, 100};
    auto* text = label->AddComponent<Text>();
    text->fontSize = 40;
    // The colour tag gives every label rich text to parse; row 2 reads "Level 3" followed by a
    // coloured 200.
    text->text = "Level " + std::to_string(i + 1) + " <color=#FFCC00>" + std::to_string(i * 100) + "</color>";
  }
}

double SecondsOf(auto&& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_UIScreenFrameVsEmptyFrame(benchmark::State& state) {
  double ui = 0, empty = 0;
  long frames = 0;
  {
    Engine engine;
    GameObject* canvas = CreateCanvasObject("Canvas");
    BuildScreen(canvas->transform());
    // The press gets a frame of its own before the loop, so the moves that follow belong to a
    // finger already down and the first frame stays out of the sums.
    Input::SimulatePointerDown({540, 960});
    engine.Tick(1.0f / 60);
    float y = 960;
    for (auto _ : state) {
      // The finger climbs 7 per frame from 960 to 1506, the first value above 1500, then jumps
      // back to 600 and climbs again.
      y = y > 1500 ? 600 : y + 7;
      Input::SimulatePointerMove({540, y});
      // The pointer move stays outside this timing; DoNotOptimize keeps the collected draw lists
      // from being discarded as unused.
      ui += SecondsOf([&] {
        engine.Tick(1.0f / 60);
        benchmark::DoNotOptimize(Canvas::CollectAllDrawLists());
      });
      ++frames;
    }
  }
  {
    // The first engine is gone by now, as its block has closed. Running the same number of frames
    // makes the two averages comparable.
    Engine engine;
    for (long i = 0; i < frames; ++i) empty += SecondsOf([&] { engine.Tick(1.0f / 60); });
  }
  state.counters["ui_frame_us"] = ui / frames * 1e6;
  state.counters["empty_frame_us"] = empty / frames * 1e6;
  state.counters["ratio"] = empty > 0 ? ui / empty : 0;
}

}  // namespace

BENCHMARK(BM_UIScreenFrameVsEmptyFrame)->Unit(benchmark::kMicrosecond);
