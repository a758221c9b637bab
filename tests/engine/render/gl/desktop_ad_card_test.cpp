// The simulated SDK's advertisement as the desktop window shows it; needs a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/desktop/desktop_app.h"
#include "engine/core/engine.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/desktop_window_fixture.h"
#include "sdk/simulated_sdk.h"

using namespace engine;

namespace {

class DesktopAdCardTest : public DesktopWindowTest {
 protected:
  void SetUp() override {
    DesktopWindowTest::SetUp();
    // A skip in the base SetUp returns from that function only, so it has to be checked again
    // here; otherwise the lines below would go on without a window.
    if (IsSkipped()) return;
    sdk_sim::Settings settings;
    settings.adDuration = -1;  // stays until closed
    sdk_ = std::make_unique<sdk_sim::SimulatedSdk>(settings);
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color(0.2f, 0.6f, 0.3f, 1);
  }
  void TearDown() override {
    // The SDK goes first, while window and engine still exist. The engine gets its last tick
    // before the base class destroys it, and is null if the test was skipped for want of a
    // display.
    sdk_.reset();
    app_.reset();
    if (engine_) engine_->Tick(1 / 60.0f);  // deliver the focus events left in the queue
    DesktopWindowTest::TearDown();
  }
  Color Pixel(int x, int y) { return PixelAt(app_->renderer().ReadPixels(), x, y); }
  std::unique_ptr<sdk_sim::SimulatedSdk> sdk_;
};

TEST_F(DesktopAdCardTest, CardCoversTheGameCountsDownThenCloses) {
  EXPECT_FALSE(desktop::AdCard::Current().showing);
  java::JavaClass(sdk_sim::kBridgeClass).CallStatic("ShowOpenAd");
  sdk_->RunPending();
  ASSERT_TRUE(sdk_->CurrentAd());
  auto state = desktop::AdCard::Current();
  EXPECT_TRUE(state.showing);
  EXPECT_NEAR(state.secondsLeft, desktop::AdCard::kCloseAfterSeconds, 0.01);

  engine_->Tick(1 / 60.0f);
  auto path = std::filesystem::path(LUNCHBOX_BINARY_DIR) / "desktop_ad_card.png";
  ASSERT_TRUE(app_->SaveScreenshot(path.string()));
  const int w = app_->renderer().width(), h = app_->renderer().height();
  Color corner = Pixel(2, 2), middle = Pixel(w / 8 + 4, h / 2);
  // The camera clears to a green of 0.6, so a value under 0.2 cannot be the bare game background.
  EXPECT_LT(corner.g, 0.2f) << "the game is hidden behind the card";
  EXPECT_GT(middle.r, 0.9f) << "the card's panel";

  // A press during the countdown is taken but closes nothing.
  EXPECT_TRUE(app_->adCard().Press({static_cast<float>(w - 40), static_cast<float>(h - 40)}));
  // Press returned true although the ad stays: its result says that the card took the press, not
  // that the ad closed.
  EXPECT_TRUE(sdk_->CurrentAd());

  // The extra 0.1 seconds step past the end of the countdown. The time left then reads exactly 0,
  // not a negative number, and the next press can close the card.
  sdk_->Advance(desktop::AdCard::kCloseAfterSeconds + 0.1);
  EXPECT_EQ(desktop::AdCard::Current().secondsLeft, 0);
  app_->SaveScreenshot((std::filesystem::path(LUNCHBOX_BINARY_DIR) / "desktop_ad_card_close.png").string());
  // The close button sits in the top right corner.
  EXPECT_TRUE(app_->adCard().Press(
      {static_cast<float>(w) - w * 0.12f * 0.8f, static_cast<float>(h) - w * 0.12f * 0.8f}));
  sdk_->RunPending();
  EXPECT_FALSE(sdk_->CurrentAd());
  EXPECT_FALSE(app_->adCard().Press({10, 10})) << "no card, the press goes to the game";
}

}  // namespace
