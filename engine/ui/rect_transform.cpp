/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position. A
 * sync finds the anchors' reference point in the parent's rectangle, reads an outside move of the
 * local position back into anchoredPosition, then places the object. synced_ and lastLocal_ tell
 * such a move from the class's own writes, and memo_ lets an unchanged object skip the work. The
 * size and offset setters change fields only; the local position follows at the next sync.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/hierarchy_version.h"
#include "engine/ui/canvas.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform);

GameObject* CreateUIObject(const std::string& name, Transform* parent) {
  return GameObject::CreateWith(name, std::make_unique<RectTransform>(), parent);
}

RectTransform* RectTransform::parentRectTransform() const {
  Transform* p = parent();
  ParentCache& c = parentCache_;
  // The lifetime check covers a new parent at the address of a destroyed one, where the pointers
  // alone would match. The shared c.life can still be read once the parent is gone.
  if (p && p == c.parent && c.life && c.life->alive) return c.rect;
  c.parent = p;
  c.life = p ? p->lifetime() : nullptr;
  c.rect = dynamic_cast<RectTransform*>(p);
  return c.rect;
}

Rect RectTransform::parentRect() const {
  RectTransform* p = parentRectTransform();
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  return RectIn(parentRect());
}

Rect RectTransform::RectIn(const Rect& p) const {
  Vector2 size = (anchorMax - anchorMin) * p.size() + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::laidOutRect() const {
  return memo_.synced ? RectIn(memo_.parentRect) : rect();
}

Vector2 RectTransform::AnchorReference() const {
  return AnchorReferenceIn(parentRect());
}

// The result is in the parent's local space, as localPosition is, because the parent's rectangle
// is itself relative to the parent's pivot.
Vector2 RectTransform::AnchorReferenceIn(const Rect& p) const {
  Vector2 lo = p.min() + anchorMin * p.size();
  Vector2 hi = p.min() + anchorMax * p.size();
  return lo + (hi - lo) * pivot;
}

void RectTransform::SyncWithParent() {
  SyncWithParentRect(parentRect());
}

bool RectTransform::SyncedWith(const Rect& p) const {
  const LayoutMemo& m = memo_;
  const Vector3& local = localPosition();
  return m.synced && synced_ && m.parentRect == p && m.fields[0] == anchorMin && m.fields[1] == anchorMax &&
         m.fields[2] == pivot && m.fields[3] == anchoredPosition && m.fields[4] == sizeDelta &&
         lastLocal_ == Vector2(local.x, local.y);
}

void RectTransform::SyncIfChanged(const Rect& p) {
  if (SyncedWith(p)) return;
  SyncWithParentRect(p);
  LayoutMemo& m = memo_;
  m.synced = true;
  m.parentRect = p;
  // The fields are copied after the sync, since it may have rewritten anchoredPosition; an earlier
  // copy would not match and would cause one more sync.
  m.fields[0] = anchorMin;
  m.fields[1] = anchorMax;
  m.fields[2] = pivot;
  m.fields[3] = anchoredPosition;
  m.fields[4] = sizeDelta;
}

void RectTransform::SyncWithParentRect(const Rect& parentRect) {
  Vector2 reference = AnchorReferenceIn(parentRect);
  Vector3 local = localPosition();
  Vector2 xy(local.x, local.y);
  // A local position set by other code (a tween, SetParent keeping the world position, a
  // position given before the first layout) is where the object stays: it becomes the
  // anchored position against the anchors as they are now.
  bool moved = synced_ ? xy != lastLocal_ : xy != Vector2(0, 0);
  // The local position wins: with a reference of 100 and a last local x of 130, a move to 150
  // makes anchoredPosition.x 50, even if that field was also changed since the last sync.
  if (moved) anchoredPosition = xy - reference;
  Place(reference);
}

void RectTransform::Place(const Vector2& reference) {
  Vector3 local = localPosition();
  Vector2 placed = reference + anchoredPosition;
  if (placed != Vector2(local.x, local.y)) SetLocalPosition({placed.x, placed.y, local.z});
  synced_ = true;
  lastLocal_ = placed;
}

Canvas* RectTransform::CanvasHere() const {
  LayoutMemo& m = memo_;
  if (m.canvasVersion != HierarchyVersion::current()) {
    m.canvas = gameObject().GetComponent<Canvas>();
    m.canvasVersion = HierarchyVersion::current();
  }
  return m.canvas;
}

void RectTransform::SyncUpward() {
  SyncChainToHere();
}

// Asked several times a frame while the player drags: the chain is walked once, by recursion,
// and each rectangle is worked out from its parent's on the way back down.
Rect RectTransform::SyncChainToHere() {
  Rect outer;
  if (RectTransform* above = parentRectTransform()) {
    outer = above->SyncChainToHere();
  } else {
    if (Canvas* canvas = CanvasHere()) canvas->FitToScreen();  // root canvases fit the screen first
    outer = parentRect();
  }
  SyncIfChanged(outer);
  // Calling rect() here would climb to the root again at each level of the recursion.
  return RectIn(outer);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) {
  SyncUpward();
  GetLocalCorners(corners);
  Matrix4 m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = Vector3(m * Vector4(corners[i], 1));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 parentSize = parentRect().size();
  // Solves RectIn for the delta: a size of 300 in an 800 wide parent with anchors 0 and 1 needs
  // -500.
  sizeDelta[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  anchorMin[axis] = anchor;
  anchorMax[axis] = anchor;
  sizeDelta[axis] = size;
  // The pivot is what gets placed: for Right with inset 10, size 100 and pivot 0.5 it lies at -60,
  // which leaves the right edge at -10.
  anchoredPosition[axis] = fromEnd ? -inset - size * (1 - pivot[axis]) : inset + size * pivot[axis];
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition - sizeDelta * pivot;
}
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition + sizeDelta * (Vector2(1, 1) - pivot);
}

// Moves the lower corner and leaves offsetMax as it was. From position 0, size delta 100 and pivot
// 0.5, raising offsetMin from -50 to -30 gives size delta 80 and position 10, so offsetMax stays
// 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
  Vector2 change = value - offsetMin();
  sizeDelta -= change;
  anchoredPosition += change * (Vector2(1, 1) - pivot);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
  Vector2 change = value - offsetMax();
  sizeDelta += change;
  anchoredPosition += change * pivot;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
  anchoredPosition = value;
  // Placing without a sync drops an outside move not yet read back, which would otherwise
  // overwrite the new value.
  Place(AnchorReference());
}

}  // namespace engine

namespace engine {

void RectTransform::PlaceAtLocalPoint(const Vector2& point) {
  Vector2 reference = AnchorReference();
  anchoredPosition = point - reference;
  Place(reference);
}

}  // namespace engine
