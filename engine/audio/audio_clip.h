#pragma once
// A sound: its name, length and, when it was decoded, its samples. Clips are WAV files under
// the asset folder: Resources::Load<AudioClip>("Sounds/ButtonClick") reads the chunk headers
// of Sounds/ButtonClick.wav for its length; the sound device decodes the file when it first
// plays the clip.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  std::string name;
  float length = 0;   // seconds
  int frequency = 0;  // samples per second
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved 16-bit PCM; empty when not decoded
  std::filesystem::path file;    // where it was read from (for a sound device), or empty

  // A clip of a given length without samples (tests, generated sounds).
  static std::shared_ptr<AudioClip> Create(const std::string& name, float lengthSeconds);
  // Reads a RIFF/WAVE file's header for its length; 8- and 16-bit PCM also keep their samples.
  // nullptr (and the reason in `error`) when the bytes are not a WAV file.
  static std::shared_ptr<AudioClip> FromWavBytes(const std::vector<uint8_t>& bytes, const std::string& name,
                                                 std::string* error = nullptr);
};

}  // namespace engine
