/*
 * Plays clips through SDL2_mixer on behalf of numbered voices. Start stops whatever the voice was
 * playing, then sends a looping clip with a file to the single music stream and other clips to an
 * effect channel. owner_ and musicVoice_ record which voice holds which output, and Stop and
 * SetVolume find their target there. Decoded chunks stay cached until the destructor, which halts
 * playback before freeing them.
 */
#include "engine/audio/sdl/sdl_mixer_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Adding 0.5 rounds to the nearest step: 0.7 * 128 = 89.6 becomes 90, where plain truncation gives
// 89.
int MixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// A WAV file in memory for a clip that has samples but no file.
std::vector<uint8_t> WavBytes(const AudioClip& clip) {
  const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  // At least 1 channel and 1 Hz, so the header never declares zero.
  const auto channels = static_cast<uint32_t>(std::max(clip.channels, 1));
  const auto rate = static_cast<uint32_t>(std::max(clip.frequency, 1));
  // The header takes 44 bytes: 12 for RIFF/WAVE, 24 for "fmt " and 8 for the "data" tag and size.
  std::vector<uint8_t> out(44 + dataBytes);
  size_t at = 0;
  auto put = [&](uint32_t v, int bytes) {
    // Low byte first, as WAV requires: 44100 (0xAC44) in 4 bytes goes out as 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) out[at++] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto tag = [&](const char* t) {
    std::memcpy(&out[at], t, 4);
    at += 4;
  };
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36.
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * 2, 4);
  put(channels * 2, 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  // With no samples, `at` is already the size of `out`, and indexing there would be out of range.
  if (dataBytes) std::memcpy(&out[at], clip.samples.data(), dataBytes);
  return out;
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("sound: no audio device: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("sound: cannot open the audio device: ") + Mix_GetError());
    // Undoes the successful init above, since no backend object exists whose destructor would do
    // it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectChannels);
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
  // These chunks borrow their audio from the chunks freed above; freeing them releases only their
  // own headers.
  for (Mix_Chunk* chunk : partialChunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip) {
  if (auto it = chunks_.find(&clip); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (!clip.file.empty()) {
    chunk = Mix_LoadWAV(clip.file.string().c_str());
  } else if (!clip.samples.empty()) {
    auto bytes = WavBytes(clip);
    // The memory stream reads `bytes` in place, which is enough because the loader decodes and
    // closes it (the 1) before returning.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  }
  if (!chunk) Log::Warning("sound: cannot play " + clip.name + ": " + Mix_GetError());
  // A failed load is stored as null too, so it is logged once and not tried again.
  chunks_[&clip] = chunk;
  return chunk;
}

void SdlMixerBackend::Start(int voice, const AudioClip& clip, bool loop, float volume, float fromSeconds) {
  Stop(voice);
  if (loop && !clip.file.empty())
    StartMusic(voice, clip, volume, fromSeconds);
  else
    StartEffect(voice, clip, volume, fromSeconds);
}

void SdlMixerBackend::StartMusic(int voice, const AudioClip& clip, float volume, float fromSeconds) {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = Mix_LoadMUS(clip.file.string().c_str());
  // Cleared before the load can fail, so the former voice no longer controls the music.
  musicVoice_ = -1;
  if (!music_) {
    Log::Warning("sound: cannot play music " + clip.name + ": " + Mix_GetError());
    return;
  }
  Mix_VolumeMusic(MixVolume(volume));
  if (Mix_PlayMusic(music_, -1) != 0) return;
  if (fromSeconds > 0) Mix_SetMusicPosition(fromSeconds);
  musicVoice_ = voice;
}

// Takes the lowest idle channel. With all busy and start numbers 7, 3, 9, 4, 8, 5, it halts
// channel 1 and returns it.
int SdlMixerBackend::FreeChannel() {
  int oldest = 0;
  for (int ch = 0; ch < kEffectChannels; ++ch) {
    if (!Mix_Playing(ch)) return ch;
    if (startedAt_[ch] < startedAt_[oldest]) oldest = ch;
  }
  Mix_HaltChannel(oldest);
  return oldest;
}

void SdlMixerBackend::StartEffect(int voice, const AudioClip& clip, float volume, float fromSeconds) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  if (fromSeconds > 0 && clip.length > 0) {
    // Start part-way: a chunk over the tail of the decoded sound, on whole sample frames.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const Uint32 frame = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    // Truncated to whole frames before scaling to bytes: 0.5 s at 44100 Hz, 16-bit stereo, is
    // 22050 * 4 = 88200. Cutting inside a frame would mix up the channels.
    Uint32 offset = static_cast<Uint32>(fromSeconds * frequency) * frame;
    if (offset >= chunk->alen) return;
    Mix_Chunk* tail = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
    if (!tail) return;
    partialChunks_.push_back(tail);
    chunk = tail;
  }
  int ch = FreeChannel();
  // Set before playing, so the sound does not begin at the channel's previous volume.
  Mix_Volume(ch, MixVolume(volume));
  if (Mix_PlayChannel(ch, chunk, 0) < 0) return;
  owner_[ch] = voice;
  startedAt_[ch] = ++starts_;
}

void SdlMixerBackend::Stop(int voice) {
  if (voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = -1;
  }
  // A sound that ends by itself leaves its owner_ entry behind, which is why SetVolume and
  // channelVoices also ask Mix_Playing.
  for (int ch = 0; ch < kEffectChannels; ++ch)
    if (owner_[ch] == voice) {
      Mix_HaltChannel(ch);
      owner_[ch] = -1;
    }
}

void SdlMixerBackend::SetVolume(int voice, float volume) {
  if (voice == musicVoice_) Mix_VolumeMusic(MixVolume(volume));
  for (int ch = 0; ch < kEffectChannels; ++ch)
    if (owner_[ch] == voice && Mix_Playing(ch)) Mix_Volume(ch, MixVolume(volume));
}

std::vector<int> SdlMixerBackend::channelVoices() const {
  std::vector<int> out;
  for (int ch = 0; ch < kEffectChannels; ++ch) out.push_back(Mix_Playing(ch) ? owner_[ch] : -1);
  return out;
}

}  // namespace engine
