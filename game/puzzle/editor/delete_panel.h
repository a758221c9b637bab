#pragma once
// The level editor's delete overlay: a press on it casts a ray from the main camera through
// the pointer and hands the first level object on the "Default" layer to the editor's delete.
// Dishes that hold a food lie on "Dish" and are never hit. The play scene carries one too,
// kept hidden.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/types.h"
#include "engine/ui/event_handlers.h"

class ObjItems;

class DeletePanel : public engine::Component, public engine::IPointerDownHandler {
 public:
  bool isDraging = false;
  engine::Vector3 curClickPos{0, 0, 0};
  engine::Vector3 lastPos{0, 0, 0};
  bool isDragSlider = false;
  engine::Ref<ObjItems> curSeleteObjItems;  // the object last deleted
  bool isPutIn_dragMode = false;
  ENGINE_FIELDS(DeletePanel, isDraging, isDragSlider, isPutIn_dragMode)

  void OnPointerDown(engine::PointerEventData& e) override;
  // The first level object on "Default" under a screen point, or nullptr.
  static ObjItems* PickAt(const engine::Vector2& screenPoint);
};
