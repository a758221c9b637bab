#pragma once
// Base of the UI toolkit's components.
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class UIBehaviour : public Component {
 public:
  bool IsActive() const { return isActiveAndEnabled(); }
  // The object's RectTransform, or nullptr when the object has a plain Transform.
  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
};

// Told once each canvas layout pass has finished (every frame, before input is handled).
class ICanvasElement {
 public:
  virtual ~ICanvasElement() = default;
  virtual void LayoutComplete() = 0;
};

}  // namespace engine
