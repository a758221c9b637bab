#pragma once
// Ray queries against the 3D colliders, and the world's physics settings.
//
// RaycastAll returns its hits in collider creation order, not sorted by distance: callers
// that take "the first suitable hit" depend on that order. Raycast returns the nearest hit.
// Inactive objects and disabled colliders take no hits; neither do colliders whose layer is
// outside the mask.
#include <limits>
#include <vector>

#include "engine/core/layers.h"
#include "engine/math/ray.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

struct Physics {
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr int IgnoreRaycastLayer = 2;
  // Every layer but "Ignore Raycast".
  static constexpr int DefaultRaycastLayers = ~LayerMask::Of(IgnoreRaycastLayer);
  static constexpr int AllLayers = ~0;
  static constexpr Vector3 DefaultGravity{0, -9.81f, 0};

  // Acceleration of every rigid body that uses gravity.
  static inline Vector3 gravity = DefaultGravity;
  // Whether ray queries hit trigger colliders.
  static inline bool queriesHitTriggers = true;
  // Puts the settings above back to their defaults.
  static void ResetSettings();

  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers);
  static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            int layerMask = DefaultRaycastLayers);

  // The ray straight down (-y) from a point, and its queries.
  static Ray DownRay(const Vector3& from) { return Ray{from, Vector3(0, -1, 0)}; }
  static bool RaycastDown(const Vector3& from, RaycastHit& hit, float maxDistance = Infinity,
                          int layerMask = DefaultRaycastLayers) {
    return Raycast(DownRay(from), hit, maxDistance, layerMask);
  }
  static std::vector<RaycastHit> RaycastAllDown(const Vector3& from, float maxDistance = Infinity,
                                                int layerMask = DefaultRaycastLayers) {
    return RaycastAll(DownRay(from), maxDistance, layerMask);
  }
};

}  // namespace engine
