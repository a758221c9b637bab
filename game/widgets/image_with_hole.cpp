/*
 * Builds a sprite mesh from a three by three grid whose middle cell stays empty, using shared
 * scratch arrays for the cut points. AddQuad gives each quad its own four vertices, and the order
 * of the quads fixes the indexes that RoundRect uses as fan centres. RoundRect must therefore run
 * on a mesh that starts with those quads. The remembered centre and size make a change to the hole
 * count as a changed mesh.
 */
#include "game/widgets/image_with_hole.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/component_registry.h"
#include "engine/ui/sprite_uv.h"

using engine::Vector2;
using engine::Vector4;

ENGINE_REGISTER_COMPONENT(ImageWithHole);

std::array<Vector2, 4> ImageWithHole::s_VertScratch;
std::array<Vector2, 4> ImageWithHole::s_UVScratch;

void ImageWithHole::AddQuad(engine::VertexHelper& vh, Vector2 posMin, Vector2 posMax,
                            const engine::Color& color, Vector2 uvMin, Vector2 uvMax) {
  // The base index lets a quad be appended after whatever the helper already holds.
  int n = vh.currentVertCount();
  vh.AddVert({posMin.x, posMin.y, 0}, color, {uvMin.x, uvMin.y});
  vh.AddVert({posMin.x, posMax.y, 0}, color, {uvMin.x, uvMax.y});
  vh.AddVert({posMax.x, posMax.y, 0}, color, {uvMax.x, uvMax.y});
  vh.AddVert({posMax.x, posMin.y, 0}, color, {uvMax.x, uvMin.y});
  vh.AddTriangle(n, n + 1, n + 2);
  vh.AddTriangle(n + 2, n + 3, n);
}

void ImageWithHole::OnPopulateMesh(engine::VertexHelper& vh) {
  const engine::Sprite* s = activeSprite();
  Vector4 outer = engine::SpriteUV::Outer(s);
  Vector4 inner = engine::SpriteUV::Inner(s);
  Vector4 padding = engine::SpriteUV::Padding(s);
  engine::Rect r = GetPixelAdjustedRect();
  float ppu = pixelsPerUnit();
  // Converts the padding from pixels to local units; a density of zero or less would break the
  // division.
  if (ppu > 0) padding /= ppu;

  Vector2 half = Vector2(Width, Height) * 0.5f;
  // Entries 0 and 3 are the image's corners, 1 and 2 the hole's. An image from -150 to 150 with a
  // 100 wide hole at 0 is cut in x at -150, -50, 50 and 150.
  s_VertScratch = {Vector2(padding.x + r.x, padding.y + r.y), Center - half, Center + half,
                   Vector2(r.width - padding.z + r.x, r.height - padding.w + r.y)};
  s_UVScratch = {Vector2(outer.x, outer.y), Vector2(inner.x, inner.y), Vector2(inner.z, inner.w),
                 Vector2(outer.z, outer.w)};

  vh.Clear();
  // The kHole indexes depend on this order, columns outside and rows inside. The first quad owns
  // vertices 0 to 3, so its upper right corner, 2, is the hole's lower left. The quad at c 2, k 1
  // starts at 24, so its upper left corner, 25, is the hole's upper right.
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < 3; ++k) {
      if (c == 1 && k == 1) continue;  // the hole
      AddQuad(vh, {s_VertScratch[c].x, s_VertScratch[k].y}, {s_VertScratch[c + 1].x, s_VertScratch[k + 1].y},
              color, {s_UVScratch[c].x, s_UVScratch[k].y}, {s_UVScratch[c + 1].x, s_UVScratch[k + 1].y});
    }
  }
}

void ImageWithHole::RoundRect(engine::VertexHelper& vh) const {
  // A fan needs at least one triangle, and the corner vertices exist only in a holed mesh.
  if (TriangleNum <= 0 || vh.currentVertCount() <= kHoleUpperRight) return;
  Vector2 h(Width / 2, Height / 2);
  // A larger radius would make neighbouring arcs overlap: Radius 80 in a 100 by 200 hole becomes
  // 50.
  float radius = std::max(0.0f, std::min({Radius, h.x, h.y}));
  struct Corner {
    Vector2 arcCentre;
    int fanCentre;
  };
  // Listed counterclockwise from the upper right, because the angle keeps growing by a quarter
  // turn per corner.
  const Corner corners[4] = {{{h.x - radius, h.y - radius}, kHoleUpperRight},
                             {{-h.x + radius, h.y - radius}, kHoleUpperLeft},
                             {{-h.x + radius, -h.y + radius}, kHoleLowerLeft},
                             {{h.x - radius, -h.y + radius}, kHoleLowerRight}};
  Vector4 uv = engine::SpriteUV::Outer(activeSprite());
  float su = Width != 0 ? (uv.z - uv.x) / Width : 0;
  float sv = Height != 0 ? (uv.w - uv.y) / Height : 0;
  auto mapUV = [&](Vector2 p) { return Vector2((uv.x + uv.z) / 2 + su * p.x, (uv.y + uv.w) / 2 + sv * p.y); };

  float step = (std::numbers::pi_v<float> / 2) / static_cast<float>(TriangleNum);
  float angle = 0;
  for (const Corner& corner : corners) {
    int b = vh.currentVertCount();
    // Both ends of the arc need a vertex: TriangleNum 3 gives steps of 30 degrees and 4 vertices.
    for (int j = 0; j <= TriangleNum; ++j) {
      Vector2 p = corner.arcCentre + Center + radius * Vector2(std::cos(angle), std::sin(angle));
      vh.AddVert({p.x, p.y, 0}, color, mapUV(p));
      angle += step;
    }
    for (int m = 0; m < TriangleNum; ++m) vh.AddTriangle(corner.fanCentre, b + m + 1, b + m);
    angle -= step;  // the next arc starts where this one ended
  }
}

Vector4 ImageWithHole::GetAdjustedBorders(Vector4 border, const engine::Rect& adjustedRect) const {
  engine::RectTransform* rt = rectTransform();
  Vector2 own = rt ? rt->rect().size() : Vector2(0, 0);
  Vector2 adjusted = adjustedRect.size();
  // Index 0 pairs left with right, index 1 bottom with top.
  for (int i = 0; i < 2; ++i) {
    if (own[i] != 0) {
      float scale = adjusted[i] / own[i];
      border[i] *= scale;
      border[i + 2] *= scale;
    }
    float sum = border[i] + border[i + 2];
    // Borders that would overlap shrink in proportion: 30 and 50 in a length of 40 become 15 and
    // 25.
    if (sum != 0 && sum > adjusted[i]) {
      float scale = adjusted[i] / sum;
      border[i] *= scale;
      border[i + 2] *= scale;
    }
  }
  return border;
}

bool ImageWithHole::MeshInputsChanged() const {
  // Radius and TriangleNum are not compared, since OnPopulateMesh reads neither. A new field that
  // shapes the mesh belongs here and in RememberMeshInputs.
  return Image::MeshInputsChanged() || !(lastHole_.value == HoleInputs{Center, Width, Height});
}

void ImageWithHole::RememberMeshInputs() {
  Image::RememberMeshInputs();
  lastHole_.value = {Center, Width, Height};
}
