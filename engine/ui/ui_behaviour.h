#pragma once
// Base of the UI toolkit's components.
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class UIBehaviour : public Component {
 public:
  UIBehaviour() = default;
  // A copy sits on another object: it looks its transform up again.
  UIBehaviour(const UIBehaviour& other) : Component(other) {}

  bool IsActive() const { return isActiveAndEnabled(); }
  // The object's RectTransform, or nullptr when the object has a plain Transform (an object
  // keeps its transform for life, so the answer is kept).
  RectTransform* rectTransform() const {
    if (!rectKnown_) {
      rect_ = dynamic_cast<RectTransform*>(&transform());
      rectKnown_ = true;
    }
    return rect_;
  }

 private:
  mutable RectTransform* rect_ = nullptr;
  mutable bool rectKnown_ = false;
};

// Told once each canvas layout pass has finished (every frame, before input is handled).
class ICanvasElement {
 public:
  virtual ~ICanvasElement() = default;
  virtual void LayoutComplete() = 0;
};

}  // namespace engine
