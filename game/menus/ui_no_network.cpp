/*
 * Scales the dialog up from nothing when it is enabled, and tests the connection on Try Again. If
 * there is one, the stored action runs and the dialog hides; if not, the dialog hides and the
 * action is passed on to NetWorkManager's OpenUINoNetwork.
 */
#include "game/menus/ui_no_network.h"

#include "engine/assets/component_registry.h"
#include "engine/tween/tween.h"
#include "game/core/net_work_manager.h"
#include "game/core/screen_buttons.h"
#include "game/core/screen_objects.h"

ENGINE_REGISTER_COMPONENT(UINoNetwork);

void UINoNetwork::OnEnableUI() {
  if (!BG) return;
  BG->SetLocalScale({0, 0, 0});
  engine::Tweens::DOScale(*BG, 1.0f, 0.5f);  // the engine's default ease
}

void UINoNetwork::Start() {
  screen_buttons::OnClick(btnTryAgain, this, &UINoNetwork::TryAgain);
}

void UINoNetwork::TryAgain() {
  // The copy lets callBack be cleared before the action runs, so a callback that the action itself
  // sets is not wiped.
  auto waiting = callBack;
  if (NetWorkManager::Instance && NetWorkManager::Instance->CheckNetWork()) {
    callBack = nullptr;  // the action runs once
    if (waiting) waiting();
    screen_objects::Show(this, false);
    return;
  }
  screen_objects::Show(this, false);
  if (NetWorkManager::Instance) NetWorkManager::Instance->OpenUINoNetwork(waiting);
}
