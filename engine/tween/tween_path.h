#pragma once
// A path through points, walked at an even speed: straight segments, or a Catmull-Rom curve
// through every point measured with `resolution` samples per segment.
#include <vector>

#include "engine/math/types.h"

namespace engine {

class TweenPath {
 public:
  TweenPath(std::vector<Vector3> points, bool catmullRom, int resolution);
  // The point at a fraction t of the path's length (t in [0, 1]).
  Vector3 PointAt(float t) const;
  float Length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }

 private:
  Vector3 Evaluate(double u) const;  // u in [0, segments]
  std::vector<Vector3> points_;
  bool catmullRom_;
  int resolution_;
  std::vector<float> cumulative_;  // length up to each sample
};

}  // namespace engine
