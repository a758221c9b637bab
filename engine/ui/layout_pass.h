#pragma once
// One canvas layout pass over a root canvas's tree, redoing only what changed since the last.
//
// Top down, each object with a RectTransform is synced to its parent's rectangle (skipped when
// the parent's rectangle, the object's fields and its local position are what the last sync
// left), then its own size controllers run (content size fitters: cheap, they read sizes the
// elements keep), then its layout groups arrange the children (skipped when nothing they read
// changed, see LayoutGroup::NeedsArranging). Rectangles are worked out once, from the parent's,
// on the way down. Which parts an object has and which children are laid out is kept until the
// hierarchy changes (HierarchyVersion). A pass over an unchanged tree compares and writes nothing.
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/rect.h"

namespace engine {

class Component;
class RectTransform;

class LayoutPass {
 public:
  // Lays out `root` and its subtree; the canvas elements met are appended to `elements`, to be
  // told when every canvas is done.
  static void Run(RectTransform& root, std::vector<Ref<Component>>& elements);

 private:
  static void Step(RectTransform& rt, const Rect& parentRect, std::vector<Ref<Component>>& elements);
  static void RefreshStructure(RectTransform& rt);
};

}  // namespace engine
