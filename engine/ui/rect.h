#pragma once
// An axis-aligned rectangle: its minimum corner (x, y) and its size.
#include "engine/math/types.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  Vector2 position() const { return {x, y}; }
  // Edges included, as a designer expects a tap on the border to count.
  bool Contains(const Vector2& p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Inner margins of a layout: left, right, top, bottom.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
  template <class V>
  static void VisitFields(V& v) {
    v("left", &RectOffset::left);
    v("right", &RectOffset::right);
    v("top", &RectOffset::top);
    v("bottom", &RectOffset::bottom);
  }
};

}  // namespace engine
