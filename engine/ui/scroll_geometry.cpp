/*
 * Measures scrolled content in the viewport's local space and works out where drags, the wheel and
 * normalised positions should put it. ContentBoundsInView syncs the content and yields the
 * rectangle the other functions take; those are pure arithmetic and leave the moving to the
 * caller.
 */
#include "engine/ui/scroll_geometry.h"

#include <cmath>
#include <limits>

namespace engine {

Rect ContentBoundsInView(RectTransform& content, const RectTransform& view) {
  Vector3 corners[4];
  content.GetWorldCorners(corners);
  Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (auto& w : corners) {
    Vector2 p(view.InverseTransformPoint(w));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Vector2 size = hi - lo, viewSize = view.rect().size();
  for (int a = 0; a < 2; ++a) {
    // The padding goes where the pivot is not: content 100 high in a view of 400 with pivot y 1
    // gains all 300 below, so its top edge stays put.
    if (size[a] < viewSize[a]) {
      float diff = viewSize[a] - size[a];
      lo[a] -= diff * content.pivot[a];
      hi[a] += diff * (1 - content.pivot[a]);
    }
  }
  return Rect::MinMax(lo, hi);
}

// Content at least as large as the view can leave a gap on one side only. For a smaller rectangle
// with gaps on both sides, the left and top edges win.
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
    if (hi.y < vhi.y)
      offset.y = vhi.y - hi.y;
    else if (lo.y > vlo.y)
      offset.y = vlo.y - lo.y;
  }
  return offset;
}

float RubberDelta(float over, float viewSize) {
  if (viewSize == 0) return 0;
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

Vector2 DragPosition(Vector2 position, Vector2 offset, const Rect& view, bool elastic) {
  position += offset;
  if (elastic) {
    // The offset points back into the view, so subtracting its rubber part leaves some overshoot:
    // 100 past the edge of a 400 wide view shows as about 48.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
  }
  return position;
}

Vector2 WheelScrollPosition(Vector2 from, Vector2 scrollDelta, float sensitivity, const Rect& content,
                            const Rect& view, bool horizontal, bool vertical, bool clamped) {
  Vector2 delta = scrollDelta;
  delta.y *= -1;
  if (vertical && !horizontal) {
    // A sideways wheel can drive a vertical view: (3, 1) becomes y = 3, since 3 outweighs the
    // flipped -1.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = from + delta * sensitivity;
  if (clamped) position += OffsetIntoView(content, view, position - from, horizontal, vertical);
  return position;
}

float NormalizedPosition(const Rect& content, const Rect& view, int axis) {
  const float hidden = content.size()[axis] - view.size()[axis];
  if (hidden <= 0) return view.min()[axis] > content.min()[axis] ? 1.0f : 0.0f;
  return (view.min()[axis] - content.min()[axis]) / hidden;
}

float ShiftToNormalizedPosition(const Rect& content, const Rect& view, float value, int axis) {
  const float hidden = content.size()[axis] - view.size()[axis];
  // With 600 hidden and the view's minimum at 0, a value of 0.5 wants the content's minimum at
  // -300. Values outside 0 to 1 are not clamped and lead past the edges.
  const float wantedMin = view.min()[axis] - value * hidden;
  return wantedMin - content.min()[axis];
}

}  // namespace engine
