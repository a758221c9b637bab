/*
 * Builds small WAV images in memory and drives audio sources through an Engine, checking the clip
 * parser, the source's clock and the calls a device receives. Wav feeds the parser tests and the
 * test that loads from disk, while MakeSource gives the playback tests a clip made from a name and
 * a length alone. Playback time moves when Frames ticks the engine, so expected times are counts
 * of 1/60 second steps. The device tests install a backend that writes into a log held by the
 * test, then compare that log.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/platform/temp_folder.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60;

// Samples are all zero, and the length in seconds is frames / rate. Wav(22050, 1, 16, 11025) has a
// block of 1 * 16 / 8 = 2 bytes, so it carries 22050 data bytes and lasts 0.5 s.
std::vector<uint8_t> Wav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames,
                         bool extraChunk = false) {
  std::vector<uint8_t> out;
  // Numbers go out in the host's byte order, which matches the little-endian WAV format on a
  // little-endian machine.
  auto put = [&](const void* p, size_t n) {
    out.insert(out.end(), (const uint8_t*)p, (const uint8_t*)p + n);
  };
  auto u32 = [&](uint32_t v) { put(&v, 4); };
  auto u16 = [&](uint16_t v) { put(&v, 2); };
  uint16_t block = channels * bits / 8;
  uint32_t dataSize = frames * block;
  put("RIFF", 4);
  // The RIFF size stays zero, so these tests need a parser that does not insist on that field.
  u32(0);
  put("WAVE", 4);
  if (extraChunk) {
    put("LIST", 4);
    // The chunk says 3 bytes but occupies 4, because RIFF chunks are padded to an even length. A
    // parser that skips just 3 would stand on the pad byte and miss the fmt chunk.
    u32(3);
    put("abc\0", 4);  // odd size, padded
  }
  put("fmt ", 4);
  u32(16);
  u16(1);
  u16(channels);
  u32(rate);
  u32(rate * block);
  u16(block);
  u16(bits);
  put("data", 4);
  u32(dataSize);
  out.resize(out.size() + dataSize, 0);
  return out;
}

struct FakeDevice : AudioBackend {
  // Not owned: the vector must outlive the device.
  std::vector<std::string>* log;
  explicit FakeDevice(std::vector<std::string>* l) : log(l) {}
  void Start(int, const AudioClip& clip, bool loop, float volume, float) override {
    // std::to_string prints a float with six decimals, which is why the expected entries read
    // "1.000000".
    log->push_back("start " + clip.name + (loop ? " loop " : " once ") + std::to_string(volume));
  }
  void Stop(int) override { log->push_back("stop"); }
  void SetVolume(int, float volume) override { log->push_back("volume " + std::to_string(volume)); }
};

class AudioSourceTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(kStep);
  }
  AudioSource* MakeSource(float clipSeconds, bool loop) {
    auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
    // The clip arrives after AddComponent has already awakened the component on its active object,
    // so the tests start playback themselves.
    s->clip = AudioClip::Create("c", clipSeconds);
    s->loop = loop;
    return s;
  }
  Engine engine;
};

TEST(AudioClipTest, WavHeaderGivesLengthAndSamples) {
  std::string error;
  auto clip = AudioClip::FromWavBytes(Wav(22050, 1, 16, 11025), "beep", &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  EXPECT_EQ(clip->samples.size(), 11025u);
  // Two channels of 8 bits also make a 2-byte block: 44100 frames are 88200 bytes and 1 s.
  // Counting single samples as frames would give 2 s.
  auto stereo = AudioClip::FromWavBytes(Wav(44100, 2, 8, 44100, true), "st");
  ASSERT_TRUE(stereo);
  EXPECT_FLOAT_EQ(stereo->length, 1.0f);
  EXPECT_EQ(stereo->channels, 2);
}

TEST(AudioClipTest, MalformedBytesAreRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(AudioClip::FromWavBytes({}, "x", &error));
  EXPECT_FALSE(error.empty());
  // The RIFF header takes 12 bytes and the fmt chunk 8 + 16, so 36 bytes keep a complete format
  // with nothing behind it.
  auto noData = Wav(8000, 1, 16, 10);
  noData.resize(36);  // cut before the data chunk
  EXPECT_FALSE(AudioClip::FromWavBytes(noData, "x", &error));
  EXPECT_EQ(error, "no data chunk");
  // 8000 frames of 2 bytes are 16000 bytes. Without the last 4000, 12000 remain, which is 6000
  // frames or 0.75 s, although the header still declares 16000.
  auto cut = Wav(8000, 1, 16, 8000);
  cut.resize(cut.size() - 4000);  // half the samples are missing: plays what is there
  auto clip = AudioClip::FromWavBytes(cut, "x");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length, 0.75f);
}

TEST_F(AudioSourceTest, TimeAdvancesAndANonLoopingSourceStopsAtTheEnd) {
  AudioSource* s = MakeSource(0.5f, false);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  Frames(15);
  EXPECT_NEAR(s->time(), 0.25f, 1e-4);
  // This makes 29 frames, about 0.483 s and short of the end. The 30th reaches 0.5 s, where the
  // source stops and its time returns to zero.
  Frames(14);
  EXPECT_TRUE(s->isPlaying());
  Frames(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0);
}

TEST_F(AudioSourceTest, SourceStartedDuringAFrameStandsAtZeroInThatFrame) {
  struct Starter : Component {
    AudioSource* source = nullptr;
    // Starts at -1 so that a LateUpdate that never recorded anything cannot pass for a time of
    // zero.
    float seen = -1;
    void Update() override {
      if (Time::frameCount() == 2) source->Play();
    }
    void LateUpdate() override {
      if (Time::frameCount() == 3) seen = source->time();
    }
  };
  AudioSource* s = MakeSource(1, false);
  auto* starter = s->gameObject().AddComponent<Starter>();
  starter->source = s;
  // Play is called in the Update of frame 2, and that frame's audio step must not count for the
  // new source. Its first step comes at the end of frame 3, after LateUpdate has still read zero.
  Frames(2);
  EXPECT_FLOAT_EQ(s->time(), 0);
  Frames(1);
  EXPECT_NEAR(starter->seen, 0, 1e-6) << "LateUpdate runs before the audio clock";
  EXPECT_NEAR(s->time(), kStep, 1e-6);
}

TEST_F(AudioSourceTest, LoopingSourceWrapsAndPlayRestartsFromZero) {
  AudioSource* s = MakeSource(0.5f, true);
  s->Play();
  // 36 frames are 0.6 s, which wraps once past the 0.5 s clip and leaves 0.1 s.
  Frames(36);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.1f, 1e-4);
  s->Play();
  EXPECT_FLOAT_EQ(s->time(), 0);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  Frames(5);
  EXPECT_FLOAT_EQ(s->time(), 0);
}

TEST_F(AudioSourceTest, StopAndPlayInOneFrameAdvancesOnce) {
  AudioSource* s = MakeSource(2, false);
  s->Play();
  Frames(2);
  // The restart drops the two frames already played. A source left registered twice by Stop and
  // Play would advance 14 steps in the next 7 frames.
  s->Stop();
  s->Play();
  Frames(7);
  EXPECT_NEAR(s->time(), 7 * kStep, 1e-4);
}

TEST_F(AudioSourceTest, MutedSourceStillPlaysAndDisablingStops) {
  AudioSource* s = MakeSource(1, false);
  s->SetMute(true);
  s->Play();
  Frames(10);
  EXPECT_TRUE(s->isPlaying());
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDeviceFollowsTheSource) {
  // Declared before the installation, so it is destroyed after it.
  std::vector<std::string> log;
  Installation device = Audio::Install(std::make_shared<FakeDevice>(&log));
  auto* go = GameObject::Create("music");
  // Awake must wait until the clip and loop flag are set; activating the object then starts the
  // music without a call to Play.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->clip = AudioClip::Create("bgm", 10);
  s->loop = true;
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  s->SetMute(true);
  // While muted, the device is told the effective volume, so this sends a second zero. The 0.5 is
  // kept and sent on unmuting.
  s->SetVolume(0.5f);
  s->SetMute(false);
  s->Stop();
  EXPECT_EQ(log, (std::vector<std::string>{"start bgm loop 1.000000", "volume 0.000000", "volume 0.000000",
                                           "volume 0.500000", "stop"}));
}

// The window opens the sound device after its first picture: what already plays (the
// music started at boot) must be heard from where it stands, and nothing else.
TEST_F(AudioSourceTest, DeviceInstalledLateStartsTheSourcesAlreadyPlaying) {
  struct StartLog : AudioBackend {
    std::vector<std::string>* log;
    explicit StartLog(std::vector<std::string>* l) : log(l) {}
    void Start(int, const AudioClip& clip, bool loop, float volume, float from) override {
      char line[96];
      std::snprintf(line, sizeof line, "%s %s volume %.2f from %.2f", clip.name.c_str(),
                    loop ? "loop" : "once", volume, from);
      log->push_back(line);
    }
    void Stop(int) override { log->push_back("stop"); }
    void SetVolume(int, float) override {}
  };
  AudioSource* music = MakeSource(10, true);
  music->clip->name = "music";
  AudioSource* muted = MakeSource(10, false);
  muted->clip->name = "muted";
  AudioSource* ended = MakeSource(0.1f, false);
  ended->clip->name = "ended";
  AudioSource* stopped = MakeSource(10, false);
  stopped->clip->name = "stopped";
  AudioSource* never = MakeSource(10, false);
  never->clip->name = "never";
  never->playOnAwake = false;
  // No device is installed yet, so these calls leave no entry in the log. The 0.1 s clip runs out
  // within the 30 frames below.
  for (AudioSource* s : {music, muted, ended, stopped}) s->Play();
  muted->SetMute(true);
  Frames(30);  // half a second
  stopped->Stop();
  ASSERT_FALSE(ended->isPlaying());
  std::vector<std::string> log;
  Installation device = Audio::Install(std::make_shared<StartLog>(&log));
  // Sorted because the order in which the sources are handed to the device is not part of the
  // check.
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"music loop volume 1.00 from 0.50",
                                           "muted once volume 0.00 from 0.50"}));
  Frames(1);
  EXPECT_EQ(log.size(), 2u) << "each source is started on the device once";
}

TEST_F(AudioSourceTest, ClipsLoadFromWavFilesUnderTheAssetFolder) {
  const TempFolder temp;
  const std::filesystem::path dir = temp.path();
  std::filesystem::create_directories(dir / "Sounds");
  auto bytes = Wav(8000, 1, 16, 4000);
  std::FILE* f = std::fopen((dir / "Sounds" / "Beep.wav").c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  auto oldRoot = Resources::Root();
  Resources::SetRoot(dir);
  Resources::Clear();
  auto clip = Resources::Load<AudioClip>("Sounds/Beep");
  auto missing = Resources::Load<AudioClip>("Sounds/None");
  // The old root comes back before the assertions, since a failing ASSERT_TRUE leaves the function
  // at once and later tests would inherit the temporary folder.
  Resources::SetRoot(oldRoot);
  Resources::Clear();
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "Beep");
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  EXPECT_TRUE(clip->samples.empty());  // the sound device decodes the file when it plays it
  EXPECT_FALSE(missing);
}

}  // namespace
