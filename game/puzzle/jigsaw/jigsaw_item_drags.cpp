/*
 * Turns pointer events on a UI handle into callbacks and, unless told otherwise, makes the handle
 * follow the pointer. The setters store a callback and often an id, and several also set isNomove,
 * which decides whether a drag moves the handle or is only reported. There is a single id shared
 * by all callbacks, so the last setter that takes one decides what every callback receives. The
 * position recorded on press is compared on release to recognise a click.
 */
#include "game/puzzle/jigsaw/jigsaw_item_drags.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform_utility.h"

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(ItemDrags);

namespace {
// A callback that was never set is skipped, so the event methods can offer each event to every
// slot.
template <class F, class... Args>
void Call(const F& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}
}  // namespace

void ItemDrags::Awake() {
  imgSelf = gameObject().GetComponent<engine::Image>();
  initPos = transform().localPosition();
}

// Makes the handle movable again, undoing an earlier no-move setter; callbacks stored by other
// setters stay in place.
void ItemDrags::SetData(int newId, IdCallback beginCallback, IdPosCallback callback, float _dragMoveOffsetY) {
  id = newId;
  isNomove = false;
  BeginCallback = std::move(beginCallback);
  endDragCallback = std::move(callback);
  dragMoveOffsetY = _dragMoveOffsetY;
}
void ItemDrags::SetPointerDown(int newId, IdPosCallback pointerDown) {
  id = newId;
  pointerDownCallback = std::move(pointerDown);
}
void ItemDrags::SetPointerDown(EventCallback callback) {
  pointerEventDataDown = std::move(callback);
}
void ItemDrags::SetPointerDown(int newId, IdEventCallback callback) {
  id = newId;
  pointerEventDataDownId = std::move(callback);
}
void ItemDrags::SetDragNoMove(int newId, IdPosCallback dragCallback) {
  id = newId;
  isNomove = true;
  dragNomoveCallback = std::move(dragCallback);
}
void ItemDrags::SetDrag(EventCallback dragCallback) {
  isNomove = true;
  pointerEventDataDrag = std::move(dragCallback);
}
void ItemDrags::SetDrag(int newId, IdEventCallback dragCallback) {
  id = newId;
  isNomove = true;
  pointerEventDataDragId = std::move(dragCallback);
}
void ItemDrags::SetPointerUp(EventCallback callback) {
  pointerEventDataUp = std::move(callback);
}
void ItemDrags::SetPointerUp(int newId, IdEventCallback callback) {
  id = newId;
  pointerEventDataUpId = std::move(callback);
}
void ItemDrags::SetPointerUp(int newId, IdPosCallback pointerUp) {
  id = newId;
  pointerUpCallback = std::move(pointerUp);
}
// Also stops the handle from following the pointer, as do the press and drag setters.
void ItemDrags::SetClick(PosCallback callback) {
  isNomove = true;
  clickCallback = std::move(callback);
}
void ItemDrags::SetPress(PressHandler pointerDown) {
  isNomove = true;
  PressCallback = std::move(pointerDown);
}
void ItemDrags::SetPress(int newId, IdPressHandler callback) {
  id = newId;
  isNomove = true;
  pressCallBack = std::move(callback);
}
void ItemDrags::SetNoMove(int newId) {
  id = newId;
  isNomove = true;
}
void ItemDrags::SetMove(int newId) {
  id = newId;
  isNomove = false;
}
void ItemDrags::InitPos() {
  transform().SetLocalPosition(initPos);
}

Vector3 ItemDrags::PointerPosition(const engine::PointerEventData& e) const {
  // A valid raycast hit gives its world position directly; otherwise the screen point is projected
  // onto the handle's rectangle.
  if (e.pointerCurrentRaycast.isValid()) return e.pointerCurrentRaycast.worldPosition;
  // Over no graphic: the pointer on the handle's own plane.
  Vector3 world(e.position, transform().position().z);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&transform()))
    engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, e.position, e.pressEventCamera.get(),
                                                                     world);
  return world;
}

void ItemDrags::OnPointerDown(engine::PointerEventData& e) {
  Vector3 p = PointerPosition(e);
  Call(PressCallback, true);
  Call(pressCallBack, id, true);
  Call(pointerEventDataDown, e);
  Call(pointerEventDataDownId, id, e);
  Call(pointerDownCallback, id, p);
  // Stored after the callbacks have run, for the comparison in OnPointerUp.
  pointerDownPos = p;
}

void ItemDrags::OnPointerUp(engine::PointerEventData& e) {
  Vector3 p = PointerPosition(e);
  Call(PressCallback, false);
  Call(pressCallBack, id, false);
  // The match is exact, so any movement between press and release means no click. The click is
  // reported before the pointer-up callbacks.
  if (p == pointerDownPos) Call(clickCallback, p);
  Call(pointerUpCallback, id, p);
  Call(pointerEventDataUp, e);
  Call(pointerEventDataUpId, id, e);
}

void ItemDrags::OnBeginDrag(engine::PointerEventData& e) {
  Call(BeginCallback, id);
  // The pointer-down callback fires a second time when a drag begins, so its receiver must cope
  // with two calls in one gesture.
  Call(pointerDownCallback, id, PointerPosition(e));
}

void ItemDrags::OnDrag(engine::PointerEventData& e) {
  Vector3 pointer = PointerPosition(e);
  if (isNomove) {
    Call(dragNomoveCallback, id, pointer);
    Call(pointerEventDataDrag, e);
    Call(pointerEventDataDragId, id, e);
    return;
  }
  Vector3 p = pointer + Vector3(0, dragMoveOffsetY, 0);
  // A zero PosClamp means no limits.
  if (PosClamp != Vector3(0, 0, 0)) {
    // Left of the start down to the clamp's x, up from the start to the clamp's y.
    p.x = std::min(std::max(p.x, PosClamp.x), initPos.x);
    p.y = std::min(std::max(p.y, initPos.y), PosClamp.y);
  }
  transform().SetPosition(p);
}

void ItemDrags::OnEndDrag(engine::PointerEventData&) {
  // Reports where the handle is, not the pointer, so the drag offset and clamp are included. It is
  // also called when the handle does not move.
  Call(endDragCallback, id, transform().position());
}
