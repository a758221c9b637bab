#pragma once
// The sound manager: background music on one looping source, effects on a small pool of
// channels, a per-frame repeat limit and two mute switches. Other code reaches it through the
// static operations (main thread only).
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

enum class MusicAudio {
  BackgroundMusic = 0,
  ButtonClick = 1,
  Applause = 2,
  Salute = 3,
  OperationSuccess = 4,
  OperationFail = 5,
  PutIn = 6,
  BoxLidShut = 7,
  Delete = 8,
};

// How a clip plays: an effect on an effect channel, or music on the looping music source.
enum class AudioType { Sound = 0, Music = 1 };

// One entry of the sound list.
struct AudioClipData {
  MusicAudio name = MusicAudio::BackgroundMusic;
  std::shared_ptr<engine::AudioClip> clip;
  AudioType audioType = AudioType::Sound;
  ENGINE_FIELDS(AudioClipData, name, clip, audioType)
};

class AudioMgr : public engine::Component {
 public:
  inline static engine::Ref<AudioMgr> This;

  std::vector<AudioClipData> audioClipList;  // set in the scene
  std::map<MusicAudio, AudioClipData> audioClipDic;
  int maxChannel = 6;
  engine::Ref<engine::AudioSource> bgSource;
  std::vector<engine::Ref<engine::AudioSource>> sourceList;
  int maxFramePlay = 3;
  bool isBGMMute = false;
  bool isSoundMute = false;
  long lastFrame = -1;  // the frame in which the repeat counter counts
  MusicAudio lastMusicAudio = MusicAudio::BackgroundMusic;
  int lastCount = 0;

  ENGINE_FIELDS(AudioMgr, audioClipList, maxChannel, maxFramePlay)

  static void Play(MusicAudio musicAudio);
  // The music keeps playing silently while muted.
  static void SetBGMMute(bool isMute);
  // Effects keep being started on muted channels.
  static void SetSoundMute(bool isMute);
  static void SetAllMute(bool isMute);

  void Awake() override;
  void Start() override;

 private:
  bool WithinRepeatLimit(MusicAudio musicAudio);
  void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip);
  void PlayRequest(MusicAudio musicAudio);
};
