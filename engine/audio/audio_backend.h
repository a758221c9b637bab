#pragma once
// The sound device behind audio sources. The engine keeps every source's state and time
// itself (so headless runs behave the same); a device backend only follows: it is told when
// a source starts, stops or changes volume. Without a backend nothing is heard.
#include <memory>

#include "engine/core/installation.h"

namespace engine {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // `voice` names one audio source for its whole life. `volume` is 0 for a muted source.
  virtual void Start(int voice, const AudioClip& clip, bool loop, float volume, float fromSeconds) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
};

struct Audio {
  // Plays through `backend` while the returned handle lives (none installed: silence, the
  // headless default); the sources already playing start on it where they stand. Main
  // thread, between frames.
  static Installation Install(std::shared_ptr<AudioBackend> backend);
  static AudioBackend* backend();
};

}  // namespace engine
