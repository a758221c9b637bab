#pragma once
// The smaller levels of a mipmapped texture, made on the CPU.
#include <cstdint>
#include <vector>

namespace engine {

// An RGBA image, bottom row first (as GL takes it).
struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// The next level: half the size in each direction (at least one texel), each texel sampling
// the middle of the area it covers bilinearly, as a linear blit does (for even sizes: the mean
// of two by two texels).
MipLevel HalfSize(const MipLevel& level);

}  // namespace engine
