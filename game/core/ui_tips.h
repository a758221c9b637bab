#pragma once
// The toast: a short text on a dark plate that rises and fades; the plate has the toasts'
// panel style (its template's picture and colour) and leaves the text room all round.
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_base.h"

class UITips : public UIBase {
 public:
  // How much wider and higher than its text the plate is.
  static constexpr float kPlatePaddingX = 96;
  static constexpr float kPlatePaddingY = 64;
  // The least room between the plate and the screen's sides.
  static constexpr float kScreenMargin = 24;

  engine::Ref<engine::Text> txtTips;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::RectTransform> recttxtTips;
  engine::Ref<engine::RectTransform> recttipBg;
  engine::Tween MoveY, tipBgMoveY, Fadeself, FadeTxt;
  float stayTime = 1;
  ENGINE_FIELDS_WITH_BASE(UITips, UIBase, stayTime)

  void OnAwake() override;
  void OnEnableUI() override {}
  void OnDestoryUI() override;
  void Start() override;

  void SetTips(const std::string& text, float seconds);
  void DoAnimator();

 private:
  void KillTweens();
  // The widest the text may be: the screen's width but the plate's padding and the margins.
  float WidestText() const;
  void ResetLook();
  engine::Color plateColor_ = engine::Color::Black();  // the template's, read when created
};
