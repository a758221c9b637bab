#pragma once
// The sizes an object asks of layout, combined from its enabled layout elements (the
// highest layoutPriority with an opinion wins; no opinion reads 0, flexible -1 reads 0).
#include "engine/ui/rect_transform.h"

namespace engine {

struct LayoutUtility {
  // axis 0 horizontal, 1 vertical
  static float GetMinSize(const RectTransform& rect, int axis);
  // At least the minimum size.
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  // Whether a LayoutElement takes the object out of layout groups.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
