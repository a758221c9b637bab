#pragma once
// The component of every level object (box, dish, food, drag-mode target): its level record,
// its put-in state and, for a box, its slot grid, box view and decoration.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/types.h"
#include "engine/ui/event_handlers.h"
#include "game/puzzle/levels/items_data.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

class CheckPoint;
class CheckPointManager;
class BoxItemAni;
class BoxChangeColor;

class ObjItems : public engine::Component, public engine::IPointerDownHandler {
 public:
  bool isChangeDataIndex = false;  // authoring: take data.index from the digits of the name
  ItemsData data;
  // Bound when the model is built.
  engine::Ref<engine::Collider> collider;
  engine::Ref<CheckPointManager> checkPointManager;
  engine::Ref<BoxItemAni> boxItemAni;
  engine::Ref<engine::MeshRenderer> meshRenderer;  // the object's own or its first child's
  engine::Ref<BoxChangeColor> boxChangeColor;
  engine::Ref<engine::GameObject> putInParent;
  // Play state.
  bool isPutIn = false;  // a food: placed; a drag-mode target: filled
  std::vector<engine::Ref<CheckPoint>> list_curPutInCheck;
  bool isInitPointData = false;  // the box's slot grid has been built

  ENGINE_FIELDS(ObjItems, isChangeDataIndex, data, collider, checkPointManager, boxItemAni, meshRenderer,
                boxChangeColor, putInParent, isPutIn, list_curPutInCheck, isInitPointData)

  itemType kind() const { return KindOf(data.type); }

  // Where the object is drawn: the centre of its renderer's world bounds (of its collider's
  // without a renderer, else its position). A player aims at this point.
  engine::Vector3 PictureCentre() const;

  // Level objects take pointer presses (so that a press on one is not passed on) and ignore them.
  void OnPointerDown(engine::PointerEventData&) override {}

  // Binds the references a model left empty from the object itself (the mesh renderer also
  // from its first child, putInParent from the child of that name).
  void Awake() override;

  // Authoring, when the model is edited: with isChangeDataIndex, data.index becomes the
  // number formed by the decimal digits of the object's name ("Food_012" gives 12).
  void OnValidate();

  // Puts the object into its record's pose and activates it; the first time, builds the
  // box's slot grid. isSelectEditor is the level editor's state (0 editing, 1 play).
  void ResetInit(int isSelectEditor);
  // Puts a food back into its record's pose, not placed, without the rigid body of a loose drop.
  void InitData();

  static constexpr const char* kGreenTipsMaterial = "Prefabs/Model/Materials/greenTips";
  static constexpr const char* kGreenTipsAnimator =
      "Prefabs/Model/Animations/GreenTipsSphere/greenTipsSphere";


 private:
  void ApplyRecordPose();
  void MakeGreenTarget();
};
