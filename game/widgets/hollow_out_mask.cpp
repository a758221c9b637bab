/*
 * Draws a rectangle with an opening cut into it and refuses pointer hits inside the target. Each
 * Update raises _canRefresh and _RefreshView consumes it, turning the target's corners into a
 * local box. _SetTarget stores that box and marks the graphic dirty, and OnPopulateMesh later
 * builds the frame from it. Hit tests ask the target itself, not the stored box.
 */
#include "game/widgets/hollow_out_mask.h"

#include <limits>

#include "engine/assets/component_registry.h"
#include "engine/ui/rect_transform_utility.h"

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(HollowOutMask);

void HollowOutMask::Awake() {
  Graphic::Awake();
  _cacheTrans.value = &transform();
}

void HollowOutMask::Update() {
  _canRefresh = true;
  _RefreshView();
}

void HollowOutMask::SetTarget(engine::RectTransform* target) {
  _target = target;
  _canRefresh = true;
  _RefreshView();
}

void HollowOutMask::_RefreshView() {
  if (!_canRefresh) return;
  _canRefresh = false;
  engine::RectTransform* target = _target.get();
  if (!target) {
    _SetTarget({0, 0, 0}, {0, 0, 0});
    SetAllDirty();
    return;
  }
  // SetTarget may run before Awake has filled the cache, so the live transform stands in.
  engine::Transform* own = _cacheTrans.value ? _cacheTrans.value : &transform();
  Vector3 corners[4];
  target->GetWorldCorners(corners);
  Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  // The minimum and maximum over four corners give an upright box, even when the target is rotated
  // against the mask.
  for (const Vector3& world : corners) {
    Vector3 local = own->InverseTransformPoint(world);
    lo = glm::min(lo, local);
    hi = glm::max(hi, local);
  }
  _SetTarget(lo, hi);
}

void HollowOutMask::_SetTarget(const Vector3& tarMin, const Vector3& tarMax) {
  // An unchanged box returns here, so a target at rest does not dirty the mesh.
  if (tarMin == _targetMin && tarMax == _targetMax) return;
  _targetMin = tarMin;
  _targetMax = tarMax;
  SetAllDirty();
}

void HollowOutMask::OnPopulateMesh(engine::VertexHelper& vh) {
  const Vector3 zero(0, 0, 0);
  engine::RectTransform* rt = rectTransform();
  if ((_targetMin == zero && _targetMax == zero) || !rt) {
    Graphic::OnPopulateMesh(vh);
    return;
  }
  vh.Clear();
  engine::Rect r = rt->rect();
  float px = rt->pivot.x, py = rt->pivot.y, w = r.width, h = r.height;
  // Indexes 0 to 3 are the outer corners and 4 to 7 the window's, both clockwise from the top
  // left. With width 200, height 100 and a pivot of 0.5, corner 0 is (-100, 50).
  const Vector3 positions[8] = {{-px * w, (1 - py) * h, 0},      {(1 - px) * w, (1 - py) * h, 0},
                                {(1 - px) * w, -py * h, 0},      {-px * w, -py * h, 0},
                                {_targetMin.x, _targetMax.y, 0}, {_targetMax.x, _targetMax.y, 0},
                                {_targetMax.x, _targetMin.y, 0}, {_targetMin.x, _targetMin.y, 0}};
  for (const Vector3& p : positions) {
    engine::UIVertex v;
    v.position = p;
    v.color = color;
    vh.AddVert(v);
  }
  // Two triangles per side of the frame, clockwise from the top.
  const int triangles[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6},
                               {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
  for (auto& t : triangles) vh.AddTriangle(t[0], t[1], t[2]);
}

bool HollowOutMask::IsRaycastLocationValid(const engine::Vector2& screenPos, engine::Camera* eventCamera) {
  engine::RectTransform* target = _target.get();
  if (!target) return true;
  return !engine::RectTransformUtility::RectangleContainsScreenPoint(target, screenPos, eventCamera);
}
