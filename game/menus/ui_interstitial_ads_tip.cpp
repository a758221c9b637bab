/*
 * Counts down from 3 in steps of a second and destroys the banner at 0. Update gathers frame time
 * in deltaTime until a second is full.
 */
#include "game/menus/ui_interstitial_ads_tip.h"

#include "engine/assets/component_registry.h"
#include "engine/core/time.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"

ENGINE_REGISTER_COMPONENT(UIInterstitialAdsTip);

void UIInterstitialAdsTip::OnAwake() {
  if (auto* t = transform().Find("txtTips")) txtTips = t->gameObject().GetComponent<engine::Text>();
}

void UIInterstitialAdsTip::ShowCount() {
  if (txtTips) txtTips->text = "Interstitial Ads will display within " + std::to_string(cd) + "s";
}

void UIInterstitialAdsTip::OnEnableUI() {
  cd = 3;
  ShowCount();
}

void UIInterstitialAdsTip::Update() {
  deltaTime += engine::Time::deltaTime();
  if (deltaTime < 1) return;
  // Keeps the remainder instead of clearing it: at 1.2 the next second starts with 0.2 already
  // counted.
  deltaTime -= 1;
  cd -= 1;
  ShowCount();
  if (cd <= 0) UIManager::Instance()->DestroyUI(UIName::UIInterstitialAdsTip);
}

void UIInterstitialAdsTip::OnDestoryUI() {
  cd = 0;
  deltaTime = 0;
}
