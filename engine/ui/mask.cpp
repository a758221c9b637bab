/*
 * Decides where the two masks apply. Both hit filters test the mask's rectangle through
 * RectTransformUtility, while screenRect turns the world corners into an axis-aligned box.
 */
#include "engine/ui/mask.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Mask);
ENGINE_REGISTER_COMPONENT(RectMask2D);

bool Mask::MaskEnabled() const {
  Graphic* g = gameObject().GetComponent<Graphic>();
  return IsActive() && g && g->enabled();
}

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) {
  // An inactive mask accepts every point, since a filter that answers false would turn hits away.
  if (!IsActive()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

Rect RectMask2D::screenRect() {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  Vector3 c[4];
  rt->GetWorldCorners(c);
  // Starting from a real corner and taking extremes keeps the box right when rotation changes
  // which corner is lowest.
  Vector2 lo(c[0]), hi(c[0]);
  for (auto& p : c) {
    lo = glm::min(lo, Vector2(p));
    hi = glm::max(hi, Vector2(p));
  }
  return Rect::MinMax(lo, hi);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) {
  if (!IsActive()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

}  // namespace engine
