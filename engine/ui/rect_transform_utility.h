#pragma once
// Conversions between screen points and UI rectangles.
//
// Canvases are screen-space overlays: their world space is the screen in pixels (origin at
// the bottom left, z towards the viewer's depth), so a UI object's world position is where it
// appears on the screen. Pass a camera only for rectangles that live in the 3D world.
#include "engine/math/types.h"

namespace engine {

class Camera;
class RectTransform;

struct RectTransformUtility {
  // The screen point in the rectangle's local space (relative to its pivot). False when the
  // point's ray misses the rectangle's plane.
  static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                 Camera* camera, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                 Camera* camera, Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(RectTransform* rect, const Vector2& screenPoint,
                                           Camera* camera = nullptr);
  // The same two against the positions of the last layout pass, without syncing first (the
  // event system's hit tests run right after a pass).
  static bool RectangleContainsScreenPointAsLaidOut(RectTransform* rect, const Vector2& screenPoint,
                                                    Camera* camera);
  static bool ScreenPointToWorldPointInRectangleAsLaidOut(RectTransform* rect, const Vector2& screenPoint,
                                                          Camera* camera, Vector3& worldPoint);
  // Overlay (no camera): the world point's x and y; with a camera, its projection.
  static Vector2 WorldToScreenPoint(Camera* camera, const Vector3& worldPoint);
};

}  // namespace engine
