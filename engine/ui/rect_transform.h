#pragma once
// The rectangle of a UI object: anchors in the parent's rectangle, a pivot, an anchored
// position and a size delta.
//
// The rectangle is laid out inside the parent's rectangle: the anchors are fractions of the
// parent's rectangle, the size is the span between the anchors plus the size delta, and the
// pivot (a fraction of this rectangle) sits at the anchored position from the anchors'
// reference point. The object's local position is derived from these fields; a change of the
// local position by other code (a tween, SetParent keeping the world position) is read back
// into the anchored position at the next layout sync, so both ways of moving a UI object work.
// Syncs happen in every canvas layout pass (each frame, before input and before drawing) and
// whenever the world corners are asked for.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;
class Component;
class ILayoutController;
class LayoutGroup;
class LayoutPass;

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // The parent's rectangle (a zero rectangle when the parent is no RectTransform).
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;

  // Corners in local space and in world space: bottom left, top left, top right, bottom right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]);

  // Resizes along one axis keeping the anchors (and the pivot's place).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent, at `inset` from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(const Vector2& value);
  void SetOffsetMax(const Vector2& value);
  void SetAnchoredPosition(const Vector2& value);
  // Moves the pivot to a point of the parent's space, keeping the anchors.
  void PlaceAtLocalPoint(const Vector2& point);

  // Brings the local position in line with the fields (see the top of this file).
  void SyncWithParent();
  // rect(), given the parent's rectangle (the layout pass works rectangles out top down
  // instead of asking every parent again).
  Rect RectIn(const Rect& parentRect) const;
  // The rectangle against the parent's rectangle of the last layout pass or sync (rect() when
  // there was none): what the pointer's hit tests read right after a pass.
  Rect laidOutRect() const;
  // Syncs this object and every RectTransform above it, top down (root canvases fit the
  // screen first), so that world positions read right now are current.
  void SyncUpward();

  // Template fields; "size" is the size delta.
  template <class V>
  static void VisitFields(V& v) {
    v("anchorMin", &RectTransform::anchorMin);
    v("anchorMax", &RectTransform::anchorMax);
    v("pivot", &RectTransform::pivot);
    v("anchoredPosition", &RectTransform::anchoredPosition);
    v("size", &RectTransform::sizeDelta);
    Transform::VisitFields(v);
  }

 private:
  friend class LayoutPass;
  Vector2 AnchorReference() const;
  Vector2 AnchorReferenceIn(const Rect& parentRect) const;
  // SyncWithParent, given the parent's rectangle.
  void SyncWithParentRect(const Rect& parentRect);
  // Writes the local position from the fields, without reading changes back.
  void Place(const Vector2& reference);
  // Syncs against the parent's rectangle unless a sync would change nothing (the parent's
  // rectangle, the fields and the local position are what the last sync left), and remembers
  // what this sync read.
  void SyncIfChanged(const Rect& parentRect);
  bool SyncedWith(const Rect& parentRect) const;
  // Syncs every RectTransform above, top down, then this one; returns this one's rectangle.
  Rect SyncChainToHere();
  // The canvas on this object, or nullptr.
  Canvas* CanvasHere() const;

  // What the layout pass keeps between passes (layout_pass.cpp); a copy of the object starts
  // without it.
  struct LayoutMemo {
    LayoutMemo() = default;
    LayoutMemo(const LayoutMemo&) {}
    LayoutMemo& operator=(const LayoutMemo&) {
      *this = LayoutMemo();
      return *this;
    }
    LayoutMemo& operator=(LayoutMemo&&) = default;
    // The last sync: the parent's rectangle and the fields as it left them.
    bool synced = false;
    Rect parentRect;
    Vector2 fields[5];
    // The object's layout parts and laid-out children, as of a hierarchy version.
    uint64_t structureVersion = ~uint64_t{0};
    std::vector<ILayoutController*> selfControllers;
    // A group controller, as the toolkit's LayoutGroup when it is one (those arrange only when
    // something they read changed; others arrange on every pass), and this pass's decision.
    struct GroupController {
      ILayoutController* controller;
      LayoutGroup* group;
      bool arrange;
    };
    std::vector<GroupController> groupControllers;
    std::vector<Component*> canvasElements;
    std::vector<RectTransform*> children;
    uint64_t canvasVersion = ~uint64_t{0};
    Canvas* canvas = nullptr;
  };
  mutable LayoutMemo memo_;

  bool synced_ = false;
  Vector2 lastLocal_{0, 0};
  // The parent as a RectTransform, remembered for the parent it was looked up for.
  struct ParentCache {
    const Transform* parent = nullptr;
    std::shared_ptr<Lifetime> life;
    RectTransform* rect = nullptr;
  };
  mutable ParentCache parentCache_;
};

// Makes a UI object (one with a RectTransform) under `parent`.
GameObject* CreateUIObject(const std::string& name, Transform* parent = nullptr);

}  // namespace engine
