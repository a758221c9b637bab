/*
 * Shrinks an RGBA image by half: TapFor picks two neighbouring source texels and a weight along
 * one axis, and HalfSize blends the four texels where a column tap and a row tap cross.
 */
#include "engine/render/gl/mip_level.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where the middle of texel `i` of `to` texels falls among `from` texels: the lower texel and
// the weight of the one after it.
struct Tap {
  int index;
  int next;
  float weight;
};

Tap TapFor(int i, int from, int to) {
  // Going from 5 texels to 2 gives 0.75 and 3.25, so texel 2 adds nothing.
  const float at = (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
  const float lower = std::floor(at);
  const int index = std::clamp(static_cast<int>(lower), 0, from - 1);
  // At the last texel `next` repeats `index`, which keeps one-texel sides in range.
  return {index, std::min(index + 1, from - 1), at - lower};
}

}  // namespace

// A 1 by 1 level yields another 1 by 1, so the caller must end the chain.
MipLevel HalfSize(const MipLevel& level) {
  MipLevel out;
  out.width = std::max(1, level.width / 2);
  out.height = std::max(1, level.height / 2);
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  std::vector<Tap> columns(out.width);
  for (int x = 0; x < out.width; ++x) columns[x] = TapFor(x, level.width, out.width);
  auto texel = [&](int x, int y, int channel) {
    return static_cast<float>(level.rgba[(static_cast<size_t>(y) * level.width + x) * 4 + channel]);
  };
  for (int y = 0; y < out.height; ++y) {
    const Tap row = TapFor(y, level.height, out.height);
    for (int x = 0; x < out.width; ++x) {
      const Tap& col = columns[x];
      for (int c = 0; c < 4; ++c) {
        const float low =
            texel(col.index, row.index, c) * (1 - col.weight) + texel(col.next, row.index, c) * col.weight;
        const float high =
            texel(col.index, row.next, c) * (1 - col.weight) + texel(col.next, row.next, c) * col.weight;
        const float value = low * (1 - row.weight) + high * row.weight;
        // The weights stay within 0 to 1, so the rounded blend fits a byte.
        out.rgba[(static_cast<size_t>(y) * out.width + x) * 4 + c] = static_cast<uint8_t>(std::lround(value));
      }
    }
  }
  return out;
}

}  // namespace engine
