#pragma once
// A debug overlay that measures the frame rate and draws it over the game (current value,
// average, minimum, maximum), or a benchmark results page. It measures and draws only in
// debug builds. Nothing in the game creates it; a developer puts it on a scene.
// Backspace hides and shows it.
#include <array>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/input/key_code.h"
#include "engine/math/types.h"
#include "engine/render/debug_text.h"
#include "engine/render/sprite.h"

namespace QuarnelFW {

enum class GUIType { DisplayRunning = 0, DisplayResults = 1, DisplayNothing = 2 };

// A colour gradient of keys at positions 0..1, evaluated linearly between them.
struct ColorGradient {
  struct Key {
    engine::Color color;
    float time;
  };
  std::vector<Key> keys;
  engine::Color Evaluate(float t) const;
};

class FPSCounter : public engine::Component {
 public:
  // Whether this is a debug build; outside one the overlay does nothing. Tests switch it on.
  inline static bool isDebugBuild =
#ifdef NDEBUG
      false;
#else
      true;
#endif
  inline static FPSCounter* instance = nullptr;  // the one created last

  float interval = 0.25f;
  GUIType displayType = GUIType::DisplayRunning;
  engine::Vector2 gradientRange{15, 60};
  std::string fontRun, fontResult;
  std::shared_ptr<engine::Sprite> logo;
  bool showLogoOnResultsScreen = true;
  engine::KeyCode showHideButton = engine::KeyCode::Backspace;
  bool acceptInput = true;
  bool reset = false;
  float currentFPS = 0, averageFPS = 0, minimumFPS = 0, maximumFPS = 0;
  int totalFrameCount = 0, tempFrameCount = 0;
  double tStamp = 0, tStampTemp = 0;
  std::string currentFPSText, avgFPSText, minFPSText, maxFSPText;
  engine::DebugTextStyle styleBig, styleBigShadow, styleSmall, styleSmallShadow, styleSmallLabel, styleHeader;
  std::array<engine::DebugRect, 14> rectsRun{};
  std::array<engine::DebugRect, 10> rectsResult{};
  ColorGradient gradient;
  float columnRight = 0, columnLeft = 0;
  engine::Color fontShadow{0, 0, 0, 0.5f};
  engine::Color label{0.8f, 0.8f, 0.8f, 1};
  engine::Color colorCurrent = engine::Color::White(), colorAvg = engine::Color::White();
  std::string resultHeaderGUI = "BENCHMARK RESULTS";
  std::string reslutLabelAvgGUI = "AVERAGE FPS:";
  std::string avgTextGUI;
  std::string instructions = "PRESS SPACEBAR TO RERUN BENCHMARK | PRESS ESCAPE TO RETURN TO MENU";
  engine::Vector2 screenSize{0, 0};
  GUIType oldDisplayType = GUIType::DisplayNothing;
  int Rate = 60;
  float currentFrameTime = 0;

  ENGINE_FIELDS(FPSCounter, interval, displayType, gradientRange, fontRun, fontResult, logo,
                showLogoOnResultsScreen, showHideButton, acceptInput, Rate)

  void Awake() override;
  void Start() override;
  void Update() override;
  // Drawing comes after the frame's updates and tweens.
  void LateUpdate() override;
  void OnDestroy() override;

  void StartBenchmark();
  void StopBenchmark();
  // The gradient's colour of a frame rate: its place in gradientRange, clamped to 0..1.
  engine::Color RateColor(float rate) const;

 private:
  void SetUpStyles();
  void RestartMeasurement();
  void Measure();
  void LayOutRunPage();
  void LayOutResultsPage();
  void ShowAverageOnResults();
  void DrawRunPage();
  void DrawResultsPage();
  double restartAt_ = -1;  // game time of the restart the first run asks for
};

}  // namespace QuarnelFW
