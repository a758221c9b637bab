/*
 * Measures a path once, then walks it by distance. The constructor stores the running length at
 * each sample; PointAt looks a distance up in that table and turns it into a parameter whose whole
 * part picks the segment, which Evaluate turns into a point.
 */
#include "engine/tween/tween_path.h"

#include <algorithm>
#include <cmath>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, bool catmullRom, int resolution)
    : points_(std::move(points)),
      catmullRom_(catmullRom),
      resolution_(catmullRom ? std::max(resolution, 1) : 1) {
  if (points_.size() < 2) return;
  int segments = static_cast<int>(points_.size()) - 1;
  int samples = segments * resolution_;
  cumulative_.reserve(samples + 1);
  cumulative_.push_back(0);
  Vector3 last = points_.front();
  for (int i = 1; i <= samples; ++i) {
    Vector3 p = Evaluate(static_cast<double>(i) / resolution_);
    cumulative_.push_back(cumulative_.back() + glm::length(p - last));
    last = p;
  }
}

Vector3 TweenPath::Evaluate(double u) const {
  int segments = static_cast<int>(points_.size()) - 1;
  // The clamp puts the very end into the last segment: with 3 points, u = 2 gives i = 1 and t = 1,
  // so i + 1 stays in range.
  int i = std::clamp(static_cast<int>(std::floor(u)), 0, segments - 1);
  float t = static_cast<float>(u - i);
  const Vector3& p1 = points_[i];
  const Vector3& p2 = points_[i + 1];
  if (!catmullRom_) return p1 + (p2 - p1) * t;
  // The ends continue straight beyond the first and last points.
  Vector3 p0 = i > 0 ? points_[i - 1] : p1 * 2.0f - p2;
  Vector3 p3 = i + 2 <= segments ? points_[i + 2] : p2 * 2.0f - p1;
  float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 TweenPath::PointAt(float t) const {
  if (points_.empty()) return Vector3(0);
  if (points_.size() == 1 || Length() <= 0) return t >= 1 ? points_.back() : points_.front();
  if (t <= 0) return points_.front();
  if (t >= 1) return points_.back();
  float d = t * Length();
  // With lengths {0, 1, 4} on a linear path, t = 0.5 gives d = 2, k = 1 and within = 1/3, a third
  // along the second segment.
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
  size_t k = std::clamp<size_t>(static_cast<size_t>(it - cumulative_.begin()), 1, cumulative_.size() - 1) - 1;
  float span = cumulative_[k + 1] - cumulative_[k];
  double within = span > 0 ? (d - cumulative_[k]) / span : 0;
  return Evaluate((static_cast<double>(k) + within) / resolution_);
}

}  // namespace engine
