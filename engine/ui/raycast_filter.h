#pragma once
// A pointer-hit filter: a component on a graphic's object (or above it) that can turn a hit
// on that graphic away, for example to let taps through a window.
#include "engine/math/types.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  // Whether the pointer at `screenPoint` hits. `eventCamera` is null for overlay canvases.
  virtual bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) = 0;
};

}  // namespace engine
