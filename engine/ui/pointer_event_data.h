#pragma once
// What a pointer event tells its handler.
#include "engine/core/object.h"
#include "engine/math/types.h"

namespace engine {

class Camera;
class GameObject;
class Graphic;

// One hit of the pointer: a graphic of a canvas, or a 3D object through the world raycaster.
// Handles, because a pointer's data keeps the press's hit until the release, and the object
// may be gone by then.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;  // empty for 3D hits
  // The hit in world space: a canvas point for UI (the screen point, z of the graphic), the
  // collider's surface point for 3D objects; (0, 0, 0) when nothing was hit.
  Vector3 worldPosition{0, 0, 0};
  Vector3 worldNormal{0, 0, 0};
  Vector2 screenPosition{0, 0};
  float distance = 0;
  int sortingOrder = 0;
  int depth = 0;  // draw order within all canvases; higher is in front
  bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = 0;  // the finger id; -1 for a mouse hovering without a press
  InputButton button = InputButton::Left;
  Vector2 position{0, 0};       // screen pixels
  Vector2 delta{0, 0};          // since the last frame
  Vector2 pressPosition{0, 0};  // where the press began
  Vector2 scrollDelta{0, 0};
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The camera of the press and of the current hit: empty for canvases (overlays).
  Ref<Camera> pressEventCamera;
  Ref<Camera> enterEventCamera;

  Ref<GameObject> pointerEnter;     // the object under the pointer
  Ref<GameObject> pointerPress;     // the object that took the press (or will take the click)
  Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  Ref<GameObject> lastPress;

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;

  bool used = false;
  void Use() { used = true; }
  bool IsPointerMoving() const { return delta != Vector2(0, 0); }
  bool IsScrolling() const { return scrollDelta != Vector2(0, 0); }
};

}  // namespace engine
