#pragma once
// Scales a root canvas to the screen: canvas units are reference pixels.
#include "engine/ui/ui_behaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 matches the width, 1 the height, in between blends them (logarithmically).
  float matchWidthOrHeight = 0;
  // The scale of ConstantPixelSize.
  float scaleFactor = 1;
  float referencePixelsPerUnit = 100;
  ENGINE_FIELDS(CanvasScaler, uiScaleMode, referenceResolution, screenMatchMode, matchWidthOrHeight,
                scaleFactor, referencePixelsPerUnit)

  // Screen pixels per canvas unit for a screen of the given size.
  float ScaleFor(Vector2 screenSize) const;
};

}  // namespace engine
