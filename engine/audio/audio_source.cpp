/*
 * Keeps the playing state and time of audio sources and passes starts, stops and volume changes on
 * to a device backend when one is installed. Play puts a source on the engine's clock, whose hook
 * after LateUpdate advances it until it stops. Time comes from the engine alone; nothing is read
 * back from the device.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/core/engine_service.h"

namespace engine {
namespace {

BackendSlot<std::shared_ptr<AudioBackend>>& Backend() {
  static BackendSlot<std::shared_ptr<AudioBackend>> slot;
  return slot;
}

int NextVoice() {
  static std::atomic<int> next{1};
  return next++;
}

// Advances the playing sources of one engine after LateUpdate; owned by that engine's hook.
class AudioClock {
 public:
  static AudioClock& Get() { return EngineService<AudioClock>(); }
  void Add(AudioSource& source) { playing_.emplace_back(&source); }
  // A device that opens late (after the first picture) joins the sounds already under way.
  void StartPlayingOnDevice() {
    for (auto& ref : playing_)
      if (AudioSource* source = ref.get(); source && source->isPlaying()) source->StartOnDevice();
  }

 private:
  void Tick() {
    // The list is rebuilt from the sources that still play. Play, Stop and Play again in one frame
    // leaves two entries for a source, and the search below keeps one.
    auto playing = std::move(playing_);
    playing_.clear();
    for (auto& ref : playing) {
      AudioSource* source = ref.get();
      if (!source || !source->isPlaying()) continue;
      source->Advance(Time::unscaledDeltaTime(), Time::frameCount());
      if (source->isPlaying() && std::find(playing_.begin(), playing_.end(), ref) == playing_.end())
        playing_.push_back(ref);
    }
  }
  std::vector<Ref<AudioSource>> playing_;
  FrameHook hook_ =
      Engine::Current().AddFrameHook(FramePhase::AfterLateUpdate, HookOrder::kAudio, [this] { Tick(); });
};

}  // namespace

Installation Audio::Install(std::shared_ptr<AudioBackend> backend) {
  // Installed first, so that the sources started below reach the new backend.
  Installation installed = Backend().Install(std::move(backend));
  if (Engine::Exists() && Audio::backend()) AudioClock::Get().StartPlayingOnDevice();
  return installed;
}
AudioBackend* Audio::backend() {
  return Backend().current().get();
}

AudioSource::AudioSource() : voice_(NextVoice()) {}
// A copy gets its own voice and starts out stopped at time 0, even when the original is playing.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      voice_(NextVoice()),
      mute_(other.mute_),
      volume_(other.volume_) {}

AudioSource::~AudioSource() {
  if (playing_ && Audio::backend()) Audio::backend()->Stop(voice_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (playing_ && Audio::backend()) Audio::backend()->SetVolume(voice_, DeviceVolume());
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (playing_ && Audio::backend()) Audio::backend()->SetVolume(voice_, DeviceVolume());
}

void AudioSource::Play() {
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource.Play on an inactive or disabled source: " +
                 gameObject().transform().HierarchyPath());
    return;
  }
  bool wasPlaying = playing_;
  playing_ = true;
  time_ = 0;
  // Makes Advance skip this frame, so the source still stands at 0 when the clock runs at its end.
  startedFrame_ = Time::frameCount();
  if (Audio::backend()) {
    if (wasPlaying) Audio::backend()->Stop(voice_);
    Audio::backend()->Start(voice_, *clip, loop, DeviceVolume(), 0);
  }
  // A source that was already playing is still on the clock's list.
  if (!wasPlaying) AudioClock::Get().Add(*this);
}

void AudioSource::StartOnDevice() {
  if (playing_ && clip && Audio::backend())
    Audio::backend()->Start(voice_, *clip, loop, DeviceVolume(), time_);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  time_ = 0;
  if (Audio::backend()) Audio::backend()->Stop(voice_);
}

void AudioSource::SetTime(float seconds) {
  time_ = std::clamp(seconds, 0.0f, clipLength());
  if (playing_ && Audio::backend()) {
    // The backend has no call to move a voice, so it is stopped and started at the new position.
    Audio::backend()->Stop(voice_);
    Audio::backend()->Start(voice_, *clip, loop, DeviceVolume(), time_);
  }
}

void AudioSource::Advance(float dt, long frame) {
  // The frame checks also keep a source listed twice from advancing twice.
  if (!playing_ || frame == startedFrame_ || frame == advancedFrame_) return;
  advancedFrame_ = frame;
  float length = clipLength();
  time_ += dt;
  if (time_ < length) return;
  // A looping clip of length 0 stops like any other, since fmod by 0 would make the time NaN.
  if (loop && length > 0) {
    // Keeps the overshoot: a 2 s clip at 1.9 s with a step of 0.3 s goes on at 0.2 s.
    time_ = std::fmod(time_, length);
  } else {
    playing_ = false;  // the device ends the sound by itself
    time_ = 0;
  }
}

// Runs on every enable, so a source with playOnAwake starts from the beginning each time it is
// enabled again.
void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

ENGINE_REGISTER_COMPONENT(AudioSource);

}  // namespace engine
