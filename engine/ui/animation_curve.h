#pragma once
// A curve through keys (time, value) with in and out slopes, evaluated with cubic Hermite
// segments; before the first key and after the last it holds the end values. Designers use it
// for values that follow a shape, such as an item's scale by its distance from a list's centre.
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  ENGINE_FIELDS(Keyframe, time, value, inTangent, outTangent)
};

class AnimationCurve {
 public:
  std::vector<Keyframe> keys;
  ENGINE_FIELDS(AnimationCurve, keys)

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> k);

  float Evaluate(float time) const;
  // Adds a key in time order; returns its index.
  int AddKey(float time, float value);
  int length() const { return static_cast<int>(keys.size()); }

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
};

}  // namespace engine
