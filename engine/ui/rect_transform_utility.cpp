#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Ray ScreenRay(Camera* camera, const Vector2& screenPoint) {
  if (camera) return camera->ScreenPointToRay(screenPoint);
  return Ray{Vector3(screenPoint, -1000), Vector3(0, 0, 1)};
}

// Where the screen point's ray meets the rectangle's plane, with the rectangle as it stands.
bool WorldPointOnPlane(RectTransform* rect, const Vector2& screenPoint, Camera* camera, Vector3& worldPoint) {
  Ray ray = ScreenRay(camera, screenPoint);
  Vector3 normal = rect->rotation() * Vector3(0, 0, -1);
  Vector3 origin = rect->position();
  float denom = glm::dot(normal, ray.direction);
  if (std::abs(denom) < 1e-6f) return false;
  float t = glm::dot(origin - ray.origin, normal) / denom;
  worldPoint = ray.origin + ray.direction * t;
  return true;
}

bool Contains(RectTransform* rect, const Vector2& screenPoint, Camera* camera) {
  Vector3 world;
  if (!WorldPointOnPlane(rect, screenPoint, camera, world)) return false;
  return rect->rect().Contains(Vector2(rect->InverseTransformPoint(world)));
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                              Camera* camera, Vector3& worldPoint) {
  if (!rect) return false;
  rect->SyncUpward();
  return WorldPointOnPlane(rect, screenPoint, camera, worldPoint);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                              Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, const Vector2& screenPoint,
                                                        Camera* camera) {
  if (!rect) return false;
  rect->SyncUpward();
  return Contains(rect, screenPoint, camera);
}

bool RectTransformUtility::RectangleContainsScreenPointAsLaidOut(RectTransform* rect,
                                                                 const Vector2& screenPoint, Camera* camera) {
  return rect && Contains(rect, screenPoint, camera);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangleAsLaidOut(RectTransform* rect,
                                                                       const Vector2& screenPoint,
                                                                       Camera* camera, Vector3& worldPoint) {
  return rect && WorldPointOnPlane(rect, screenPoint, camera, worldPoint);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, const Vector3& worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  Vector3 s = camera->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

}  // namespace engine
