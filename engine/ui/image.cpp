#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/sprite_uv.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image);

namespace {

void AddQuad(VertexHelper& vh, Vector2 min, Vector2 max, const Color& c, Vector2 uvMin, Vector2 uvMax) {
  UIVertex q[4] = {{Vector3(min.x, min.y, 0), c, {uvMin.x, uvMin.y}},
                   {Vector3(min.x, max.y, 0), c, {uvMin.x, uvMax.y}},
                   {Vector3(max.x, max.y, 0), c, {uvMax.x, uvMax.y}},
                   {Vector3(max.x, min.y, 0), c, {uvMax.x, uvMin.y}}};
  vh.AddUIVertexQuad(q);
}

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
  return a + (b - a) * t;
}

// Where a ray from `c` (inside or on the rectangle) in direction `angle` leaves it.
Vector2 ExitPoint(const Rect& r, Vector2 c, float angle) {
  Vector2 d(std::cos(angle), std::sin(angle));
  // t ends as the distance to the nearest side ahead; sides nearly parallel to the ray are left
  // out, which avoids dividing by almost zero. From (50, 25) at 45 degrees, in a 100 by 50
  // rectangle starting at (0, 0), the right side gives 70.7 and the top 35.4, so the exit is (75,
  // 50).
  float t = 1e30f;
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
  return c + d * t;
}

struct RadialSetup {
  Vector2 centre;
  float startDeg;  // first edge of the filled sector
  float rangeDeg;  // the full sweep at fillAmount 1
};

RadialSetup Radial(Image::FillMethod method, int origin, bool clockwise, const Rect& r) {
  Vector2 mid = r.center();
  if (method == Image::FillMethod::Radial90) {
    const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    // Angles are in degrees, counter-clockwise from the x axis. Each corner lists the lower end of
    // the quarter turn that faces into the rectangle: for the bottom left 0 to 90, so a clockwise
    // fill starts at 90 and runs down to 0.
    const float lowest[4] = {0, -90, 180, 90};
    int o = std::clamp(origin, 0, 3);
    return {corners[o], clockwise ? lowest[o] + 90 : lowest[o], 90};
  }
  if (method == Image::FillMethod::Radial180) {
    const Vector2 edges[4] = {{mid.x, r.yMin()}, {r.xMin(), mid.y}, {mid.x, r.yMax()}, {r.xMax(), mid.y}};
    // The clockwise start of the half turn facing inwards: from the bottom edge 180, through 90 to
    // 0. Counter-clockwise begins at the other end, 180 lower.
    const float cwStart[4] = {180, 90, 0, -90};
    int o = std::clamp(origin, 0, 3);
    return {edges[o], clockwise ? cwStart[o] : cwStart[o] - 180, 180};
  }
  const float start[4] = {-90, 180, 90, 0};
  return {mid, start[std::clamp(origin, 0, 3)], 360};
}

}  // namespace

bool Image::Raycast(const Vector2& screenPoint, Camera* eventCamera) {
  if (!Graphic::Raycast(screenPoint, eventCamera)) return false;
  const Sprite* s = activeSprite();
  if (alphaHitTestMinimumThreshold <= 0 || !s || !s->texture || s->width() <= 0 || s->height() <= 0)
    return true;
  Texture& tex = *s->texture;
  tex.Decode();
  if (tex.rgba.size() < static_cast<size_t>(tex.width) * tex.height * 4) return true;
  Vector2 local{0, 0};
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera,
                                                                local))
    return false;
  const Rect r = rectTransform()->rect();
  if (r.width <= 0 || r.height <= 0) return false;
  const float u = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
  const float v = std::clamp((local.y - r.y) / r.height, 0.0f, 1.0f);
  // Sprite pixels count from the bottom left; the texture's rows from the top.
  const int x = std::clamp(static_cast<int>(s->rect.x + u * s->width()), 0, tex.width - 1);
  const int y = std::clamp(static_cast<int>(s->rect.y + v * s->height()), 0, tex.height - 1);
  const uint8_t alpha = tex.rgba[(static_cast<size_t>(tex.height - 1 - y) * tex.width + x) * 4 + 3];
  return alpha / 255.0f >= alphaHitTestMinimumThreshold;
}

Sprite* Image::activeSprite() const {
  return overrideSprite ? overrideSprite.get() : sprite.get();
}

std::shared_ptr<Texture> Image::mainTexture() const {
  Sprite* s = activeSprite();
  return s ? s->texture : nullptr;
}

// A sprite at 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 sprite pixels
// become 32 units. A missing sprite or canvas counts as 100.
float Image::pixelsPerUnit() const {
  Sprite* s = activeSprite();
  float spritePpu = s ? s->pixelsPerUnit : 100;
  Canvas* c = canvas();
  float reference = c ? c->referencePixelsPerUnit() : 100;
  return reference > 0 ? spritePpu / reference : 1;
}

bool Image::hasBorder() const {
  Sprite* s = activeSprite();
  return s && (s->border.x + s->border.y + s->border.z + s->border.w) > 0;
}

void Image::SetNativeSize() {
  Sprite* s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  float ppu = pixelsPerUnit();
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = Vector2(s->width(), s->height()) / ppu;
  SetAllDirty();
}

float Image::preferredWidth() const {
  Sprite* s = activeSprite();
  if (!s) return 0;
  if (type == Type::Sliced || type == Type::Tiled) return (s->border.x + s->border.z) / pixelsPerUnit();
  return s->width() / pixelsPerUnit();
}

float Image::preferredHeight() const {
  Sprite* s = activeSprite();
  if (!s) return 0;
  if (type == Type::Sliced || type == Type::Tiled) return (s->border.y + s->border.w) / pixelsPerUnit();
  return s->height() / pixelsPerUnit();
}

// A field that shapes the mesh has to be listed here, or changing it leaves the old mesh in place;
// colour and rectangle are compared in Graphic::mesh.
Image::Inputs Image::CurrentInputs() const {
  return {activeSprite(), type,       preserveAspect, fillCenter,
          fillClockwise,  fillMethod, fillAmount,     fillOrigin};
}
bool Image::MeshInputsChanged() const {
  return !(CurrentInputs() == last_.value);
}
void Image::RememberMeshInputs() {
  last_.value = CurrentInputs();
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Sprite* s = activeSprite();
  // Without a sprite the type is ignored and the whole rectangle is drawn in the plain colour.
  if (!s) {
    Graphic::OnPopulateMesh(vh);
    return;
  }
  switch (type) {
    case Type::Sliced:
    case Type::Tiled:
      if (hasBorder())
        SlicedMesh(vh);
      else
        SimpleMesh(vh);
      break;
    case Type::Filled:
      FilledMesh(vh);
      break;
    case Type::Simple:
    default:
      SimpleMesh(vh);
      break;
  }
}

namespace {

// The rectangle the sprite covers: the whole rectangle, or with preserveAspect the largest
// part of it with the sprite's proportions, placed by the pivot.
Rect DrawingRect(const Image& img, const Rect& r) {
  Sprite* s = img.activeSprite();
  if (!img.preserveAspect || !s || s->height() <= 0 || r.height <= 0) return r;
  float spriteRatio = s->width() / s->height();
  float rectRatio = r.width / r.height;
  RectTransform* rt = img.rectTransform();
  Vector2 pivot = rt ? rt->pivot : Vector2(0.5f);
  Rect out = r;
  // A 200 by 100 sprite in a 100 by 100 rectangle: ratio 2 against 1, so the height becomes 50,
  // and a pivot of 0.5 moves the bottom up by 25.
  if (spriteRatio > rectRatio) {
    out.height = r.width / spriteRatio;
    out.y += (r.height - out.height) * pivot.y;
  } else {
    out.width = r.height * spriteRatio;
    out.x += (r.width - out.width) * pivot.x;
  }
  return out;
}

}  // namespace

void Image::SimpleMesh(VertexHelper& vh) const {
  Rect r = DrawingRect(*this, GetPixelAdjustedRect());
  Vector4 uv = SpriteUV::Outer(activeSprite());
  AddQuad(vh, r.min(), r.max(), color, {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::SlicedMesh(VertexHelper& vh) const {
  Sprite* s = activeSprite();
  Rect r = GetPixelAdjustedRect();
  Vector4 border = s->border / pixelsPerUnit();
  // Borders wider than the rectangle shrink in proportion.
  for (int axis = 0; axis < 2; ++axis) {
    float sum = border[axis] + border[axis + 2];
    float size = axis == 0 ? r.width : r.height;
    // Two borders of 30 in a width of 40 become 20 each, which keeps the inner lines from
    // crossing. The uvs stay as they are, so the corners are squeezed, not cut.
    if (sum > size && sum > 0) {
      border[axis] *= size / sum;
      border[axis + 2] *= size / sum;
    }
  }
  Vector4 outer = SpriteUV::Outer(s), inner = SpriteUV::Inner(s);
  float xs[4] = {r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
  float us[4] = {outer.x, inner.x, inner.z, outer.z};
  float vs[4] = {outer.y, inner.y, inner.w, outer.w};
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, color, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
    }
}

void Image::FilledMesh(VertexHelper& vh) const {
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  Rect r = DrawingRect(*this, GetPixelAdjustedRect());
  Vector4 uv = SpriteUV::Outer(activeSprite());
  Vector2 uvMin(uv.x, uv.y), uvMax(uv.z, uv.w);
  // Position and uv are cut by the same share, so the sprite is revealed rather than squeezed:
  // amount 0.25 over a width of 100 draws 25 units with a quarter of the uv range.
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vector2 lo = r.min(), hi = r.max(), tlo = uvMin, thi = uvMax;
    if (fillOrigin == 1) {
      lo[axis] = hi[axis] - r.size()[axis] * amount;
      tlo[axis] = thi[axis] - (uvMax[axis] - uvMin[axis]) * amount;
    } else {
      hi[axis] = lo[axis] + r.size()[axis] * amount;
      thi[axis] = tlo[axis] + (uvMax[axis] - uvMin[axis]) * amount;
    }
    AddQuad(vh, lo, hi, color, tlo, thi);
    return;
  }
  RadialSetup setup = Radial(fillMethod, fillOrigin, fillClockwise, r);
  float dir = fillClockwise ? -1.0f : 1.0f;
  float sweep = setup.rangeDeg * amount;
  constexpr float kDeg = std::numbers::pi_v<float> / 180;
  // Boundary points of the sector: its two edges and the corners between them.
  struct Point {
    float along;
    Vector2 p;
  };
  std::vector<Point> points{{0, ExitPoint(r, setup.centre, setup.startDeg * kDeg)}};
  const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
  for (Vector2 c : corners) {
    Vector2 d = c - setup.centre;
    // In Radial90 the centre is itself a corner, and that corner has no direction from there.
    if (glm::dot(d, d) < 1e-8f) continue;
    float angle = std::atan2(d.y, d.x) / kDeg;
    // The degrees from the start edge to the corner in the fill direction; 720 keeps the value
    // positive, as fmod keeps the sign. Clockwise from 90, a corner at 45 gives 765 and so 45.
    float along = std::fmod((angle - setup.startDeg) * dir + 720.0f, 360.0f);
    // Corners on the sector's edges are dropped, as ExitPoint supplies those points.
    if (along > 1e-3f && along < sweep - 1e-3f) points.push_back({along, c});
  }
  points.push_back({sweep, ExitPoint(r, setup.centre, (setup.startDeg + dir * sweep) * kDeg)});
  std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.along < b.along; });
  auto uvAt = [&](Vector2 p) {
    Vector2 t = r.width > 0 && r.height > 0 ? (p - r.min()) / r.size() : Vector2(0);
    return Lerp(uvMin, uvMax, t);
  };
  // A fan around the centre, which relies on the points being in sweep order. Radial90 clockwise
  // from the bottom left at amount 1 has the boundary points top left, top right and bottom right,
  // so two triangles.
  int centre = vh.currentVertCount();
  vh.AddVert(Vector3(setup.centre, 0), color, uvAt(setup.centre));
  for (auto& pt : points) vh.AddVert(Vector3(pt.p, 0), color, uvAt(pt.p));
  for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i)
    vh.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
}

}  // namespace engine
