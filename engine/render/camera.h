#pragma once
// A camera: perspective (or orthographic) projection of the left-handed world. Screen points
// are in pixels with the origin at the bottom left, y up; z of a screen point is the distance
// in front of the camera.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/ray.h"
#include "engine/math/types.h"

namespace engine {

class Camera : public Component {
 public:
  // What a camera does to the picture before it draws: fill it with its background colour,
  // keep the colours and clear only the depth (a camera drawn over another), or keep both.
  enum class ClearFlags { SolidColor = 1, Depth = 3, Nothing = 4 };

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  int depth = 0;               // cameras draw in increasing depth
  int cullingMask = ~0;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  // The part of the screen the camera draws into, as fractions: x, y (bottom left), width, height.
  Vector4 rect{0, 0, 1, 1};
  ENGINE_FIELDS(Camera, fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize, depth,
                cullingMask, backgroundColor, clearFlags, rect)

  // The first enabled camera tagged "MainCamera", else the first enabled camera.
  static Camera* main();

  float aspect() const;
  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;
  Ray ScreenPointToRay(const Vector2& screenPoint) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screenPointWithDepth) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;

 private:
  // From clip space back to the world, kept with what it was worked out from: a drag casts a
  // ray through the same still camera every frame.
  struct Unprojection {
    uint64_t worldSerial = 0;
    float fieldOfView = 0, nearClipPlane = 0, farClipPlane = 0, orthographicSize = 0;
    bool orthographic = false;
    Vector4 rect{0};
    int screenWidth = 0, screenHeight = 0;
    bool operator==(const Unprojection&) const = default;
  };
  const Matrix4& ClipToWorld() const;
  mutable Unprojection unprojection_;
  mutable Matrix4 clipToWorld_{1};
};

}  // namespace engine
