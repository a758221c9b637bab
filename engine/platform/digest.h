#pragma once
// Message digests: MD5 as lower-case hexadecimal (OpenSSL), CRC-32 (zlib's: the reflected
// polynomial 0xEDB88320, as in zip and PNG files).
#include <cstddef>
#include <cstdint>
#include <istream>
#include <span>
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
  static uint32_t Crc32(std::span<const uint8_t> bytes);
};

}  // namespace engine
