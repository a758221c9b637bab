#pragma once
// gzip streams (zlib). Decompression takes a cap on the output size, so that a small hostile
// input cannot grow without bound.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Gzip {
  static std::vector<uint8_t> Compress(std::span<const uint8_t> data);
  // nullopt when the input is not one complete gzip stream or would exceed maxOutput bytes.
  static std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> data, size_t maxOutput);
};

}  // namespace engine
