#pragma once
// Named layers (0..31). The engine knows the built-in names; a game adds its own with Define.
#include <initializer_list>
#include <string>

namespace engine {

struct LayerMask {
  static int NameToLayer(const std::string& name);  // -1 when unknown
  static std::string LayerToName(int layer);        // "" when unnamed
  static int GetMask(std::initializer_list<std::string> names);
  // The mask of the one layer numbered `layer`; 0 for a number outside 0..31.
  static constexpr int Of(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }
  static void Define(int layer, const std::string& name);
  static constexpr int Everything = ~0;
};

}  // namespace engine
