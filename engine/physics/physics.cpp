#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "engine/core/hierarchy_version.h"
#include "engine/physics/collider.h"
#include "engine/physics/creation_order.h"

namespace engine {
namespace {

// The colliders a layer mask lets through that are enabled on active objects, in creation
// order, as of a hierarchy version (which moves whenever a collider is made, destroyed,
// enabled or disabled, or an object is activated, deactivated or moved to another layer). A
// drag asks the same mask or two every frame, and most colliders are on other layers.
// The handles also guard against a collider gone without the count moving (an engine torn
// down and another made).
struct Candidates {
  uint64_t version = ~uint64_t{0};
  int layerMask = 0;
  std::vector<Ref<Collider>> colliders;
  bool AllAlive() const {
    for (const Ref<Collider>& c : colliders)
      if (!c) return false;
    return true;
  }
};

const std::vector<Ref<Collider>>& CandidatesFor(int layerMask) {
  static Candidates kept[4];
  static size_t next = 0;
  const uint64_t version = HierarchyVersion::current();
  for (Candidates& k : kept)
    if (k.version == version && k.layerMask == layerMask && k.AllAlive()) return k.colliders;
  Candidates& k = kept[next++ % 4];
  k.version = version;
  k.layerMask = layerMask;
  k.colliders.clear();
  CreationOrder<Collider>::ForEachLive([&](Collider* c) {
    if ((layerMask & LayerMask::Of(c->gameObject().layer())) != 0 && c->isActiveAndEnabled())
      k.colliders.emplace_back(c);
  });
  return k.colliders;
}

}  // namespace

void Physics::ResetSettings() {
  gravity = DefaultGravity;
  queriesHitTriggers = true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (const Ref<Collider>& ref : CandidatesFor(layerMask)) {
    Collider* c = ref.get();
    if (c->isTrigger && !Physics::queriesHitTriggers) continue;
    RaycastHit hit;
    if (c->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
  }
  return hits;
}

// A linear scan for the smallest distance. The strict comparison lets the earlier created collider
// win a tie, and a miss leaves hit untouched.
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
