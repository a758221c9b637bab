#pragma once
// The desktop sound device: SDL2_mixer. A looping source plays as the music (one at a time,
// streamed from its file); every other source plays on one of six effect channels, and when
// all six are busy the sound that started first gives way.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlMixerBackend : public AudioBackend {
 public:
  static constexpr int kEffectChannels = 6;

  // Opens the audio device; nullptr (and a log line) when there is none.
  static std::unique_ptr<SdlMixerBackend> Open();
  ~SdlMixerBackend() override;

  void Start(int voice, const AudioClip& clip, bool loop, float volume, float fromSeconds) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;

  // The voice heard on each effect channel (-1: silent), and the music's voice.
  std::vector<int> channelVoices() const;
  int musicVoice() const { return musicVoice_; }

 private:
  SdlMixerBackend() = default;
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  void StartMusic(int voice, const AudioClip& clip, float volume, float fromSeconds);
  void StartEffect(int voice, const AudioClip& clip, float volume, float fromSeconds);
  int FreeChannel();

  std::map<const AudioClip*, Mix_Chunk*> chunks_;
  std::vector<Mix_Chunk*> partialChunks_;  // effects started part-way into a clip
  int owner_[kEffectChannels] = {-1, -1, -1, -1, -1, -1};
  long startedAt_[kEffectChannels] = {};
  long starts_ = 0;
  Mix_Music* music_ = nullptr;
  int musicVoice_ = -1;
};

}  // namespace engine
