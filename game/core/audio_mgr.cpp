#include "game/core/audio_mgr.h"

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"

namespace {
constexpr float kNoChannelBelow = 99;  // a channel with this much or more left is never cut
}

void AudioMgr::Awake() {
  This = this;
  sourceList.clear();  // a copy makes channels of its own
  bgSource = gameObject().AddComponent<engine::AudioSource>();
  bgSource->loop = true;
  bgSource->playOnAwake = false;
  for (int i = 0; i < maxChannel; ++i) {
    auto* channel = engine::GameObject::Create("Channel" + std::to_string(i), &transform());
    auto* source = channel->AddComponent<engine::AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    sourceList.emplace_back(source);
  }
  engine::DontDestroyOnLoad(&gameObject());
}

void AudioMgr::Start() {
  for (const AudioClipData& data : audioClipList)
    audioClipDic.try_emplace(data.name, data);  // first entry wins
  Play(MusicAudio::BackgroundMusic);
}

void AudioMgr::Play(MusicAudio musicAudio) {
  if (AudioMgr* mgr = This.get()) mgr->PlayRequest(musicAudio);
}

// Counts requests within one frame: the first request of a frame resets the counter; a
// request of another sound than the counted one restarts the count for that sound.
bool AudioMgr::WithinRepeatLimit(MusicAudio musicAudio) {
  ++lastCount;
  int count;
  long frame = engine::Time::frameCount();
  if (frame != lastFrame) {
    lastFrame = frame;
    lastCount = 0;
    count = 0;
  } else if (musicAudio == lastMusicAudio) {
    count = lastCount;
  } else {
    lastMusicAudio = musicAudio;
    lastCount = 0;
    count = 0;
  }
  return count < maxFramePlay;
}

void AudioMgr::PlayRequest(MusicAudio musicAudio) {
  if (!WithinRepeatLimit(musicAudio)) return;
  auto it = audioClipDic.find(musicAudio);
  if (it == audioClipDic.end()) return;
  const AudioClipData& data = it->second;
  if (data.audioType == AudioType::Music) {
    if (!bgSource) return;
    bgSource->clip = data.clip;
    bgSource->Play();
    return;
  }
  PlayEffect(data.clip);
}

void AudioMgr::PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* soonest = nullptr;
  float best = kNoChannelBelow;
  for (auto& ref : sourceList) {
    engine::AudioSource* channel = ref.get();
    if (!channel) continue;
    if (!channel->isPlaying()) {
      channel->clip = clip;
      channel->Play();
      return;
    }
    float remaining = channel->clipLength() - channel->time();
    if (remaining < best) {
      best = remaining;
      soonest = channel;
    }
  }
  if (!soonest) return;  // every channel busy for a long while: dropped
  soonest->clip = clip;
  soonest->Play();
}

void AudioMgr::SetBGMMute(bool isMute) {
  AudioMgr* mgr = This.get();
  if (!mgr) return;
  if (mgr->bgSource) mgr->bgSource->SetMute(isMute);
  mgr->isBGMMute = isMute;
}

void AudioMgr::SetSoundMute(bool isMute) {
  AudioMgr* mgr = This.get();
  if (!mgr) return;
  for (auto& channel : mgr->sourceList)
    if (channel) channel->SetMute(isMute);
  mgr->isSoundMute = isMute;
}

void AudioMgr::SetAllMute(bool isMute) {
  SetBGMMute(isMute);
  SetSoundMute(isMute);
}

ENGINE_REGISTER_COMPONENT(AudioMgr);
