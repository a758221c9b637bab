#include "game/core/i_adaptive_event.h"

#include <cmath>

#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"

void IAdaptiveEvent::Adaptive(engine::GameObject& obj) {
  const float dpi = engine::Screen::dpi();
  // An unknown dpi tells nothing about the screen's size: leave the element as it is.
  if (dpi <= 0) return;
  const long w = engine::Screen::width(), h = engine::Screen::height();
  const double diagonal = std::sqrt(static_cast<double>(w * w + h * h));
  if (diagonal / dpi < 7) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(&obj.transform());
  if (!rect) return;
  rect->anchorMin = {0.5f, 0.5f};
  rect->anchorMax = {0.5f, 0.5f};
  rect->pivot = {0.5f, 0.5f};
  rect->SetLocalPosition({0, 0, 0});
  rect->sizeDelta = {1080, 1920};
}
