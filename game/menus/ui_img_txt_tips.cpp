#include "game/menus/ui_img_txt_tips.h"

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "engine/tween/tween.h"

ENGINE_REGISTER_COMPONENT(UIImgTxtTips);

void UIImgTxtTips::SetTips(float number, const engine::Vector3& position, float seconds) {
  stayTime = seconds;
  if (txtTips) txtTips->text = "X " + engine::ToText(number);
  if (bg) bg->SetPosition(position);
  posY = position.y;
  DoAnimator();
}

void UIImgTxtTips::DoAnimator() {
  // The engine's own ease: this tip is the one animation that does not ask for linear.
  if (bg) engine::Tweens::DOLocalMoveY(*bg, posY + 50, stayTime);
  engine::Destroy(&gameObject(), stayTime);
}
