#pragma once
// The decoration screen's touch panel: one finger moves the sticker being placed on the lid of
// the level's top box, two fingers pinch it larger or smaller. Pointer pixels become model
// units at 200 pixels a unit; the sticker stays within 2 units of the lid's centre and between
// 0.3 and 0.5 in scale.
#include "engine/core/object.h"
#include "engine/math/types.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui_base.h"

class BoxChangeColor;

class BoxChangeColorDragPanel : public UIBase {
 public:
  engine::Ref<UIBase> uiSelectColor;  // the decoration screen that holds the panel
  engine::Ref<engine::RectTransform> rect_uiSelectColor;
  engine::Ref<engine::RectTransform> rect_transform;  // where touches act
  engine::Vector3 initPos{0, 0, 0};
  engine::Vector3 lastPos{0, 0, 0};
  engine::Vector3 offsetPos{0, 0, 0};
  float _lastDistance = 0;
  float _twoTouchDistance = 0;
  engine::Vector3 _firstTouch{0, 0, 0};
  engine::Vector3 _secondTouch{0, 0, 0};
  bool isCanMoveTarget = false;  // a pinch is in progress
  engine::Vector3 dragPos{0, 0, 0};
  ENGINE_FIELDS_WITH_BASE(BoxChangeColorDragPanel, UIBase, uiSelectColor)

  static constexpr float kPixelsPerUnit = 200;
  static constexpr float kReach = 2;
  static constexpr float kScaleStep = 0.01f;
  static constexpr float kLargest = 0.5f;
  static constexpr float kSmallest = 0.3f;

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;
  void Update() override;

 private:
  // The decoration of the level's top box while it has a sticker being placed, else nullptr.
  static BoxChangeColor* Placing();
  // False when the pointer is outside the panel or has not moved since the last step.
  bool Moved(const engine::Vector3& pointer);
  void MoveStep(const engine::Vector3& pointer);
  void ScaleStep(const engine::Vector3& pointer, bool up);

  bool followsTouch_ = false;  // the single touch began while the panel was running
};
