// A frame with a busy screen (a scrolling list of 60 rows, each a button with an image and a
// text, inside a mask) against the empty frame: layout, pointer handling with a finger down,
// and collecting the draw lists a renderer would read. Only one engine may exist at a time, so
// the two are measured in alternating rounds; the figures are medians over all rounds.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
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

void BM_UIScreenFrameVsEmptyFrame(benchmark::State& state) {
  std::vector<double> ui, empty;
  for (auto _ : state) {
    bench::TimeEmptyFrames(400, empty);
    Engine engine;
    GameObject* canvas = CreateCanvasObject("Canvas");
    BuildScreen(canvas->transform());
    Input::SimulatePointerDown({540, 960});
    engine.Tick(bench::kFrame);
    float y = 960;
    for (int i = 0; i < 400; ++i) {
      y = y > 1500 ? 600 : y + 7;
      Input::SimulatePointerMove({540, y});
      ui.push_back(bench::MicrosOf([&] {
        engine.Tick(bench::kFrame);
        benchmark::DoNotOptimize(Canvas::CollectAllDrawLists());
      }));
    }
    Input::SimulatePointerUp({540, y});
    engine.Tick(bench::kFrame);
  }
  const double u = bench::Median(ui), e = bench::Median(empty);
  state.counters["ui_frame_us"] = u;
  state.counters["empty_frame_us"] = e;
  state.counters["ratio"] = e > 0 ? u / e : 0;
}

}  // namespace

BENCHMARK(BM_UIScreenFrameVsEmptyFrame)->Iterations(15)->Unit(benchmark::kMillisecond);
