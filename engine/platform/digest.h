#pragma once
// Message digests (OpenSSL): MD5 as lower-case hexadecimal.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Digest {
  static std::string Md5Hex(const void* data, size_t size);
  static std::string Md5Hex(std::string_view text) { return Md5Hex(text.data(), text.size()); }
  static std::string Md5Hex(const std::vector<uint8_t>& bytes) { return Md5Hex(bytes.data(), bytes.size()); }
  // Of everything the stream still holds.
  static std::string Md5Hex(std::istream& stream);
};

}  // namespace engine
