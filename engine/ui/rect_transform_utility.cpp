#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Ray ScreenRay(Camera* camera, const Vector2& screenPoint) {
  if (camera) return camera->ScreenPointToRay(screenPoint);
  // Without a camera the ray runs straight along z, so on an unrotated rectangle the hit keeps the
  // screen point's x and y.
  return Ray{Vector3(screenPoint, -1000), Vector3(0, 0, 1)};
}

// Where the screen point's ray meets the rectangle's plane, found in the rectangle's own space,
// where the plane is z = 0: the hit tests run for many rectangles a frame, and the inverse
// world matrix is kept between frames while the world rotation and position would be worked
// out to the root each time.
bool LocalPointOnPlane(RectTransform* rect, const Vector2& screenPoint, Camera* camera, Vector2& localPoint) {
  const Ray ray = ScreenRay(camera, screenPoint);
  const Matrix4 toLocal = rect->worldToLocalMatrix();
  const Vector3 origin(toLocal * Vector4(ray.origin, 1));
  const Vector3 direction(toLocal * Vector4(ray.direction, 0));
  if (!(std::abs(direction.z) >= 1e-6f * glm::length(direction))) return false;
  localPoint = Vector2(origin + direction * (-origin.z / direction.z));
  return true;
}

bool Contains(RectTransform* rect, const Vector2& screenPoint, Camera* camera) {
  Vector2 local;
  return LocalPointOnPlane(rect, screenPoint, camera, local) && rect->laidOutRect().Contains(local);
}

// Where the screen point's ray meets the rectangle's plane, in world space.
bool WorldPointOnPlane(RectTransform* rect, const Vector2& screenPoint, Camera* camera, Vector3& worldPoint) {
  Vector2 local;
  if (!LocalPointOnPlane(rect, screenPoint, camera, local)) return false;
  worldPoint = rect->TransformPoint(Vector3(local, 0));
  return true;
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                              Camera* camera, Vector3& worldPoint) {
  if (!rect) return false;
  // Brings pending field changes into the world position before the plane is read from it.
  rect->SyncUpward();
  return WorldPointOnPlane(rect, screenPoint, camera, worldPoint);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                              Camera* camera, Vector2& localPoint) {
  if (!rect) return false;
  rect->SyncUpward();
  return LocalPointOnPlane(rect, screenPoint, camera, localPoint);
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
