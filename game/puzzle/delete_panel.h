#pragma once
// The level editor's delete overlay: a press on a level object deletes it. The play scene
// carries one too, kept hidden.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/types.h"

class ObjItems;

class DeletePanel : public engine::Component {
 public:
  bool isDraging = false;
  engine::Vector3 curClickPos{0, 0, 0};
  engine::Vector3 lastPos{0, 0, 0};
  bool isDragSlider = false;
  engine::Ref<ObjItems> curSeleteObjItems;  // the object last deleted
  bool isPutIn_dragMode = false;
  ENGINE_FIELDS(DeletePanel, isDraging, isDragSlider, isPutIn_dragMode)
  bool WantsFrameUpdates() const override { return false; }
};
