/*
 * Measures the frame rate and draws it as a running overlay or a results page. Update counts
 * frames through Measure and reacts to changes of displayType, the state that decides what is
 * measured and shown; LateUpdate then draws the page for it. The benchmark calls and the show/hide
 * key work by setting displayType. Layout fills the rectangle arrays ahead of drawing and records
 * the screen size it used, so a resize triggers a new layout. Apart from the frame rate settings
 * in Start, the component's frame work depends on isDebugBuild.
 */
#include "game/online/fps_counter.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/component_registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"

namespace QuarnelFW {

ENGINE_REGISTER_COMPONENT(FPSCounter);

namespace {

std::string OneDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

// One pixel right and down, for the shadow copy of a text.
engine::DebugRect Shifted(engine::DebugRect r) {
  return {r.x + 1, r.y + 1, r.width, r.height};
}

}  // namespace

// Blends linearly between the two keys around t, which must be in ascending order of time. With
// the keys set in Awake, t = 0.25 lies halfway between red at 0 and yellow at 0.5 and gives (1,
// 0.5, 0, 1).
engine::Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return engine::Color::White();
  // Handles everything up to the first key, so the loop can start at 1 and keys[i - 1] exists.
  if (t <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1;
      return {a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
              a.color.b + (b.color.b - a.color.b) * f, a.color.a + (b.color.a - a.color.a) * f};
    }
  }
  return keys.back().color;
}

void FPSCounter::Awake() {
  instance = this;
  gradient.keys = {{{1, 0, 0, 1}, 0}, {{1, 1, 0, 1}, 0.5f}, {{0, 1, 0, 1}, 1}};
}

void FPSCounter::OnDestroy() {
  // The newest counter to wake owns instance; destroying an older one must not clear it.
  if (instance == this) instance = nullptr;
}

void FPSCounter::Start() {
  // The rate is measured free-running: no vertical sync, only the target rate as a cap.
  engine::Application::SetVSyncCount(0);
  engine::Application::SetTargetFrameRate(Rate);
  // The frame rate settings above apply with or without a debug build; the styles and the delayed
  // restart do not.
  if (!isDebugBuild) return;
  SetUpStyles();
  // Schedules one restart half a second in, so that what was counted before it is dropped.
  restartAt_ = engine::Time::time() + 0.5;
}

void FPSCounter::SetUpStyles() {
  styleHeader = {fontResult, 24, label, engine::TextAnchor::UpperCenter};
  styleBig = {fontRun, 24, {0, 1, 0, 1}, engine::TextAnchor::UpperRight};
  // A copy, so the colour Measure later gives styleBig does not reach the shadow.
  styleBigShadow = styleBig;
  styleBigShadow.color = fontShadow;
  styleSmall = {fontRun, 12, engine::Color::White(), engine::TextAnchor::UpperRight};
  styleSmallShadow = styleSmall;
  styleSmallShadow.color = fontShadow;
  styleSmallLabel = styleSmall;
  styleSmallLabel.color = label;
}

void FPSCounter::RestartMeasurement() {
  tStamp = tStampTemp = engine::Time::realtimeSinceStartup();
  totalFrameCount = tempFrameCount = 0;
  currentFPS = averageFPS = 0;
  // Starts high so that the first sample below it becomes the minimum; the maximum starts at 0 for
  // the same reason.
  minimumFPS = 999.9f;
  maximumFPS = 0;
}

engine::Color FPSCounter::RateColor(float rate) const {
  // Maps gradientRange onto 0 to 1, so its two ends must differ. A range of 20 to 60 would put a
  // rate of 40 at 0.5, yellow; rates outside the range are clamped to the end colours.
  float t = (rate - gradientRange.x) / (gradientRange.y - gradientRange.x);
  return gradient.Evaluate(std::clamp(t, 0.0f, 1.0f));
}

void FPSCounter::Update() {
  if (!isDebugBuild) return;
  if (restartAt_ >= 0 && engine::Time::time() >= restartAt_) {
    // A negative value marks the restart as done, so it happens once.
    restartAt_ = -1;
    RestartMeasurement();
  }
  // Catches a change of displayType wherever it was made, on the first Update after it. Entering
  // the running page restarts the measurement, so a key press or StartBenchmark gets a fresh start
  // here.
  if (displayType != oldDisplayType) {
    if (displayType == GUIType::DisplayRunning) {
      RestartMeasurement();
      LayOutRunPage();
    } else if (displayType == GUIType::DisplayResults) {
      LayOutResultsPage();
      ShowAverageOnResults();
    }
    oldDisplayType = displayType;
  }
  if (acceptInput && engine::Input::GetKeyDown(showHideButton)) {
    if (displayType == GUIType::DisplayRunning) {
      displayType = GUIType::DisplayNothing;
      return;
    }
    if (displayType == GUIType::DisplayNothing) {
      displayType = GUIType::DisplayRunning;
      // Counts the current frame at once, since the other branch is skipped in a frame with the
      // key press.
      Measure();
    }
  } else {
    // While nothing is shown this returns early, so a reset request stays pending until the
    // counter is visible again.
    if (displayType == GUIType::DisplayNothing) return;
    if (displayType == GUIType::DisplayRunning) Measure();
  }
  if (reset) {
    reset = false;
    RestartMeasurement();
  }
}

// Counts the frame, then updates the figures once more than interval seconds have passed since the
// last sample. Between samples the texts and colours stay as they were.
void FPSCounter::Measure() {
  ++totalFrameCount;
  ++tempFrameCount;
  double now = engine::Time::realtimeSinceStartup();
  if (now - tStampTemp <= interval) return;
  // Frames since the last sample over the time they took: 30 frames in 0.5 s give 60.
  currentFPS = static_cast<float>(tempFrameCount / (now - tStampTemp));
  // Total frames over total time, not the mean of the samples, so every frame since the restart
  // counts equally.
  averageFPS = now > tStamp ? static_cast<float>(totalFrameCount / (now - tStamp)) : 0;
  minimumFPS = std::min(minimumFPS, currentFPS);
  maximumFPS = std::max(maximumFPS, currentFPS);
  tempFrameCount = 0;
  tStampTemp = now;
  currentFPSText = "FPS " + OneDecimal(currentFPS);
  avgFPSText = OneDecimal(averageFPS);
  minFPSText = OneDecimal(minimumFPS);
  maxFSPText = OneDecimal(maximumFPS);
  colorCurrent = RateColor(currentFPS);
  styleBig.color = colorCurrent;
}

void FPSCounter::LayOutRunPage() {
  screenSize = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  // Text is right-aligned in rectangles that start at x = 0, so these widths set where it ends:
  // values 34 pixels from the screen's right edge, labels 68.
  columnRight = screenSize.x - 34;
  columnLeft = screenSize.x - 68;
  // 0 value, 1 its shadow; then per row (avg, min, max): label, label shadow, value, value shadow.
  rectsRun[0] = {0, 4, columnRight, 30};
  rectsRun[1] = Shifted(rectsRun[0]);
  for (int row = 0; row < 3; ++row) {
    float y = 36 + 16.0f * row;
    // Four rectangles a row after the first two: the rows start at 2, 6 and 10 and use the indices
    // up to 13. DrawRunPage repeats this arithmetic, so both must change together.
    int at = 2 + row * 4;
    rectsRun[at] = {0, y, columnLeft, 16};
    rectsRun[at + 1] = Shifted(rectsRun[at]);
    rectsRun[at + 2] = {0, y, columnRight, 16};
    rectsRun[at + 3] = Shifted(rectsRun[at + 2]);
  }
}

void FPSCounter::LayOutResultsPage() {
  screenSize = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  float w = screenSize.x, mid = screenSize.y / 2;
  rectsResult[0] = {w / 2 - 64, mid - 200, 128, 128};  // logo
  rectsResult[1] = {0, mid - 60, w, 30};               // header
  for (int row = 0; row < 3; ++row) {
    // The rows sit at mid - 20, mid + 4 and mid + 28. On a screen 800 wide, right-aligned labels
    // end at 400 and left-aligned values begin at 408, leaving a gap of 8.
    float y = mid - 20 + 24.0f * row;
    rectsResult[2 + row * 2] = {0, y, w / 2, 24};          // label
    rectsResult[3 + row * 2] = {w / 2 + 8, y, w / 2, 24};  // value
  }
  rectsResult[8] = {0, mid + 70, w, 20};  // instructions
  rectsResult[9] = Shifted(rectsResult[8]);
}

void FPSCounter::ShowAverageOnResults() {
  // Uses the average of the last completed sample; frames counted since then are not included.
  colorAvg = RateColor(averageFPS);
  avgTextGUI = OneDecimal(averageFPS);
}

void FPSCounter::StartBenchmark() {
  RestartMeasurement();
  LayOutRunPage();
  displayType = GUIType::DisplayRunning;
}

void FPSCounter::StopBenchmark() {
  // The next Update sees the changed displayType and repeats this layout and average; doing it
  // here makes the page ready for a draw before that.
  LayOutResultsPage();
  displayType = GUIType::DisplayResults;
  ShowAverageOnResults();
}

void FPSCounter::LateUpdate() {
  if (!isDebugBuild || displayType == GUIType::DisplayNothing) return;
  engine::Vector2 now{static_cast<float>(engine::Screen::width()),
                      static_cast<float>(engine::Screen::height())};
  // Both layout functions store screenSize, so after either of them this is false until the window
  // changes.
  bool resized = now != screenSize;
  if (displayType == GUIType::DisplayRunning) {
    if (resized) LayOutRunPage();
    DrawRunPage();
  } else if (displayType == GUIType::DisplayResults) {
    if (resized) LayOutResultsPage();
    DrawResultsPage();
  }
}

void FPSCounter::DrawRunPage() {
  using engine::DebugText;
  // Shadows are drawn before their texts, so that the text lies on top.
  DebugText::Label(rectsRun[1], currentFPSText, styleBigShadow);
  DebugText::Label(rectsRun[0], currentFPSText, styleBig);
  // Pointers in the same order as the labels, so one row index picks the matching pair without
  // copying the strings.
  const std::string* values[] = {&avgFPSText, &minFPSText, &maxFSPText};
  const char* labels[] = {"Avg:", "Min:", "Max:"};
  for (int row = 0; row < 3; ++row) {
    int at = 2 + row * 4;
    DebugText::Label(rectsRun[at + 1], labels[row], styleSmallShadow);
    DebugText::Label(rectsRun[at], labels[row], styleSmallLabel);
    DebugText::Label(rectsRun[at + 3], *values[row], styleSmallShadow);
    DebugText::Label(rectsRun[at + 2], *values[row], styleSmall);
  }
}

void FPSCounter::DrawResultsPage() {
  using engine::DebugText;
  if (showLogoOnResultsScreen && logo) DebugText::Picture(rectsResult[0], logo);
  DebugText::Label(rectsResult[1], resultHeaderGUI, styleHeader);
  // Styles are derived from copies, leaving styleHeader unchanged for the next frame; labels keep
  // its font and colour.
  engine::DebugTextStyle labelStyle = styleHeader;
  labelStyle.fontSize = 16;
  labelStyle.alignment = engine::TextAnchor::UpperRight;
  engine::DebugTextStyle valueStyle = labelStyle;
  valueStyle.alignment = engine::TextAnchor::UpperLeft;
  valueStyle.color = engine::Color::White();
  engine::DebugTextStyle avgStyle = valueStyle;
  avgStyle.color = colorAvg;
  DebugText::Label(rectsResult[2], reslutLabelAvgGUI, labelStyle);
  DebugText::Label(rectsResult[3], avgTextGUI, avgStyle);
  DebugText::Label(rectsResult[4], "MINIMUM FPS:", labelStyle);
  // Minimum and maximum reuse the texts Measure wrote last; they hold still because Update does
  // not measure on this page.
  DebugText::Label(rectsResult[5], minFPSText, valueStyle);
  DebugText::Label(rectsResult[6], "MAXIMUM FPS:", labelStyle);
  DebugText::Label(rectsResult[7], maxFSPText, valueStyle);
  engine::DebugTextStyle small = styleSmallShadow;
  small.alignment = engine::TextAnchor::UpperCenter;
  DebugText::Label(rectsResult[9], instructions, small);
  // The same style serves twice: first in the shadow colour, then recoloured for the text above
  // it.
  small.color = label;
  DebugText::Label(rectsResult[8], instructions, small);
}

}  // namespace QuarnelFW
