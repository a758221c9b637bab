#pragma once
// A canvas: the root of a tree of UI objects drawn as a screen-space overlay.
//
// A root canvas (one with no canvas above it) covers the screen: its rectangle is the screen
// size divided by the scale of its CanvasScaler, so children lay out in canvas units
// (reference pixels), while world space is the screen in pixels. Canvases draw in order of
// sortingOrder (ties in hierarchy order); the game keeps a main and a pop-up canvas this way.
// A nested canvas draws with its parent unless it overrides the sorting.
//
// Each frame the canvases lay out (anchors, fitters, layout groups) before pointer input is
// handled and again after LateUpdate; ForceUpdateCanvases() lays out at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/ui/transient.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class CanvasScaler;
class Graphic;
class GraphicRaycaster;

class Canvas : public UIBehaviour {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  ENGINE_FIELDS(Canvas, sortingOrder, overrideSorting)

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Whether this canvas draws on its own (a root canvas, or one that overrides the sorting).
  bool isSortingCanvas() const { return overrideSorting || isRootCanvas(); }
  // Screen pixels per canvas unit (the root's CanvasScaler, or 1).
  float scaleFactor() const;
  float referencePixelsPerUnit() const;

  // A root canvas sets its rectangle to the screen; others do nothing.
  void FitToScreen();

  void OnEnable() override;
  void OnDisable() override;

  // Lays out every active canvas now (anchors, content size fitters, layout groups).
  static void ForceUpdateCanvases();
  // The active sorting canvases, back to front.
  static std::vector<Canvas*> SortedCanvases();

  struct OrderedGraphic {
    Graphic* graphic;
    Canvas* sortingCanvas;
    GraphicRaycaster* raycaster;  // GraphicRaycaster::For(the graphic's object), which may be disabled
  };
  using GraphicOrder = std::vector<OrderedGraphic>;
  // Every enabled graphic on an active object, back to front (the last one is drawn on top).
  // The order is kept between calls until the hierarchy changes (HierarchyVersion) or a
  // canvas's sorting fields are written; the list handed out stays whole while it is held.
  static std::shared_ptr<const GraphicOrder> OrderedGraphics();

  // What this canvas draws, in order (lays the canvases out first).
  UIDrawList CollectDrawList();
  // Every canvas's draw list, back to front.
  static std::vector<UIDrawList> CollectAllDrawLists();

 private:
  void CollectInto(UIDrawList& list);
  // The root canvas above (or this one) and its scaler, as of a hierarchy version: every
  // layout pass asks for the scale of each root canvas.
  struct RootLookup {
    uint64_t version = ~uint64_t{0};
    Canvas* root = nullptr;
    CanvasScaler* scaler = nullptr;
  };
  const RootLookup& Root() const;
  mutable Transient<RootLookup> root_;
};

// Makes a root canvas object with a CanvasScaler (reference 1080 x 1920) and a
// GraphicRaycaster, as screens and tests need.
GameObject* CreateCanvasObject(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr);

}  // namespace engine
