#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/creation_order.h"

namespace engine {
namespace {

// The layer first: it is the cheap test, and a narrow mask skips most colliders on it alone.
bool Queryable(const Collider& c, int layerMask) {
  int layer = c.gameObject().layer();
  if ((layerMask & LayerMask::Of(layer)) == 0) return false;
  if (c.isTrigger && !Physics::queriesHitTriggers) return false;
  return c.isActiveAndEnabled();
}

}  // namespace

void Physics::ResetSettings() {
  gravity = DefaultGravity;
  queriesHitTriggers = true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  CreationOrder<Collider>::ForEachLive([&](Collider* c) {
    RaycastHit hit;
    if (Queryable(*c, layerMask) && c->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
  });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  bool found = false;
  for (const RaycastHit& h : RaycastAll(ray, maxDistance, layerMask))
    if (!found || h.distance < hit.distance) hit = h, found = true;
  return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask);
}

}  // namespace engine
