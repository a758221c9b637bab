/*
 * Keeps the value within its range and mirrors it in the anchors of the fill and the handle.
 * Pointer input runs through UpdateDrag, which turns a position into a fraction, and on to Set,
 * which stores, redraws and notifies. OnPointerDown must precede OnDrag, since it sets the grab
 * offset that dragging subtracts.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider);

float Slider::ClampValue(float v) const {
  // The bounds may be given in either order: with 10 and 0, an input of 12 becomes 10.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::value() const {
  // Clamped on reading too, because the public bounds can change after the value was stored.
  return ClampValue(value_);
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero below.
  if (minValue == maxValue) return 0;
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
  float next = ClampValue(v);
  // Compares after clamping, so dragging on beyond an end raises no repeated events.
  if (value_ == next) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(next);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = ClampValue(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  int a = axis();
  float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    // The other axis keeps its full 0..1 span. At t = 0.3 the fill covers 0..0.3, or 0.7..1 when
    // reversed.
    Vector2 lo(0, 0), hi(1, 1);
    if (reversed())
      lo[a] = 1 - t;
    else
      hi[a] = t;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo(0, 0), hi(1, 1);
    float at = reversed() ? 1 - t : t;
    lo[a] = hi[a] = at;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* area = nullptr;
  // Anchors are fractions of the parent rectangle, so the pointer is measured in that same
  // rectangle.
  if (RectTransform* h = handleRect.get()) area = h->parentRectTransform();
  if (!area)
    if (RectTransform* f = fillRect.get()) area = f->parentRectTransform();
  if (!area) area = rectTransform();
  Vector2 local;
  if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, nullptr, local))
    return;
  Rect r = area->rect();
  int a = axis();
  float size = r.size()[a];
  if (size <= 0) return;
  // With a width of 200, min at -100 and no grab offset, a local position of 50 gives (50 + 100) /
  // 200 = 0.75.
  float t = std::clamp((local[a] - grabOffset_.value[a] - r.min()[a]) / size, 0.0f, 1.0f);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsActive() || !IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
  grabOffset_.value = {0, 0};
  RectTransform* handle = handleRect.get();
  Vector2 onHandle;
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, nullptr) &&
      RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, nullptr, onHandle)) {
    // Grabbing the handle only stores the offset from its centre; the value waits for the first
    // drag.
    grabOffset_.value = onHandle - handle->rect().center();
    return;
  }
  UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (!IsActive() || !IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
  UpdateDrag(e);
}

}  // namespace engine
