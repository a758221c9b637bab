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

 private:
  // The last answer and what it was worked out from (every layout pass asks).
  struct Answer {
    ScaleMode mode;
    Vector2 reference;
    ScreenMatchMode match;
    float blend, constant, screenX, screenY;
    bool operator==(const Answer&) const = default;
  };
  float Compute(Vector2 screenSize) const;
  mutable Answer asked_{};
  mutable float answer_ = 0;
  mutable bool answered_ = false;
};

}  // namespace engine
