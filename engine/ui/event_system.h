#pragma once
// The event system: turns the frame's pointer, touch and key state into UI events.
//
// It runs in the engine's Input phase, after the canvases have laid out. For each finger
// (every finger with multi-touch on, the first one otherwise) the order is:
//   press:    enter (for the objects newly under the pointer), down, potential drag
//   moving:   enter/exit as the pointer crosses objects; begin drag once the pointer is
//             pixelDragThreshold pixels or more from the press (and a drag handler took
//             the press), then drag on every frame the pointer moves
//   release:  up (to the object that took the press), click (only when no drag began and
//             the release is over the same object), end drag, exit
// A hovering mouse (desktop) sends enter and exit, and the wheel sends scroll to the object
// under it. Return sends submit and Escape cancel to the selected object.
//
// The target of an event is the topmost graphic under the pointer that accepts it (see
// Graphic::Raycast) on a canvas whose GraphicRaycaster is enabled; events bubble up to the
// nearest object that handles them. When no graphic is hit, the world raycaster (3D objects
// with colliders through the camera, plugged in by the physics module) is asked. A press that
// hits nothing reports the world position (0, 0, 0).
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class GameObject;

// One hit of a 3D object under a screen point.
struct WorldHit {
  GameObject* gameObject = nullptr;
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  Camera* camera = nullptr;
};
// Answers "which 3D object is under this screen point?" (nullopt: none).
using WorldRaycaster = std::function<std::optional<WorldHit>(const Vector2& screenPoint)>;

class EventSystem {
 public:
  EventSystem();
  // The event system of the running engine (made on first use).
  static EventSystem& current();
  static void EnsureInstalled() { current(); }

  // Answers with `raycaster` while the returned handle lives (an empty function: no 3D hits).
  // Without one, the physics raycaster answers (PhysicsRaycaster::Cast: a ray from the main
  // camera through the point, the nearest collider's object).
  static Installation InstallWorldRaycaster(WorldRaycaster raycaster);
  static const WorldRaycaster& worldRaycaster();

  bool enabled = true;
  // Screen pixels the pointer must move from the press before a drag begins.
  float pixelDragThreshold = 10;

  // Every hit under a screen point, front to back (graphics first, then the world hit),
  // after laying the canvases out.
  std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
  RaycastResult RaycastFirst(const Vector2& screenPoint) const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object);

  // Whether the pointer (a finger id, or -1 for the mouse or else the first finger) is over
  // a UI graphic.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The state of a pointer that is down or hovering, or nullptr.
  const PointerEventData* pointer(int pointerId) const;

  // One frame of event processing (the engine's Input phase calls this).
  void Tick();

 private:
  std::vector<RaycastResult> RaycastLaidOut(const Vector2& screenPoint, bool firstOnly = false) const;
  RaycastResult FirstLaidOut(const Vector2& screenPoint) const;
  void ProcessTouch(int fingerId, int phase, const Vector2& position, const Vector2& delta);
  void Press(PointerEventData& data);
  void MoveAndDrag(PointerEventData& data);
  void Release(PointerEventData& data);
  void ProcessHover();
  void ProcessKeys();
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  FrameHook hook_;
};

}  // namespace engine
