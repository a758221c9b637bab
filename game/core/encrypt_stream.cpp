/*
 * Opens a file for binary reading and writing and loads two keys from a settings resource during
 * construction, which throws when they are missing or malformed.
 */
#include "game/core/encrypt_stream.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/assets/resources.h"

namespace {

constexpr const char* kSettings = "Settings/EncryptStream";

// The keys of the settings resource; a missing or malformed one is an error.
void ReadKeys(uint8_t& key, std::array<uint8_t, 16>& KEY) {
  auto file = engine::Resources::FindFile(kSettings, {".json"});
  if (!file) throw std::runtime_error(std::string(kSettings) + ": settings resource missing");
  std::ifstream in(*file);
  // With exceptions turned off, bad JSON comes back as a discarded value and meets the same error
  // as a missing key.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  // The order matters: presence and type are checked before get converts a value. Negative or
  // fractional numbers fail the unsigned test.
  if (j.is_discarded() || !j.contains("key") || !j.contains("KEY") || !j["key"].is_number_unsigned() ||
      !j["KEY"].is_string() || j["key"].get<unsigned>() > 255 || j["KEY"].get<std::string>().size() != 16)
    throw std::runtime_error(file->string() + ": needs \"key\" (0-255) and \"KEY\" (16 characters)");
  key = static_cast<uint8_t>(j["key"].get<unsigned>());
  std::string text = j["KEY"].get<std::string>();
  for (size_t i = 0; i < 16; ++i) KEY[i] = static_cast<uint8_t>(text[i]);
}

}  // namespace

EncryptStream::EncryptStream(const std::string& path)
    : std::fstream(path, std::ios::in | std::ios::out | std::ios::binary), path_(path) {
  ReadKeys(key, KEY);
}

void EncryptStream::EncryptFile() {
  std::ifstream source(path_, std::ios::binary);
  std::vector<char> block(4096);
  seekp(0);
  // The last read usually fails short, yet gcount still holds its bytes: 5000 bytes arrive as 4096
  // and 904.
  while (source.read(block.data(), static_cast<std::streamsize>(block.size())) || source.gcount() > 0)
    write(block.data(), source.gcount());
  flush();
}
