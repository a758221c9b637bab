#pragma once
// Script coordinates: the reference resolution, 1080 x 1920 with the origin bottom left,
// whatever the screen's size. tapworld and drag take them; print-points prints them.
#include "engine/math/types.h"
#include "engine/platform/screen.h"

namespace driver {

inline constexpr float kReferenceWidth = 1080.0f;
inline constexpr float kReferenceHeight = 1920.0f;

inline engine::Vector2 ReferenceToScreen(float x, float y) {
  return {x * engine::Screen::width() / kReferenceWidth, y * engine::Screen::height() / kReferenceHeight};
}

inline engine::Vector2 ScreenToReference(float x, float y) {
  return {x * kReferenceWidth / engine::Screen::width(), y * kReferenceHeight / engine::Screen::height()};
}

}  // namespace driver
