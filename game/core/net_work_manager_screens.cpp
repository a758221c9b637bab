/*
 * Carries out the screen steps of the connectivity check through UIManager.
 */
#include "game/core/net_work_manager_screens.h"

#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/menus/ui_no_network.h"

namespace network_screens {

void CloseAllScreens() {
  UIManager::Instance()->CloseAllUI();
}

void OpenHomeScreen() {
  UIManager::Instance()->OpenUI(UIName::UIStart, false);
}

void OpenNoNetworkDialog(std::function<void()> action, bool keepWaitingAction) {
  UIBase* screen = UIManager::Instance()->OpenUI(UIName::UINoNetwork, true);
  auto* dialog = dynamic_cast<UINoNetwork*>(screen);
  // Without a UINoNetwork to hold it, the action is dropped, not run.
  if (!dialog) return;
  // With keepWaitingAction false, the new action replaces one already waiting.
  if (keepWaitingAction && dialog->callBack) return;
  dialog->SetCallback(std::move(action));
}

}  // namespace network_screens
