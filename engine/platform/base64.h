#pragma once
// Base64 (the standard alphabet with padding), by OpenSSL.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Base64 {
  static std::string Encode(const void* data, size_t size);
  static std::string Encode(const std::vector<uint8_t>& bytes) { return Encode(bytes.data(), bytes.size()); }
  // nullopt for text that is not Base64 (a wrong length, a foreign character, misplaced "=").
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
