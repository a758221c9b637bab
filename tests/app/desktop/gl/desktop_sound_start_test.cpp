// The window opens the sound device only once its first picture is up (opening it can take a
// tenth of a second), and what the game started playing before then is heard on it.
// Needs a display (under CI: Xvfb with llvmpipe); SDL's dummy audio driver stands in for a
// sound card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/desktop/desktop_app.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sdl/sdl_mixer_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"

namespace {

class DesktopSoundStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine_ = std::make_unique<engine::Engine>();
  }
  void TearDown() override {
    app_.reset();
    engine_.reset();
    unsetenv("SDL_AUDIODRIVER");
    engine::Screen::Set(1080, 1920, 0);
  }
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<desktop::DesktopApp> app_;
};

TEST_F(DesktopSoundStartTest, DeviceOpensAfterTheFirstPictureAndTakesUpWhatPlays) {
  auto* sound = engine::GameObject::Create("sound")->AddComponent<engine::AudioSource>();
  sound->clip = engine::AudioClip::Create("tone", 5);
  sound->clip->frequency = 22050;
  sound->clip->channels = 1;
  sound->clip->samples.assign(5 * 22050, 1000);
  sound->Play();
  desktop::DesktopOptions options;
  options.vsync = false;
  options.hidden = true;
  options.width = options.height = 100;
  options.multisamples = 0;
  app_ = std::make_unique<desktop::DesktopApp>(options);
  EXPECT_EQ(engine::Audio::backend(), nullptr) << "no sound device before the first picture";
  app_->Present();
  EXPECT_EQ(engine::Audio::backend(), nullptr) << "the first picture waits for no sound device";
  engine::Engine::Current().Tick(1.0f / 60);
  app_->Present();
  auto* device = dynamic_cast<engine::SdlMixerBackend*>(engine::Audio::backend());
  ASSERT_NE(device, nullptr) << "the sound device opens once the first picture is up";
  const std::vector<int> voices = device->channelVoices();
  EXPECT_EQ(std::count_if(voices.begin(), voices.end(), [](int v) { return v >= 0; }), 1)
      << "the sound already playing plays on it";
  app_->Present();
  EXPECT_EQ(engine::Audio::backend(), device) << "opened once";
}

}  // namespace
