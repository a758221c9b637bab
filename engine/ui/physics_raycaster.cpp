/*
 * Turns a screen point into a physics ray from the main camera and copies the collider hit into a
 * WorldHit, or gives nothing without a camera or hit.
 */
#include "engine/ui/physics_raycaster.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {
std::optional<WorldHit> PhysicsRaycaster::Cast(const Vector2& screenPoint) {
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  Ray ray = camera->ScreenPointToRay(screenPoint);
  RaycastHit hit;
  float range = camera->farClipPlane - camera->nearClipPlane;
  // A layer must be in both masks to be hit.
  if (!Physics::Raycast(ray, hit, range, camera->cullingMask & Physics::DefaultRaycastLayers))
    return std::nullopt;
  WorldHit out;
  out.gameObject = &hit.collider->gameObject();
  out.point = hit.point;
  out.normal = hit.normal;
  out.distance = hit.distance;
  out.camera = camera;
  return out;
}

}  // namespace engine
