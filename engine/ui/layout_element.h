#pragma once
// Overrides the sizes an object reports to layout groups and fitters; -1 leaves a value to
// the object's other elements. ignoreLayout takes the object out of its parent's group.
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement {
 public:
  bool ignoreLayout = false;
  float minWidthValue = -1;
  float minHeightValue = -1;
  float preferredWidthValue = -1;
  float preferredHeightValue = -1;
  float flexibleWidthValue = -1;
  float flexibleHeightValue = -1;
  int priority = 1;

  template <class V>
  static void VisitFields(V& v) {
    v("ignoreLayout", &LayoutElement::ignoreLayout);
    v("minWidth", &LayoutElement::minWidthValue);
    v("minHeight", &LayoutElement::minHeightValue);
    v("preferredWidth", &LayoutElement::preferredWidthValue);
    v("preferredHeight", &LayoutElement::preferredHeightValue);
    v("flexibleWidth", &LayoutElement::flexibleWidthValue);
    v("flexibleHeight", &LayoutElement::flexibleHeightValue);
    v("layoutPriority", &LayoutElement::priority);
  }

  float minWidth() const override { return minWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }
};

}  // namespace engine
