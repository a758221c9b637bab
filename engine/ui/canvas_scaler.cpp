/*
 * Works out how many screen pixels one canvas unit takes and keeps the last answer along with
 * every input it came from, so a repeated question skips the logarithms and any changed setting
 * recomputes.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFor(Vector2 screen) const {
  const Answer asked{
      uiScaleMode, referenceResolution, screenMatchMode, matchWidthOrHeight, scaleFactor, screen.x, screen.y};
  if (!answered_ || !(asked == asked_)) {
    answer_ = Compute(screen);
    asked_ = asked;
    answered_ = true;
  }
  return answer_;
}

float CanvasScaler::Compute(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float sx = screen.x / referenceResolution.x;
  float sy = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Blending logarithms lets opposite ratios cancel: with sx 2, sy 0.5 and t 0.5 the logs 1
      // and -1 sum to 0, giving scale 1, where a plain average would give 1.25.
      return std::pow(2.0f, std::log2(sx) * (1 - t) + std::log2(sy) * t);
    }
  }
}

}  // namespace engine
