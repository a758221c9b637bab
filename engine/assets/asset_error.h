#pragma once
#include <stdexcept>

namespace engine {

// A malformed asset file (prefab, scene, data); the message names the file and the place.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine
