/*
 * Draws integers and floats from one 64-bit Mersenne Twister shared by the whole process and
 * seeded from the system's random device on first use. One mutex guards every draw and reseed.
 */
#include "engine/platform/random.h"

#include <mutex>
#include <random>

namespace engine {
namespace {

std::mutex g_mutex;
std::mt19937_64& Engine() {
  static std::mt19937_64 e{std::random_device{}()};
  return e;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  // Keeps the distribution's bounds in order: Range(3, 3) returns 3 without a draw, so the
  // sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::lock_guard lock(g_mutex);
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  std::lock_guard lock(g_mutex);
  // Both ends can come out: draw on a closed grid of 2^24 steps.
  uint32_t step = std::uniform_int_distribution<uint32_t>(0, 1u << 24)(Engine());
  return minInclusive +
         (maxInclusive - minInclusive) * (static_cast<float>(step) / static_cast<float>(1u << 24));
}

float Random::value() {
  return Range(0.0f, 1.0f);
}

void Random::Seed(uint64_t seed) {
  std::lock_guard lock(g_mutex);
  Engine().seed(seed);
}

}  // namespace engine
