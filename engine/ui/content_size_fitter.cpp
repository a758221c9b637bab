/*
 * Resizes one axis of the object per call from what LayoutUtility reports, and also registers
 * LayoutElement. The canvas layout pass fits the width before the height, so the height is
 * measured against the new width.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/assets/component_registry.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_utility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ContentSizeFitter);
ENGINE_REGISTER_COMPONENT(LayoutElement);

void ContentSizeFitter::Fit(int axis) {
  RectTransform* rt = rectTransform();
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (!rt || mode == FitMode::Unconstrained) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                        : LayoutUtility::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                size);
}

}  // namespace engine
