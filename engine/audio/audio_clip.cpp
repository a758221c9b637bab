#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstring>
#include <fstream>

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

// Where a WAV source's samples lie and how they are laid out.
struct WavData {
  WavFormat format;
  size_t at = 0;
  size_t size = 0;
};

// Walks the chunks of a RIFF/WAVE source of `total` bytes to its format and its samples,
// reading only the chunk headers: `read(pos, out, n)` copies up to n bytes at pos and says how
// many it copied. The clip has its length, no samples.
template <class Read>
std::shared_ptr<AudioClip> ReadWav(size_t total, Read read, const std::string& name, WavData& data,
                                   std::string* error) {
  uint8_t head[16];
  if (total < 12 || read(0, head, 12) < 12 || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    return Fail(error, "not a RIFF/WAVE file");
  bool haveFormat = false;
  size_t pos = 12;
  while (pos + 8 <= total && read(pos, head, 8) == 8) {
    uint32_t size = U32(head + 4);
    size_t body = pos + 8;
    size_t available = total - body;
    if (std::memcmp(head, "fmt ", 4) == 0) {
      if (size < 16 || available < 16 || read(body, head, 16) < 16)
        return Fail(error, "format chunk too short");
      data.format = {U16(head), U16(head + 2), U32(head + 4), U16(head + 12), U16(head + 14)};
      haveFormat = true;
    } else if (std::memcmp(head, "data", 4) == 0) {
      const WavFormat& format = data.format;
      if (!haveFormat) return Fail(error, "data before the format chunk");
      if (format.channels == 0 || format.rate == 0 || format.blockAlign == 0)
        return Fail(error, "bad format chunk");
      data.at = body;
      data.size = std::min<size_t>(size, available);  // a cut-off file plays what it has
      auto clip = std::make_shared<AudioClip>();
      clip->name = name;
      clip->frequency = static_cast<int>(format.rate);
      clip->channels = format.channels;
      clip->length = static_cast<float>(static_cast<double>(data.size / format.blockAlign) / format.rate);
      return clip;
    }
    pos = body + size + (size & 1);  // chunks are padded to an even size
    if (pos < body) break;           // overflow on a corrupt size
  }
  return Fail(error, "no data chunk");
}

// A clip from a file knows its length from the file's chunk headers; the sound device decodes
// the samples from the file when the clip first plays.
std::shared_ptr<AudioClip> ReadWavFile(const std::filesystem::path& file, const std::string& name,
                                       std::string* error) {
  std::ifstream in(file, std::ios::binary);
  std::error_code sizeError;
  const auto total = std::filesystem::file_size(file, sizeError);
  if (!in || sizeError) return Fail(error, "cannot read the file");
  WavData data;
  return ReadWav(
      static_cast<size_t>(total),
      [&](size_t pos, uint8_t* out, size_t n) -> size_t {
        in.clear();
        in.seekg(static_cast<std::streamoff>(pos));
        in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
        return static_cast<size_t>(in.gcount());
      },
      name, data, error);
}

const bool registered = [] {
  Resources::RegisterLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
    auto file = Resources::FindFile(path, {".wav"});
    if (!file) return nullptr;
    std::string error;
    auto clip = ReadWavFile(*file, path.substr(path.find_last_of('/') + 1), &error);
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
  WavData data;
  auto clip = ReadWav(
      bytes.size(),
      [&](size_t pos, uint8_t* out, size_t n) {
        n = std::min(n, bytes.size() - std::min(pos, bytes.size()));
        if (n) std::memcpy(out, bytes.data() + pos, n);
        return n;
      },
      name, data, error);
  if (clip) KeepSamples(*clip, data.format, bytes.data() + data.at, data.size);
  return clip;
}

}  // namespace engine
