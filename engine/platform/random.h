#pragma once
// Random numbers for game code. Seedable for tests and the headless driver.
#include <cstdint>

namespace engine {

struct Random {
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // [0, 1]
  static void Seed(uint64_t seed);
};

}  // namespace engine
