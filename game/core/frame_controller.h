#pragma once
// The scene's driver of flip-book animators: steps every registered animator on each fixed
// physics step, and offers an interval test.
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class FrameAnimator;

class FrameController : public engine::Component {
 public:
  inline static engine::Ref<FrameController> This;

  std::vector<engine::Ref<FrameAnimator>> listAni;  // the enabled animators, in registration order
  std::map<float, float> dicDeltaTime;
  int roleIndex = 0;

  void AddFrameAni(FrameAnimator& ani);
  void RemoveFrameAni(FrameAnimator& ani);
  // True once per `dtime` seconds of accumulated frame time, counted per value of `dtime`;
  // the first call for a value only starts its count.
  bool IsDeltaTime(float dtime);

  void Awake() override;
  void FixedUpdate() override;
};
