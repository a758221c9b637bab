/*
 * Scrolls a content rectangle inside a viewport in answer to drags, the wheel and its own
 * velocity. Handlers refresh the bounds in state_, ask the scroll geometry for a position and
 * write it through SetContentAnchoredPosition, which holds the axes that don't scroll. LateUpdate
 * moves content that is not being dragged, samples velocity while it is, and reports changes. The
 * bounds must be fresh before an offset is worked out, because offsets are relative to where the
 * content was measured.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/component_registry.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_geometry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollRect);

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // The floor keeps omega finite, and keeps maxChange from becoming zero times infinity when
  // LateUpdate passes an infinite maxSpeed.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float maxChange = maxSpeed * smoothTime;
  change = std::clamp(change, -maxChange, maxChange);
  float adjustedTarget = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = adjustedTarget + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = (result - target) / std::max(deltaTime, 1e-6f);
  }
  return result;
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return rectTransform();
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* c = content.get();
  if (!view) return;
  state_->viewBounds = view->rect();
  if (!c) {
    state_->contentBounds = {};
    return;
  }
  // This also syncs the content, which may update its anchoredPosition from an outside move, so
  // callers read that field after UpdateBounds.
  state_->contentBounds = ContentBoundsInView(*c, *view);
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  if (movementType == MovementType::Unrestricted) return {0, 0};
  return OffsetIntoView(state_->contentBounds, state_->viewBounds, delta, horizontal, vertical);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  if (position != c->anchoredPosition) {
    c->SetAnchoredPosition(position);
    // The move made the stored bounds stale, and LateUpdate compares and reports them later in the
    // same pass.
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  state_->velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsActive() || !content) return;
  UpdateBounds();
  Vector2 local;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera.get(),
                                                           local);
  state_->pointerStartLocalCursor = local;
  // The drag is measured from this fixed start, so rounding and rubber-band resistance do not
  // build up from one event to the next.
  state_->contentStartPosition = content->anchoredPosition;
  state_->dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!state_->dragging || e.button != PointerEventData::InputButton::Left || !IsActive() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position,
                                                                e.pressEventCamera.get(), local))
    return;
  UpdateBounds();
  Vector2 position = state_->contentStartPosition + (local - state_->pointerStartLocalCursor);
  // The bounds belong to the current anchored position, so the offset is asked for the difference:
  // with content at 50 and a wanted position of 120, the delta is 70.
  SetContentAnchoredPosition(DragPosition(position, CalculateOffset(position - content->anchoredPosition),
                                          state_->viewBounds, movementType == MovementType::Elastic));
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // The velocity is left alone: with inertia on, it carries the content on after release.
  state_->dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActive() || !content) return;
  UpdateBounds();
  SetContentAnchoredPosition(WheelScrollPosition(content->anchoredPosition, e.scrollDelta, scrollSensitivity,
                                                 state_->contentBounds, state_->viewBounds, horizontal,
                                                 vertical, movementType == MovementType::Clamped));
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  State& s = state_.value;
  Vector2 offset = CalculateOffset({0, 0});
  if (!s.dragging && dt > 0 && (offset != Vector2(0, 0) || s.velocity != Vector2(0, 0))) {
    Vector2 position = c->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
      // Each axis chooses for itself, so one can spring back to its edge while the other still
      // glides.
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        float speed = s.velocity[a];
        position[a] = SmoothDamp(c->anchoredPosition[a], c->anchoredPosition[a] + offset[a], speed,
                                 elasticity, std::numeric_limits<float>::infinity(), dt);
        if (std::abs(speed) < 1) speed = 0;
        s.velocity[a] = speed;
      } else if (inertia) {
        // decelerationRate is the share of velocity left after one second, whatever the frame
        // rate: at 0.25, half a second takes 400 to 200. The cutoff below 1 ends the long tail,
        // which would otherwise keep this block running.
        s.velocity[a] *= std::pow(decelerationRate, dt);
        if (std::abs(s.velocity[a]) < 1) s.velocity[a] = 0;
        position[a] += s.velocity[a] * dt;
      } else {
        s.velocity[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition);
    SetContentAnchoredPosition(position);
  }
  if (s.dragging && inertia && dt > 0) {
    // This must run before prevPosition is overwritten below. A move of 10 in 0.02 s gives a fresh
    // speed of 500, and a fifth of the difference is blended in, so velocity goes from 0 to 100.
    // Holding the pointer still feeds in zeros and fades the glide before release.
    Vector2 fresh = (c->anchoredPosition - s.prevPosition) / dt;
    s.velocity = s.velocity + (fresh - s.velocity) * std::min(1.0f, dt * 10);
  }
  if (!s.hasPrev || !(s.viewBounds == s.prevViewBounds) || !(s.contentBounds == s.prevContentBounds) ||
      c->anchoredPosition != s.prevPosition) {
    // The first pass only records a starting point. The record is written before listeners run, so
    // a move made by a listener counts as a change on the next pass.
    bool report = s.hasPrev;
    s.prevPosition = c->anchoredPosition;
    s.prevViewBounds = s.viewBounds;
    s.prevContentBounds = s.contentBounds;
    s.hasPrev = true;
    if (report) onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::OnDisable() {
  state_->velocity = {0, 0};
  // A drag flag left set would keep LateUpdate from gliding or springing back after the component
  // is enabled again.
  state_->dragging = false;
}

float ScrollRect::horizontalNormalizedPosition() {
  UpdateBounds();
  return NormalizedPosition(state_->contentBounds, state_->viewBounds, 0);
}

float ScrollRect::verticalNormalizedPosition() {
  UpdateBounds();
  return NormalizedPosition(state_->contentBounds, state_->viewBounds, 1);
}

Vector2 ScrollRect::normalizedPosition() {
  return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  Canvas::ForceUpdateCanvases();
  UpdateBounds();
  const float shift = ShiftToNormalizedPosition(state_->contentBounds, state_->viewBounds, value, axis);
  // Shifts of 0.01 or less are ignored, and then the velocity on this axis is kept too.
  if (std::abs(shift) <= 0.01f) return;
  Vector2 p = c->anchoredPosition;
  p[axis] += shift;
  // Written directly, not through SetContentAnchoredPosition, so it also moves an axis on which
  // scrolling is turned off. Clearing the velocity then stops an earlier glide from carrying the
  // content away from the requested place.
  c->SetAnchoredPosition(p);
  state_->velocity[axis] = 0;
  UpdateBounds();
}

}  // namespace engine
