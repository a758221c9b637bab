#pragma once
// Pointer events for 3D objects: the event system's world raycaster. It casts a ray from the
// main camera through the screen point and answers with the nearest collider's object and
// the hit's world position, so that pointer handlers on 3D objects receive events. The event
// system asks it whenever no other world raycaster is installed.
#include <optional>

#include "engine/math/types.h"
#include "engine/ui/event_system.h"

namespace engine {

struct PhysicsRaycaster {
  // Colliders the camera does not draw (its culling mask) and "Ignore Raycast" take no events.
  static std::optional<WorldHit> Cast(const Vector2& screenPoint);
};

}  // namespace engine
