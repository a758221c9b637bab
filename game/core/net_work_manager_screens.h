#pragma once
// The screen operations of the connectivity check, on the screen registry (UIManager) and the
// no-network dialog (UINoNetwork).
#include <functional>

namespace network_screens {

void CloseAllScreens();
void OpenHomeScreen();
// Opens the pop-up "UINoNetwork" and hands it `action`; with keepWaitingAction, an action the
// dialog already holds stays in place.
void OpenNoNetworkDialog(std::function<void()> action, bool keepWaitingAction);

}  // namespace network_screens
