/*
 * Stores width, height and dpi in three independent atomics, which Set writes one after another
 * rather than as one consistent set.
 */
#include "engine/platform/screen.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_width{1080};
std::atomic<int> g_height{1920};
std::atomic<float> g_dpi{0};
}  // namespace

int Screen::width() {
  return g_width;
}
int Screen::height() {
  return g_height;
}
float Screen::dpi() {
  return g_dpi;
}
void Screen::Set(int width, int height, float dpi) {
  g_width = width;
  g_height = height;
  g_dpi = dpi;
}

}  // namespace engine
