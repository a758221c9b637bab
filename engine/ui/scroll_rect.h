#pragma once
// A scroll area: dragging moves its content inside the viewport, horizontally and/or
// vertically; after a drag the content keeps moving (inertia, slowed by decelerationRate per
// second) and, when elastic, springs back inside the viewport (elasticity is the smoothing
// time in seconds); clamped content never leaves it. onValueChanged reports the normalised
// position (0..1 per axis: 0 = left / bottom) whenever the content or the bounds move.
//
// The drag, scroll and per-frame steps are virtual so that a derived scroll area can replace
// any of them.
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect.h"
#include "engine/ui/transient.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  UIEvent<Vector2> onValueChanged;
  ENGINE_FIELDS(ScrollRect, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
                decelerationRate, scrollSensitivity)

  Vector2 velocity() const { return state_->velocity; }
  void SetVelocity(const Vector2& v) { state_->velocity = v; }
  void StopMovement() { state_->velocity = {0, 0}; }
  bool dragging() const { return state_->dragging; }

  Vector2 normalizedPosition();
  void SetNormalizedPosition(const Vector2& value);
  float horizontalNormalizedPosition();
  float verticalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  RectTransform* viewRect() const;
  virtual void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  // Content and viewport rectangles in the viewport's local space.
  void UpdateBounds();
  // The move that would bring the content (moved by delta) back inside the viewport.
  Vector2 CalculateOffset(const Vector2& delta) const;
  Rect contentBounds() const { return state_->contentBounds; }
  Rect viewBounds() const { return state_->viewBounds; }

 private:
  struct State {
    Vector2 velocity{0, 0};
    bool dragging = false;
    Vector2 pointerStartLocalCursor{0, 0};
    Vector2 contentStartPosition{0, 0};
    Rect contentBounds, viewBounds;
    Vector2 prevPosition{0, 0};
    Rect prevContentBounds, prevViewBounds;
    bool hasPrev = false;
  };
  Transient<State> state_;
};

// Moves current toward target like a critically damped spring reaching it in about
// smoothTime seconds; `velocity` carries the speed between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

}  // namespace engine
