/*
 * Supplies the measurements behind scrolling: content bounds in viewport space, the correction
 * that closes a gap at an edge, and the damping of an overdrag.
 */
#include "engine/ui/scroll_geometry.h"

#include <cmath>
#include <limits>

namespace engine {

Rect ContentBoundsInView(RectTransform& content, const RectTransform& view) {
  Vector3 corners[4];
  content.GetWorldCorners(corners);
  // Inverted extremes let the first corner replace both.
  Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (auto& w : corners) {
    Vector2 p(view.InverseTransformPoint(w));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Vector2 size = hi - lo, viewSize = view.rect().size();
  for (int a = 0; a < 2; ++a) {
    if (size[a] < viewSize[a]) {
      float diff = viewSize[a] - size[a];
      // A height of 200 in a view of 300 with pivot 1 grows by 100 entirely downwards, so short
      // content rests at the top.
      lo[a] -= diff * content.pivot[a];
      hi[a] += diff * (1 - content.pivot[a]);
    }
  }
  return Rect::MinMax(lo, hi);
}

Vector2 OffsetIntoView(const Rect& content, const Rect& view, Vector2 delta, bool horizontal, bool vertical) {
  Vector2 offset(0, 0);
  Vector2 lo = content.min() + delta, hi = content.max() + delta;
  Vector2 vlo = view.min(), vhi = view.max();
  if (horizontal) {
    if (lo.x > vlo.x)
      offset.x = vlo.x - lo.x;
    else if (hi.x < vhi.x)
      offset.x = vhi.x - hi.x;
  }
  if (vertical) {
    // The top gap is tested first, as the left one is horizontally, so that edge wins if both are
    // open.
    if (hi.y < vhi.y)
      offset.y = vhi.y - hi.y;
    else if (lo.y > vlo.y)
      offset.y = vlo.y - lo.y;
  }
  return offset;
}

float RubberDelta(float over, float viewSize) {
  if (viewSize == 0) return 0;
  // Dragging 100 past the edge of a 200 view shows about 43; the result approaches viewSize but
  // never exceeds it.
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

}  // namespace engine
