/*
 * Caches rendered lines by string and pixel size, stamping each use with a frame counter that
 * EndFrame advances and uses to drop stale entries.
 */
#include "engine/render/gl/screen_text.h"

#include <cmath>

namespace engine {

Vector2 ScreenText::Draw(GLRenderBackend& renderer, const std::string& utf8, float x, float top,
                         int pixelSize, const Color& color, Align align) {
  Entry& e = lines_[{utf8, pixelSize}];
  if (!e.texture) e.texture = fonts_.RenderLine(utf8, pixelSize);
  e.lastUsed = frame_;
  Vector2 size(static_cast<float>(e.texture->width), static_cast<float>(e.texture->height));
  if (size.x <= 0) return size;
  float left = align == Align::Left ? x : align == Align::Center ? x - size.x / 2 : x - size.x;
  // The rectangle starts at its bottom edge, hence top minus height; rounding puts the corner on
  // whole pixels.
  renderer.DrawScreenRect({std::round(left), std::round(top - size.y), size.x, size.y}, color, e.texture);
  return size;
}

void ScreenText::EndFrame() {
  ++frame_;
  std::erase_if(lines_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > 120; });
}

}  // namespace engine
