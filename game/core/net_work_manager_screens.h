#pragma once
// The screen operations of the connectivity check, on the screen registry (UIManager), the
// level controller (UIGame) and the no-network dialog (UINoNetwork).
#include <functional>

namespace network_screens {

// Hides every screen; those that their own close destroys (the pop-ups, the in-level bar, the
// tutorial overlays) are destroyed, so that each comes back built anew with its set-up. The
// level under them is left for the home screen as a return home leaves it; a level already
// won keeps its pass.
void CloseAllScreens();
void OpenHomeScreen();
// Opens the pop-up "UINoNetwork" and hands it `action`; with keepWaitingAction, an action the
// dialog already holds stays in place.
void OpenNoNetworkDialog(std::function<void()> action, bool keepWaitingAction);

}  // namespace network_screens
