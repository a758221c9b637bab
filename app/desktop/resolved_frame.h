#pragma once
// Reading back a multisampled picture as the display shows it. Some drivers (Mesa's llvmpipe)
// read a single sample from a multisampled window, so the edges read back stair-stepped though
// they show smooth; a blit into a plain buffer resolves the samples first.
#include <cstdint>
#include <vector>

namespace engine {
class GLRenderBackend;
}

namespace desktop {

// The window's current picture (drawn already), resolved when it has `multisamples` samples.
std::vector<uint8_t> ReadResolvedFrame(const engine::GLRenderBackend& renderer, int multisamples);

}  // namespace desktop
