#include "engine/audio/audio_clip.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace engine {
namespace {

uint32_t U32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

struct WavFormat {
  uint16_t encoding = 0;  // 1 PCM, 3 float, 0xFFFE extensible
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t blockAlign = 0;
  uint16_t bits = 0;
};

std::shared_ptr<AudioClip> Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return nullptr;
}

void KeepSamples(AudioClip& clip, const WavFormat& f, const uint8_t* data, size_t size) {
  if (f.encoding != 1 && f.encoding != 0xFFFE) return;
  if (f.bits == 16) {
    clip.samples.resize(size / 2);
    for (size_t i = 0; i < clip.samples.size(); ++i)
      clip.samples[i] = static_cast<int16_t>(U16(data + 2 * i));
  } else if (f.bits == 8) {
    clip.samples.resize(size);
    for (size_t i = 0; i < size; ++i) clip.samples[i] = static_cast<int16_t>((data[i] - 128) << 8);
  }
}

const bool registered = [] {
  Resources::RegisterLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
    auto file = Resources::FindFile(path, {".wav"});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto clip = AudioClip::FromWavBytes(bytes, path.substr(path.find_last_of('/') + 1), &error);
    if (!clip) {
      Log::Error(file->string() + ": " + error);
      return nullptr;
    }
    clip->file = *file;
    return clip;
  });
  return true;
}();

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, float lengthSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->length = lengthSeconds > 0 ? lengthSeconds : 0;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(const std::vector<uint8_t>& bytes, const std::string& name,
                                                   std::string* error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return Fail(error, "not a RIFF/WAVE file");
  WavFormat format;
  bool haveFormat = false;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    uint32_t size = U32(chunk + 4);
    size_t body = pos + 8;
    size_t available = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || available < 16) return Fail(error, "format chunk too short");
      const uint8_t* f = bytes.data() + body;
      format = {U16(f), U16(f + 2), U32(f + 4), U16(f + 12), U16(f + 14)};
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return Fail(error, "data before the format chunk");
      if (format.channels == 0 || format.rate == 0 || format.blockAlign == 0)
        return Fail(error, "bad format chunk");
      size_t dataSize = std::min<size_t>(size, available);  // a cut-off file plays what it has
      auto clip = std::make_shared<AudioClip>();
      clip->name = name;
      clip->frequency = static_cast<int>(format.rate);
      clip->channels = format.channels;
      clip->length = static_cast<float>(static_cast<double>(dataSize / format.blockAlign) / format.rate);
      KeepSamples(*clip, format, bytes.data() + body, dataSize);
      return clip;
    }
    pos = body + size + (size & 1);  // chunks are padded to an even size
    if (pos < body) break;           // overflow on a corrupt size
  }
  return Fail(error, "no data chunk");
}

}  // namespace engine
