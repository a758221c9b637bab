#pragma once
// Two-finger pinch zoom of its own object's scale, between MinScale and MaxScale.
#include "engine/core/component.h"
#include "engine/math/types.h"

class PinchZoom : public engine::Component {
 public:
  float MaxScale = 6;
  float MinScale = 1;
  ENGINE_FIELDS(PinchZoom, MaxScale, MinScale)

  void Start() override;
  void Update() override;

 private:
  engine::Vector2 startTouch0_{0, 0}, startTouch1_{0, 0};
  engine::Vector3 startScale_{1, 1, 1};
  float startDistance_ = 0;
  int priorTouchCount_ = 0;
};
