#pragma once
// A slider: a value between minValue and maxValue (whole numbers optional), shown by a fill
// rectangle (anchored from the start to the value) and a handle (anchored at the value).
// Pressing on it moves the value to the pointer (a press on the handle grabs it where it is),
// dragging follows the pointer; each change runs
// onValueChanged with the new value.
#include "engine/ui/selectable.h"
#include "engine/ui/transient.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  template <class V>
  static void VisitFields(V& v) {
    Selectable::VisitFields(v);
    v("fillRect", &Slider::fillRect);
    v("handleRect", &Slider::handleRect);
    v("direction", &Slider::direction);
    v("minValue", &Slider::minValue);
    v("maxValue", &Slider::maxValue);
    v("wholeNumbers", &Slider::wholeNumbers);
    v("value", &Slider::value_);
  }

  float value() const;
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnEnable() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 private:
  float ClampValue(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& e);
  int axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float value_ = 0;
  // Where on the handle the press landed, so that grabbing the handle does not make it jump.
  Transient<Vector2> grabOffset_;
};

}  // namespace engine
