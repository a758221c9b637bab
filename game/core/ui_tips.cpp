#include "game/core/ui_tips.h"

#include "engine/assets/component_registry.h"
#include "game/core/screen_objects.h"
#include "game/core/ui_tips_manager.h"

ENGINE_REGISTER_COMPONENT(UITips);

using engine::Color;
using engine::Tweens;

void UITips::OnAwake() {
  if (auto* t = transform().Find("txtTips")) {
    txtTips = t->gameObject().GetComponent<engine::Text>();
    recttxtTips = dynamic_cast<engine::RectTransform*>(t);
  }
  if (auto* t = transform().Find("tipBg")) {
    bg = t->gameObject().GetComponent<engine::Image>();
    recttipBg = dynamic_cast<engine::RectTransform*>(t);
  }
  if (bg) plateColor_ = bg->color;
}

void UITips::Start() {
  if (recttipBg) recttipBg->SetLocalPosition({0, 0, 0});
  if (UITipsManager::Instance) UITipsManager::Instance->Register(*this);
}

void UITips::KillTweens() {
  for (engine::Tween* t : {&MoveY, &tipBgMoveY, &Fadeself, &FadeTxt}) t->Kill();
}

void UITips::ResetLook() {
  if (recttxtTips) recttxtTips->SetLocalPosition({0, 0, 0});
  if (recttipBg) recttipBg->SetLocalPosition({0, 0, 0});
  if (bg) bg->color = plateColor_;
  if (txtTips) txtTips->color = Color(1, 1, 1, 1);
}

void UITips::SetTips(const std::string& text, float seconds) {
  KillTweens();
  stayTime = seconds;
  if (txtTips) txtTips->text = text;
  ResetLook();
  if (recttxtTips && txtTips) {
    // The text's rectangle follows its text, so the plate can fit around it; a text too long
    // for one line on the screen (a path, a list of reasons) wraps within the screen, plate
    // and all, instead of running off both edges.
    const float oneLine = txtTips->preferredWidth();
    const float widest = WidestText();
    const bool wrap = widest > 0 && oneLine > widest;
    txtTips->horizontalOverflow =
        wrap ? engine::HorizontalWrapMode::Wrap : engine::HorizontalWrapMode::Overflow;
    recttxtTips->sizeDelta = {wrap ? widest : oneLine, recttxtTips->sizeDelta.y};
    recttxtTips->sizeDelta = {recttxtTips->sizeDelta.x, txtTips->preferredHeight()};
    if (recttipBg)
      recttipBg->sizeDelta = recttxtTips->rect().size() + engine::Vector2(kPlatePaddingX, kPlatePaddingY);
  }
  DoAnimator();
}

float UITips::WidestText() const {
  auto* screen = dynamic_cast<const engine::RectTransform*>(&transform());
  return screen ? screen->rect().width - kPlatePaddingX - 2 * kScreenMargin : 0;
}

void UITips::DoAnimator() {
  if (!recttxtTips || !recttipBg || !txtTips || !bg) return;
  MoveY = Tweens::DOLocalMoveY(*recttxtTips, 50, 2).SetEase(engine::Ease::Linear);
  tipBgMoveY = Tweens::DOLocalMoveY(*recttipBg, 50, 2).SetEase(engine::Ease::Linear);
  // The rise is linear; the fades keep the engine's default ease.
  Fadeself = Tweens::DOFade(*bg, 0, 1).SetDelay(stayTime);
  engine::Ref<UITips> self(this);
  FadeTxt = Tweens::DOFade(*txtTips, 0, 1).SetDelay(stayTime).OnComplete([self] {
    screen_objects::Show(self, false);
  });
}

void UITips::OnDestoryUI() {
  ResetLook();
}
