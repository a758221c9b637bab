// The game's own layers: dishes answer the slider's rays, slot cells the box's.
#include "engine/core/layers.h"

namespace {
[[maybe_unused]] const bool kGameLayers = [] {
  engine::LayerMask::Define(8, "Dish");
  engine::LayerMask::Define(9, "CheckPoint");
  return true;
}();
}  // namespace
