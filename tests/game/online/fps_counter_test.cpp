/*
 * Runs the frame rate counter at a steady 60 virtual frames a second and checks its figures,
 * colours and pages. The counter draws through engine::DebugText, and the tests read those draws
 * back as plain text. The fixture forces the static isDebugBuild on, because the counter draws
 * nothing without it, and afterwards restores the value that belongs to the build.
 */
#include "game/online/fps_counter.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace QuarnelFW {
namespace {

class FPSCounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPSCounter::isDebugBuild = true;
    engine::DebugText::Clear();
    engine::Input::EnsureInstalled();
    counter = engine::GameObject::Create("FPS")->AddComponent<FPSCounter>();
  }
  void TearDown() override {
    FPSCounter::isDebugBuild =
#ifdef NDEBUG
        false;
#else
        true;
#endif
    engine::DebugText::Clear();
    engine::Application::Reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60);
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    // Copies the texts of the current draws, so a result stays valid when later frames draw anew.
    for (auto& d : engine::DebugText::Draws()) texts.push_back(d.text);
    return texts;
  }
  bool Drew(const std::string& text) {
    auto texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  engine::Engine engine;
  FPSCounter* counter = nullptr;
};

TEST_F(FPSCounterTest, MeasuresTheFrameRateAndDrawsTheLivePage) {
  EXPECT_EQ(FPSCounter::instance, counter);
  // Two seconds, long enough for the measured rate to settle at 60.
  Frames(120);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::Application::vSyncCount(), 0);  // measured without vertical sync
  EXPECT_NEAR(counter->currentFPS, 60, 1);
  EXPECT_EQ(counter->currentFPSText, "FPS 60.0");
  EXPECT_EQ(engine::DebugText::Draws().size(), 14u);
  EXPECT_TRUE(Drew("FPS 60.0"));
  EXPECT_TRUE(Drew("Avg:"));
  EXPECT_TRUE(Drew("Max:"));
  EXPECT_NEAR(counter->colorCurrent.g, 1, 1e-3);  // green at 60 and above
  EXPECT_NEAR(counter->colorCurrent.r, 0, 0.05);
}

TEST_F(FPSCounterTest, TheKeyHidesAndShowsTheOverlay) {
  Frames(30);
  engine::Input::SimulateKeyDown(engine::KeyCode::Backspace);
  // The key is released before the frame runs, yet the press still counts; without the release the
  // next key-down would not be a new press.
  engine::Input::SimulateKeyUp(engine::KeyCode::Backspace);
  Frames(2);
  EXPECT_EQ(counter->displayType, GUIType::DisplayNothing);
  EXPECT_TRUE(engine::DebugText::Draws().empty());
  engine::Input::SimulateKeyDown(engine::KeyCode::Backspace);
  Frames(1);
  EXPECT_EQ(counter->displayType, GUIType::DisplayRunning);
  EXPECT_FALSE(engine::DebugText::Draws().empty());
}

TEST_F(FPSCounterTest, TheResultsPageShowsTheAverageInItsColour) {
  Frames(90);
  counter->StopBenchmark();
  // The results page is drawn by the frame after StopBenchmark, not by the call itself.
  Frames(1);
  EXPECT_TRUE(Drew("BENCHMARK RESULTS"));
  EXPECT_TRUE(Drew("AVERAGE FPS:"));
  EXPECT_TRUE(Drew("MINIMUM FPS:"));
  EXPECT_TRUE(Drew(counter->instructions));
  // stof reads the leading number and ignores what follows it.
  EXPECT_NEAR(std::stof(counter->avgTextGUI), 60, 2);
  counter->StartBenchmark();
  Frames(1);
  EXPECT_EQ(counter->displayType, GUIType::DisplayRunning);
  // The minimum is back at its high starting value, and one frame is too short to have replaced
  // it.
  EXPECT_EQ(counter->minimumFPS, 999.9f);
}

TEST_F(FPSCounterTest, RatesMapOntoTheGradientFromRedToGreen) {
  // The scale runs from 15 (red) to 60 (green) with yellow at the middle, (15 + 60) / 2 = 37.5.
  // Rates outside it, such as 0 and 200, take the colour of the nearer end.
  EXPECT_EQ(counter->RateColor(15), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(counter->RateColor(0), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(counter->RateColor(37.5f), (engine::Color{1, 1, 0, 1}));
  EXPECT_EQ(counter->RateColor(60), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(counter->RateColor(200), (engine::Color{0, 1, 0, 1}));
}

TEST_F(FPSCounterTest, OutsideADebugBuildItDrawsNothing) {
  // The counter was created with the flag on, so it has to look at the flag while running and not
  // just at its start.
  FPSCounter::isDebugBuild = false;
  Frames(60);
  EXPECT_TRUE(engine::DebugText::Draws().empty());
  EXPECT_EQ(counter->totalFrameCount, 0);
}

TEST_F(FPSCounterTest, ItsInstanceGoesWithIt) {
  // Destroyed at once and not at the end of a frame, so the static pointer can be checked on the
  // next line.
  engine::DestroyImmediate(&counter->gameObject());
  EXPECT_EQ(FPSCounter::instance, nullptr);
}

}  // namespace
}  // namespace QuarnelFW
