/*
 * Turns a camera's settings and transform into view and projection matrices and uses them to map
 * points between world, viewport and screen. Going out, a world point passes through both matrices
 * and the perspective divide, then into the camera's pixel rectangle. Coming back, a screen point
 * becomes a ray through the inverse of the same matrices, which is kept until one of its inputs
 * changes.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/platform/screen.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

// Null when no camera is active and enabled, so callers must allow for that.
Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject().tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

// The camera's part of the screen in pixels: x, y from the bottom left, width, height.
static Vector4 PixelRect(const Vector4& rect) {
  // On an 800 by 600 screen a rect of {0.5, 0, 0.5, 1} gives {400, 0, 400, 600}.
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.z * w, rect.w * h};
}

float Camera::aspect() const {
  Vector4 r = PixelRect(rect);
  // An empty rectangle counts as square, which keeps a zero or infinite aspect out of the
  // projection.
  return r.w > 0 && r.z > 0 ? r.z / r.w : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  // Camera space keeps the left-handed convention: +z is the viewing direction.
  const Transform& t = transform();
  // Built from position and rotation alone: the transform's scale must not stretch the view.
  Matrix4 world = glm::translate(Matrix4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(world);
}

Matrix4 Camera::projectionMatrix() const {
  if (orthographic) {
    float h = orthographicSize, w = h * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector4 clip = projectionMatrix() * worldToCameraMatrix() * Vector4(world, 1);
  Vector3 cam = Vector3(worldToCameraMatrix() * Vector4(world, 1));
  // The divide is skipped at w = 0, where a perspective camera has a point level with its eye.
  Vector3 ndc = clip.w != 0 ? Vector3(clip) / clip.w : Vector3(clip);
  return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, cam.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  Vector3 v = WorldToViewportPoint(world);
  Vector4 r = PixelRect(rect);
  return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const {
  // The point at depth p.z in front of the camera under the screen point.
  Ray ray = ScreenPointToRay({p.x, p.y});
  // p.z is measured along the viewing direction, but a slanted ray is longer than its depth. With
  // along = 0.5, a depth of 10 needs 20 units of ray.
  float along = glm::dot(ray.direction, transform().forward());
  if (orthographic) return ray.origin + ray.direction * (p.z - nearClipPlane);
  return transform().position() + ray.direction * (along != 0 ? p.z / along : p.z);
}

const Matrix4& Camera::ClipToWorld() const {
  // Whatever the two matrices depend on must be part of this key, or a stale inverse would be
  // returned.
  const Unprojection now{transform().worldMatrixSerial(),
                         fieldOfView,
                         nearClipPlane,
                         farClipPlane,
                         orthographicSize,
                         orthographic,
                         rect,
                         Screen::width(),
                         Screen::height()};
  if (!(now == unprojection_)) {
    clipToWorld_ = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    unprojection_ = now;
  }
  return clipToWorld_;
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  Vector4 r = PixelRect(rect);
  float nx = r.z > 0 ? (screen.x - r.x) / r.z * 2 - 1 : 0;
  float ny = r.w > 0 ? (screen.y - r.y) / r.w * 2 - 1 : 0;
  const Matrix4& inv = ClipToWorld();
  // In this projection's clip space z = -1 is the near plane and z = 1 the far plane, so the ray
  // starts on the near plane, not at the eye.
  Vector4 nearP = inv * Vector4(nx, ny, -1, 1);
  Vector4 farP = inv * Vector4(nx, ny, 1, 1);
  Vector3 a = Vector3(nearP) / nearP.w, b = Vector3(farP) / farP.w;
  if (orthographic) return {a, glm::normalize(b - a)};
  return {a, glm::normalize(b - a)};
}

}  // namespace engine
