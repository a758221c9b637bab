// The game's own layers: dishes answer the slider's rays, slot cells the box's.
#include "game/puzzle/models/layers.h"

#include "engine/core/layers.h"

void DefineGameLayers() {
  engine::LayerMask::Define(8, "Dish");
  engine::LayerMask::Define(9, "CheckPoint");
}

namespace {
[[maybe_unused]] const bool kGameLayers = [] {
  DefineGameLayers();
  return true;
}();
}  // namespace
