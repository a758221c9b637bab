#pragma once
// Base of everything that draws in the 3D scene (mesh, sprite, particle and line renderers).
// Renderers draw nothing per frame by themselves: a render backend walks the scene and draws
// the active and enabled ones.
#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

class Renderer : public Component {
 public:
  // Among sprites, particles and lines, higher orders draw over lower ones.
  int sortingOrder = 0;
  ENGINE_FIELDS(Renderer, sortingOrder)

  // World-space box around what this renderer draws.
  virtual Bounds bounds() const = 0;
};

}  // namespace engine
