/*
 * Turns touches into small changes of the sticker that BoxChangeColor::SetSprite left in
 * curSelectSpriteItem. Update reads the touches each frame and hands one finger to MoveStep and
 * two to ScaleStep. Both steps ask Placing for the target and Moved for the offset from lastPos,
 * then store the pointer as the new lastPos. A step that is turned down leaves lastPos alone.
 */
#include "game/puzzle/box_view/box_change_color_drag_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/puzzle/box_view/box_change_color.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"

ENGINE_REGISTER_COMPONENT(BoxChangeColorDragPanel);

using engine::Input;
using engine::TouchPhase;
using engine::Vector3;

namespace {

Vector3 At(const engine::Touch& touch) {
  return {touch.position.x, touch.position.y, 0};
}

}  // namespace

void BoxChangeColorDragPanel::Start() {
  Input::SetMultiTouchEnabled(true);
  // The cast gives null for a transform that is not a RectTransform; Moved then skips its bounds
  // test.
  if (uiSelectColor) rect_uiSelectColor = dynamic_cast<engine::RectTransform*>(&uiSelectColor->transform());
  rect_transform = dynamic_cast<engine::RectTransform*>(&transform());
}

BoxChangeColor* BoxChangeColorDragPanel::Placing() {
  UIGame* game = UIGame::Current();
  if (!game || !game->curTopBox) return nullptr;
  BoxChangeColor* decoration = game->curTopBox->boxChangeColor.get();
  // Callers use curSelectSpriteItem without a test of their own, so a decoration without one
  // counts as none.
  return decoration && decoration->curSelectSpriteItem ? decoration : nullptr;
}

void BoxChangeColorDragPanel::Update() {
  const int touches = Input::touchCount();
  if (touches == 0) followsTouch_ = false;
  if (touches == 1) {
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
      // With lastPos at the touch itself, the MoveStep of this same frame finds a zero offset and
      // moves nothing.
      initPos = lastPos = At(touch);
      followsTouch_ = true;
    }
    // A touch that began before the panel was shown (the tap that placed the first sticker
    // ends in the frame the panel appears) has no start to measure from: it moves nothing.
    if (followsTouch_) MoveStep(At(touch));
    // Cleared after the step, so the finger's last position still counts.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) followsTouch_ = false;
  } else if (touches == 2) {
    const engine::Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
    _firstTouch = At(first);
    _secondTouch = At(second);
    _twoTouchDistance = glm::distance(_firstTouch, _secondTouch);
    if (second.phase == TouchPhase::Began) {
      isCanMoveTarget = true;
      // The starting spread is the baseline, so the frame in which the second finger lands changes
      // no scale.
      _lastDistance = _twoTouchDistance;
    }
    if (isCanMoveTarget) {
      // The direction of the change matters, not its size: a spread that grows by 5 or by 50
      // pixels in a frame asks for one step of 0.01.
      if (_lastDistance < _twoTouchDistance) {
        _lastDistance = _twoTouchDistance;
        ScaleStep(_firstTouch, true);
      } else if (_lastDistance > _twoTouchDistance) {
        _lastDistance = _twoTouchDistance;
        ScaleStep(_firstTouch, false);
      }
    }
    if (second.phase == TouchPhase::Ended) isCanMoveTarget = false;
  }
}

bool BoxChangeColorDragPanel::Moved(const Vector3& pointer) {
  if (rect_uiSelectColor && rect_transform) {
    const engine::Rect screen = rect_uiSelectColor->rect(), panel = rect_transform->rect();
    // Pointer pixels count from the screen's corner, dragPos from its centre. On a screen 1080
    // wide with a panel 800 wide, x = 1000 becomes 460, beyond 400, and is refused.
    dragPos = pointer - Vector3(screen.width / 2, screen.height / 2, 0);
    if (std::fabs(dragPos.x) > panel.width / 2 || std::fabs(dragPos.y) > panel.height / 2) return false;
  }
  offsetPos = {pointer.x - lastPos.x, pointer.y - lastPos.y, 0};
  return offsetPos != Vector3(0, 0, 0);
}

void BoxChangeColorDragPanel::MoveStep(const Vector3& pointer) {
  // Nothing being placed, or a top box that takes no decoration: nothing moves, nothing is marked.
  BoxChangeColor* decoration = Placing();
  if (!decoration || !Moved(pointer)) return;
  decoration->isMoveCurSelectSpriteItem = true;
  engine::Transform& sticker = decoration->curSelectSpriteItem->transform();
  const Vector3 at = sticker.localPosition();
  // 100 pixels to the right add 0.5 units; from x = 1.8 that makes 2.3, held at 2.
  sticker.SetLocalPosition({std::clamp(at.x + offsetPos.x / kPixelsPerUnit, -kReach, kReach),
                            std::clamp(at.y + offsetPos.y / kPixelsPerUnit, -kReach, kReach), at.z});
  // Stored even when the clamp held the sticker back, so it follows at once when the finger turns
  // round.
  lastPos = pointer;
}

void BoxChangeColorDragPanel::ScaleStep(const Vector3& pointer, bool up) {
  BoxChangeColor* decoration = Placing();
  if (!decoration || !Moved(pointer)) return;
  decoration->isMoveCurSelectSpriteItem = true;
  engine::Transform& sticker = decoration->curSelectSpriteItem->transform();
  const Vector3 scale = sticker.localScale();
  // The limits are strict and tested on x alone, while all three axes take the step. A sticker
  // already above the upper limit can still shrink.
  if (up && scale.x + kScaleStep < kLargest) sticker.SetLocalScale(scale + Vector3(kScaleStep));
  if (!up && scale.x - kScaleStep > kSmallest) sticker.SetLocalScale(scale - Vector3(kScaleStep));
  lastPos = pointer;
}
