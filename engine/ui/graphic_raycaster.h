#pragma once
// Lets the pointer reach the graphics of the canvas it sits on (and of nested canvases
// without a raycaster of their own). Disabling it makes that canvas ignore the pointer.
#include "engine/ui/ui_behaviour.h"

namespace engine {

class GameObject;

class GraphicRaycaster : public UIBehaviour {
 public:
  // Graphics whose back faces the viewer (turned more than 90 degrees) take no hits.
  bool ignoreReversedGraphics = true;
  ENGINE_FIELDS(GraphicRaycaster, ignoreReversedGraphics)

  // The raycaster responsible for the graphics on `object`: on the nearest canvas at or above
  // it that has one.
  static GraphicRaycaster* For(const GameObject& object);
};

}  // namespace engine
