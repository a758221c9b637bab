#pragma once
// The tutorial overlays: an animated hand over the 3D scene. They only animate; the level
// controller opens them in the opening sequence, the put-in controller drives their steps, and
// the in-level bar destroys whichever is still up when the player leaves or restarts.
//
//   UIGuidePanel   first level, click mode: six numbered steps (dish, cell, drag along the
//                  cells, second dish, next empty cell, a closing tip)
//   UIGuidePanel2  drag mode: the hand slides from a fitting food onto the first ghost
//   UIGuidePanel3  two boxes: each box's guide marker blinks in turn until a box is tapped
//
// Each registers itself in the level controller (UIGame::uiGuidePanel, uiGuidePanel2,
// uiGuidePanel3) from its creation until it is hidden or destroyed.
#include <vector>

#include "engine/math/types.h"
#include "engine/sequence/sequence.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui_base.h"

class UIGuidePanel : public UIBase {
 public:
  engine::Ref<engine::Transform> Guide;  // the hand
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::Transform> LastTips;  // the closing tip of step 6
  int index = 0;
  std::vector<int> list_guideIndex;     // steps started so far, each once, in first-start order
  engine::Vector2 firstPos{0, 0};       // first dish
  engine::Vector2 secondPos{0, 0};      // first cell of the first box
  engine::Vector2 thirdlyEndPos{0, 0};  // fourth cell of the first box
  engine::Vector2 fourPos{0, 0};        // second dish
  engine::Vector2 firePos{0, 0};        // step 5, set by GetFirePos
  ENGINE_FIELDS_WITH_BASE(UIGuidePanel, UIBase, Guide, rect, LastTips, index)

  void OnAwake() override;
  void OnEnableUI() override {}
  void OnDestoryUI() override;
  void Start() override;

  // Whether step n has been started.
  bool Has(int step) const;

  void PlayFirst();
  void StopFirst();
  void PlaySecond();
  void StopSecond();  // stops every sequence of the overlay
  void PlayThirdly();
  void StopThirdly();
  void PlayFour();
  void StopFour();
  void PlayFire();
  void StopFire();
  void PlaySix();
  void GetFirePos(const engine::Vector3& worldPosition);
  // Ends the tutorial: isPlayingGuide cleared, the overlay destroyed.
  void StopAll();

 private:
  void MarkStep(int step);
  void HandTo(const engine::Vector2& canvasPosition);
  void HandToY(float y);
  // One bobbing cycle about `baseY`, then `again` starts the step over.
  engine::Sequence Bob(float baseY, float distance, void (UIGuidePanel::*again)());
  engine::Sequence Slide();
};

class UIGuidePanel2 : public UIBase {
 public:
  engine::Ref<engine::Transform> Guide;
  engine::Ref<engine::RectTransform> rect;
  engine::Vector2 firstPos{0, 0};   // a food that fits the first drag target
  engine::Vector2 secondPos{0, 0};  // the picture of the first drag target
  ENGINE_FIELDS_WITH_BASE(UIGuidePanel2, UIBase, Guide, rect)

  void OnAwake() override;
  void OnEnableUI() override {}
  void OnDestoryUI() override;
  void Start() override;

  void PlayFirst();
  void StopFirst();
  // Ends the tutorial: isPlayingGuide cleared, the overlay destroyed.
  void StopAll();

 private:
  engine::Sequence Slide();
};

class UIGuidePanel3 : public UIBase {
 public:
  bool isPlayAni = false;  // the blinking may restart
  ENGINE_FIELDS_WITH_BASE(UIGuidePanel3, UIBase, isPlayAni)

  void OnAwake() override;
  void OnEnableUI() override {}
  void OnDestoryUI() override;
  void Start() override;

  void PlayDoubleBoxGuide();
  // Stops the blinking and hides every box's marker; nothing restarts it.
  void StopDoubleBoxGuide();

 private:
  engine::Sequence Blink();
};

namespace guide_panels {
// The canvas position of a world point on an overlay rectangle centred on the canvas: the main
// camera's viewport point, centred and scaled by the rectangle's size.
engine::Vector2 CanvasPosition(const engine::RectTransform* rect, const engine::Vector3& world);
}  // namespace guide_panels
