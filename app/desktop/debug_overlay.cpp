/*
 * Goes through the debug draws recorded by DebugText and paints them in their recorded order, so
 * later ones cover earlier ones. An entry with text becomes a label and one without becomes a
 * picture. Both first pass their rectangle through ToScreen, because their positions are then
 * worked out with y pointing up.
 */
#include "app/desktop/debug_overlay.h"

#include "engine/render/debug_text.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/gl/screen_text.h"
#include "engine/render/sdl/font_set.h"

namespace desktop {
namespace {

using engine::TextAnchor;

// Debug rectangles count from the top left, y down; the renderer from the bottom left.
engine::Vector4 ToScreen(const engine::DebugRect& r, float screenHeight) {
  // The result's y is the rectangle's bottom edge: on a screen 960 high, y 10 with height 30
  // becomes 960 - 10 - 30 = 920.
  return {r.x, screenHeight - r.y - r.height, r.width, r.height};
}

void DrawPicture(engine::GLRenderBackend& renderer, const engine::DebugDraw& d) {
  if (!d.sprite || !d.sprite->texture) return;
  const engine::Texture& t = *d.sprite->texture;
  const engine::Vector4& s = d.sprite->rect;
  engine::Vector4 r = ToScreen(d.rect, static_cast<float>(renderer.height()));
  // The sprite's pixel rectangle becomes texture coordinates from 0 to 1. A texture with no width
  // or height uses the whole range instead of dividing by zero.
  float u0 = t.width ? s.x / t.width : 0, u1 = t.width ? (s.x + s.z) / t.width : 1;
  float v0 = t.height ? s.y / t.height : 0, v1 = t.height ? (s.y + s.w) / t.height : 1;
  const engine::Color white = engine::Color::White();
  std::vector<engine::ColorVertex> v = {{{r.x, r.y, 0}, {u0, v0}, white},
                                        {{r.x + r.z, r.y, 0}, {u1, v0}, white},
                                        {{r.x + r.z, r.y + r.w, 0}, {u1, v1}, white},
                                        {{r.x, r.y + r.w, 0}, {u0, v1}, white}};
  // Two triangles share the diagonal from corner 0 to corner 2 and so fill the rectangle.
  renderer.DrawScreenTriangles(v, {0, 1, 2, 0, 2, 3}, d.sprite->texture);
}

void DrawLabel(engine::GLRenderBackend& renderer, engine::ScreenText& text, const engine::DebugDraw& d) {
  using Align = engine::ScreenText::Align;
  const TextAnchor a = d.style.alignment;
  // The anchors count row by row, three to a row: value 5 gives column 2 and row 1, which is right
  // and middle.
  const int column = static_cast<int>(a) % 3,
            row = static_cast<int>(a) / 3;  // left/centre/right, upper/middle/lower
  engine::Vector4 r = ToScreen(d.rect, static_cast<float>(renderer.height()));
  const int size = d.style.fontSize > 0 ? d.style.fontSize : 12;
  const float lineHeight = static_cast<float>(size) * 1.3f;
  const float x = column == 0 ? r.x : column == 1 ? r.x + r.z / 2 : r.x + r.z;
  // Text is placed by its top edge. In a middle row 40 high with a line height of 26, the top lies
  // 33 above the bottom edge, leaving 7 on either side.
  const float top = row == 0 ? r.y + r.w : row == 1 ? r.y + (r.w + lineHeight) / 2 : r.y + lineHeight;
  text.Draw(renderer, d.text, x, top, size, d.style.color,
            column == 0   ? Align::Left
            : column == 1 ? Align::Center
                          : Align::Right);
}

}  // namespace

void DrawDebugOverlay(engine::GLRenderBackend& renderer, engine::ScreenText& text) {
  for (const engine::DebugDraw& d : engine::DebugText::Draws()) {
    if (d.text.empty())
      DrawPicture(renderer, d);
    else
      DrawLabel(renderer, text, d);
  }
}

}  // namespace desktop
