#pragma once
// A component that plays one clip at a time: loop, mute and volume, Play from the start,
// Stop, whether it plays and where it stands. Time advances once a frame by unscaled frame
// time (standing still while the application is paused), with or without a sound device: a
// source started in a frame stands at 0 in that frame, a looping one wraps, and any other
// stops at the clip's end. Disabling or destroying the source stops it.
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;

  bool mute() const { return mute_; }
  void SetMute(bool mute);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]

  void Play();  // from the start
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }  // seconds into the clip
  void SetTime(float seconds);
  float clipLength() const { return clip ? clip->length : 0; }

  // Called once a frame by the audio system.
  void Advance(float dt, long frame);
  // Tells the sound device about this source where it stands now (a device installed while
  // the source was already playing).
  void StartOnDevice();

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  static void VisitFields(V& v) {
    v("clip", &AudioSource::clip);
    v("loop", &AudioSource::loop);
    v("playOnAwake", &AudioSource::playOnAwake);
    v("mute", &AudioSource::mute_);
    v("volume", &AudioSource::volume_);
  }

 private:
  float DeviceVolume() const { return mute_ ? 0 : volume_; }
  int voice_;
  bool mute_ = false;
  float volume_ = 1;
  bool playing_ = false;
  float time_ = 0;
  long startedFrame_ = -1;
  long advancedFrame_ = -1;
};

}  // namespace engine
