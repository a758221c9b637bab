/*
 * Keeps one table of 32 layer names, indexed by layer number, and translates between names,
 * numbers and bit masks. An empty string marks an unnamed layer.
 */
#include "engine/core/layers.h"

#include <array>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  auto& names = Names();
  // The empty check stops "" from matching the first unnamed slot, 3. When two layers share a
  // name, the lower number wins.
  for (int i = 0; i < 32; ++i)
    if (!name.empty() && names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < 32 ? Names()[layer] : "";
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int mask = 0;
  // Unknown names give -1, which Of turns into 0, so they add nothing. {"Water", "UI"} gives 16 |
  // 32 = 48.
  for (auto& n : names) mask |= Of(NameToLayer(n));
  return mask;
}

void LayerMask::Define(int layer, const std::string& name) {
  if (layer < 0 || layer >= 32) throw std::out_of_range("layer index out of range");
  Names()[layer] = name;
}

}  // namespace engine
