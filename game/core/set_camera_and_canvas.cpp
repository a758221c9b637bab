/*
 * Sets both canvas scalers once, in Start.
 */
#include "game/core/set_camera_and_canvas.h"

#include "engine/assets/component_registry.h"
#include "engine/platform/screen.h"

void SetCameraAndCanvas::Start() {
  // The casts keep the fraction: 1080 / 1920 is 0.5625, giving match 0; 1536 / 2048 is 0.75,
  // giving 1.
  float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  float match = aspect >= 0.59f ? 1.0f : 0.0f;
  if (canvas) canvas->matchWidthOrHeight = match;
  if (popCanvas) popCanvas->matchWidthOrHeight = match;
}

ENGINE_REGISTER_COMPONENT(SetCameraAndCanvas);
