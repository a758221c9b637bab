/*
 * Turns touches, the mouse and a few keys into handler calls on UI and world objects. Tick() runs
 * once per frame: it lays the canvases out, then feeds each touch through ProcessTouch(), drops
 * pointers whose finger is gone, and handles mouse hover and the selected object's keys. Every
 * pointer has an entry in pointers_ that carries its press, drag and hover state from frame to
 * frame, and handlers receive that same entry by reference. The ray casts made during a tick use
 * the LaidOut variants, relying on the layout done at its start; the public RaycastAll() and
 * RaycastFirst() lay out for themselves.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/engine_service.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/physics_raycaster.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

BackendSlot<WorldRaycaster>& WorldRaycasterSlot() {
  // Starts with the physics ray cast as its default. Being a local static, the slot is built on
  // first use, so it does not depend on the initialisation order of other files.
  static BackendSlot<WorldRaycaster> slot(&PhysicsRaycaster::Cast);
  return slot;
}

// The mouse shares pointers_ with the touches, so its key is kept apart from their finger ids.
constexpr int kMousePointer = -1;

// The object itself comes first and the root last; a null object gives an empty path.
std::vector<GameObject*> PathToRoot(GameObject* o) {
  std::vector<GameObject*> path;
  for (; o; o = o->parentObject()) path.push_back(o);
  return path;
}

bool Contains(const std::vector<GameObject*>& v, GameObject* o) {
  return std::find(v.begin(), v.end(), o) != v.end();
}

}  // namespace

EventSystem::EventSystem()
    : hook_(Engine::Current().AddFrameHook(FramePhase::Input, HookOrder::kEventSystem, [this] { Tick(); })) {
  Input::EnsureInstalled();  // reading touches and keys needs the input state to advance
}

EventSystem& EventSystem::current() {
  return EngineService<EventSystem>();
}

Installation EventSystem::InstallWorldRaycaster(WorldRaycaster raycaster) {
  return WorldRaycasterSlot().Install(std::move(raycaster));
}
const WorldRaycaster& EventSystem::worldRaycaster() {
  return WorldRaycasterSlot().current();
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
  Canvas::ForceUpdateCanvases();
  return RaycastLaidOut(screenPoint);
}

// Expects the canvases to be laid out already. With firstOnly it stops at the topmost graphic, and
// the world is asked only when no graphic was hit.
std::vector<RaycastResult> EventSystem::RaycastLaidOut(const Vector2& screenPoint, bool firstOnly) const {
  std::vector<RaycastResult> hits;
  // Held for the loop: a hit filter may change the hierarchy, and with it the order.
  const auto held = Canvas::OrderedGraphics();
  const Canvas::GraphicOrder& ordered = *held;
  // The order runs back to front, so walking it from the end yields the topmost graphic first.
  for (int i = static_cast<int>(ordered.size()) - 1; i >= 0; --i) {
    Graphic* g = ordered[i].graphic;
    // The cheap geometric test first.
    if (!g->raycastTarget || !g->Raycast(screenPoint, nullptr)) continue;
    GraphicRaycaster* raycaster = ordered[i].raycaster;
    // A graphic can be hit only through an active raycaster, however visible it is.
    if (!raycaster || !raycaster->IsActive()) continue;
    // Compares the graphic's forward axis with the screen's: turned 60 degrees about y the dot
    // product is 0.5 and it still counts, turned 180 degrees it is -1 and it is skipped.
    const Quaternion rotation = g->transform().rotation();
    if (raycaster->ignoreReversedGraphics && glm::dot(rotation * Vector3(0, 0, 1), Vector3(0, 0, 1)) < 0)
      continue;
    RaycastResult r;
    r.gameObject = &g->gameObject();
    r.graphic = g;
    r.screenPosition = screenPoint;
    r.sortingOrder = ordered[i].sortingCanvas->sortingOrder;
    r.depth = i;
    Vector3 world;
    // When the point cannot be projected onto the rectangle's plane, the screen point at depth 0
    // stands in.
    r.worldPosition = RectTransformUtility::ScreenPointToWorldPointInRectangleAsLaidOut(
                          g->rectTransform(), screenPoint, nullptr, world)
                          ? world
                          : Vector3(screenPoint, 0);
    r.worldNormal = rotation * Vector3(0, 0, -1);
    hits.push_back(r);
    if (firstOnly) return hits;
  }
  if (firstOnly && !hits.empty()) return hits;
  // The world hit is added after all graphics, so UI takes precedence over world objects whatever
  // their distance.
  if (auto& world = worldRaycaster()) {
    std::optional<WorldHit> hit;
    Guard("world raycaster", [&] { hit = world(screenPoint); });
    if (hit && hit->gameObject) {
      RaycastResult r;
      r.gameObject = hit->gameObject;
      r.worldPosition = hit->point;
      r.worldNormal = hit->normal;
      r.distance = hit->distance;
      r.screenPosition = screenPoint;
      hits.push_back(r);
    }
  }
  return hits;
}

RaycastResult EventSystem::RaycastFirst(const Vector2& screenPoint) const {
  Canvas::ForceUpdateCanvases();
  return FirstLaidOut(screenPoint);
}

RaycastResult EventSystem::FirstLaidOut(const Vector2& screenPoint) const {
  auto all = RaycastLaidOut(screenPoint, true);
  if (all.empty()) {
    // A miss still carries the screen position, with no object set.
    RaycastResult none;
    none.screenPosition = screenPoint;
    return none;
  }
  return all.front();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_.get() == object) return;
  BaseEventData e;
  // The old object is told before selected_ changes and the new one after, so each handler that
  // asks for the selection finds its own object there.
  if (GameObject* old = selected_.get())
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(e); });
  selected_ = object;
  if (object) ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(e); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* p = pointer(pointerId);
  // On a touch screen there is no mouse entry, so a question about the mouse is answered with
  // finger 0.
  if (!p && pointerId == kMousePointer) p = pointer(0);
  // Requiring a graphic means that a world object under the pointer does not count as UI.
  return p && p->pointerCurrentRaycast.graphic != nullptr && p->pointerEnter;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Tick() {
  // Layout runs even when the event system is disabled; only the input handling below is skipped.
  Canvas::ForceUpdateCanvases();
  if (!enabled) return;
  std::vector<int> live;
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch t = Input::GetTouch(i);
    live.push_back(t.fingerId);
    ProcessTouch(t.fingerId, static_cast<int>(t.phase), t.position, t.deltaPosition);
  }
  // Pointers whose finger vanished (input switched off in between) leave quietly.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (it->first != kMousePointer && std::find(live.begin(), live.end(), it->first) == live.end()) {
      Release(it->second);
      it = pointers_.erase(it);
    } else {
      ++it;
    }
  }
  ProcessHover();
  ProcessKeys();
}

void EventSystem::ProcessTouch(int fingerId, int phase, const Vector2& position, const Vector2& delta) {
  auto ph = static_cast<TouchPhase>(phase);
  if (ph == TouchPhase::Began) {
    PointerEventData fresh;
    fresh.pointerId = fingerId;
    // Replaces whatever an earlier touch with the same finger id left behind, so no press or drag
    // state carries over.
    pointers_[fingerId] = fresh;
  }
  auto it = pointers_.find(fingerId);
  // A touch whose beginning was not seen here, for instance one that started while the system was
  // disabled, is ignored until the finger is lifted and pressed again.
  if (it == pointers_.end()) return;
  PointerEventData& data = it->second;
  data.position = position;
  data.delta = ph == TouchPhase::Began ? Vector2(0, 0) : delta;
  data.pointerCurrentRaycast = FirstLaidOut(position);
  if (ph == TouchPhase::Began) {
    Press(data);
    return;
  }
  // Also runs on the final phase, so the drag handler gets the last movement before Release() ends
  // the drag.
  MoveAndDrag(data);
  if (ph == TouchPhase::Ended || ph == TouchPhase::Canceled) {
    Release(data);
    pointers_.erase(it);
  }
}

void EventSystem::Press(PointerEventData& data) {
  GameObject* current = data.pointerCurrentRaycast.gameObject.get();
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  data.pressEventCamera = nullptr;
  data.eligibleForClick = true;
  data.dragging = false;
  data.useDragThreshold = true;
  HandleEnterExit(data, current);

  // Pressing anything other than the selected object, or something inside it, clears the
  // selection. This comes before the press handlers, so a selection made in OnPointerDown
  // survives.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != selected_.get())
    SetSelectedGameObject(nullptr);

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // An object that handles clicks but not presses is still recorded as pressed, as Release()
  // compares this with the click handler it finds.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  data.pointerPress = pressed;
  data.rawPointerPress = current;
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
  // Sent after useDragThreshold was set above, so a handler can clear the flag here to have its
  // drag begin at the first movement.
  if (GameObject* drag = data.pointerDrag.get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::MoveAndDrag(PointerEventData& data) {
  HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.get());
  GameObject* drag = data.pointerDrag.get();
  if (!drag) return;
  if (!data.dragging) {
    Vector2 moved = data.position - data.pressPosition;
    // Compares squared lengths to avoid a square root: with a threshold of 10, a move of (6, 8)
    // gives 100 >= 100 and begins the drag. The distance is measured from the press, so slow
    // movement adds up.
    bool far = glm::dot(moved, moved) >= pixelDragThreshold * pixelDragThreshold;
    if (data.delta != Vector2(0, 0) && (far || !data.useDragThreshold)) {
      data.dragging = true;
      // Once a drag begins, the release no longer counts as a click, even if it ends over the
      // pressed object.
      data.eligibleForClick = false;
      ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
  }
  // The drag target is read again because OnBeginDrag may have destroyed or replaced it. The
  // movement that begins a drag is also delivered as its first OnDrag.
  if (data.dragging && data.delta != Vector2(0, 0) && (drag = data.pointerDrag.get()))
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Handlers run in a fixed order: up, click, end of drag, then exit. The press fields are cleared
// only after the first three, so those can still read them.
void EventSystem::Release(PointerEventData& data) {
  GameObject* current = data.pointerCurrentRaycast.gameObject.get();
  if (GameObject* press = data.pointerPress.get())
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  // A click needs the press and the release to lead to the same handler; sliding from one button
  // to another before letting go clicks neither.
  if (data.eligibleForClick && clickHandler && data.pointerPress.get() == clickHandler) {
    ++data.clickCount;
    ExecuteEvents::Execute<IPointerClickHandler>(clickHandler,
                                                 [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.eligibleForClick = false;
  data.lastPress = data.pointerPress;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  HandleEnterExit(data, nullptr);
}

void EventSystem::ProcessHover() {
  if (!Input::mousePresent() || Input::touchCount() > 0) {
    // A touch takes over from the mouse: the hovered objects get their exit calls and the entry
    // goes, so nothing stays highlighted under an idle cursor.
    if (auto it = pointers_.find(kMousePointer); it != pointers_.end() && Input::touchCount() > 0) {
      HandleEnterExit(it->second, nullptr);
      pointers_.erase(it);
    }
    return;
  }
  PointerEventData& data = pointers_[kMousePointer];
  data.pointerId = kMousePointer;
  Vector2 pos = Input::mousePosition();
  data.delta = pos - data.position;
  data.position = pos;
  data.pointerCurrentRaycast = FirstLaidOut(pos);
  HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.get());
  Vector2 scroll = Input::mouseScrollDelta();
  if (scroll != Vector2(0, 0)) {
    // Filled in only for the duration of the call, so later events on this pointer do not see an
    // old scroll amount.
    data.scrollDelta = scroll;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
    data.scrollDelta = {0, 0};
  }
}

void EventSystem::ProcessKeys() {
  GameObject* selected = selected_.get();
  if (!selected) return;
  BaseEventData e;
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
    ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(e); });
  // Read again because OnSubmit may have changed the selection or destroyed the object.
  if (Input::GetKeyDown(KeyCode::Escape) && (selected = selected_.get()))
    ExecuteEvents::Execute<ICancelHandler>(selected, [&](ICancelHandler& h) { h.OnCancel(e); });
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  GameObject* old = data.pointerEnter.get();
  if (old == newEnter) return;
  std::vector<GameObject*> oldPath = PathToRoot(old);
  std::vector<GameObject*> newPath = PathToRoot(newEnter);
  // Exits run from the leaf upwards and stop at the first ancestor shared by both paths, since
  // everything above it is shared too. Moving from Panel/A to Panel/B exits A and enters B, while
  // Panel hears nothing.
  for (GameObject* o : oldPath) {
    if (Contains(newPath, o)) break;
    ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Changed between the two loops, so exit handlers still see the old object in pointerEnter and
  // enter handlers see the new one.
  data.pointerEnter = newEnter;
  for (GameObject* o : newPath) {
    if (Contains(oldPath, o)) break;
    ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

}  // namespace engine
