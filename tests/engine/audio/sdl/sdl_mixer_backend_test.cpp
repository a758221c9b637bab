/*
 * Runs the SDL mixer backend against a dummy audio driver and checks which voice holds which
 * channel. Each test starts voices on a generated tone, then counts voice numbers in
 * channelVoices. The two-second tone is long enough for sounds to be still playing when the
 * channels are read.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sdl/sdl_mixer_backend.h"

using namespace engine;

namespace {

// SDL's dummy audio driver consumes sound in real time without a sound card.
class SdlMixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before Open, because SDL reads the variable when audio is initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend = SdlMixerBackend::Open();
    if (!backend) GTEST_SKIP() << "no audio device";
  }
  void TearDown() override {
    // TearDown also runs after a skip, when backend is null and reset does nothing.
    backend.reset();
    unsetenv("SDL_AUDIODRIVER");
  }
  static std::shared_ptr<AudioClip> Tone(float seconds) {
    auto clip = AudioClip::Create("tone", seconds);
    clip->frequency = 22050;
    clip->channels = 1;
    clip->samples.resize(static_cast<size_t>(seconds * clip->frequency));
    // A sawtooth from 0 to 19600 that repeats every 50 samples, 441 times a second.
    for (size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = static_cast<int16_t>((i % 50) * 400);
    return clip;
  }
  std::unique_ptr<SdlMixerBackend> backend;
};

TEST_F(SdlMixerBackendTest, SixEffectChannelsTheFirstStartedGivesWay) {
  auto clip = Tone(2);
  // Seven starts for six channels: voice 1 loses its place and voices 2 to 7 remain.
  for (int voice = 1; voice <= 7; ++voice) backend->Start(voice, *clip, false, 1, 0);
  auto voices = backend->channelVoices();
  EXPECT_EQ(std::count(voices.begin(), voices.end(), 1), 0) << "the oldest sound stopped";
  for (int voice = 2; voice <= 7; ++voice)
    EXPECT_EQ(std::count(voices.begin(), voices.end(), voice), 1) << voice;
  backend->Stop(4);
  voices = backend->channelVoices();
  EXPECT_EQ(std::count(voices.begin(), voices.end(), 4), 0);
  // A free channel reads -1.
  EXPECT_EQ(std::count(voices.begin(), voices.end(), -1), 1);
  backend->SetVolume(5, 0);  // muting keeps it playing, silently
  voices = backend->channelVoices();
  EXPECT_EQ(std::count(voices.begin(), voices.end(), 5), 1);
}

TEST_F(SdlMixerBackendTest, RestartingAVoiceReplacesItsSoundAndLateStartsPlay) {
  auto clip = Tone(2);
  backend->Start(1, *clip, false, 1, 0);
  // The last argument is the start position in seconds: 1.5 lies inside the 2 s tone, 5 does not
  // and takes no channel.
  backend->Start(1, *clip, false, 1, 1.5f);
  auto voices = backend->channelVoices();
  EXPECT_EQ(std::count(voices.begin(), voices.end(), 1), 1);
  backend->Start(2, *clip, false, 1, 5);  // past the end: nothing to play
  voices = backend->channelVoices();
  EXPECT_EQ(std::count(voices.begin(), voices.end(), 2), 0);
}

}  // namespace
