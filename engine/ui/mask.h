#pragma once
// Masks: children show only inside the mask.
//   Mask        clips to the shape of the graphic on its own object (stencil), which is
//               drawn too unless showMaskGraphic is off.
//   RectMask2D  clips to its rectangle (a scissor rectangle), needs no graphic.
// Both also turn pointer hits outside them away from their children.
#include "engine/ui/raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  bool showMaskGraphic = true;
  ENGINE_FIELDS(Mask, showMaskGraphic)

  // Active, enabled and with a graphic to take the shape from.
  bool MaskEnabled() const;
  bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) override;
};

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  // The rectangle on the screen, in pixels (bounds of the world corners).
  Rect screenRect();
  bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) override;
};

}  // namespace engine
