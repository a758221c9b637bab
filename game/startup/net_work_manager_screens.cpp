#include "game/core/net_work_manager_screens.h"

#include <string>
#include <vector>

#include "game/core/data_path.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/menus/ui_no_network.h"
#include "game/puzzle/play/ui_game.h"

namespace network_screens {
namespace {

// The screens whose close only hides them: they are shown again as they are. Every other
// screen is destroyed by its own close, and a hidden one would come back without its set-up
// (an unlock pop-up bound to a level long gone, a coin flight that never ends, a bar of the
// last level).
bool ClosedByHiding(const std::string& name) {
  return name == UIName::UIStart || name == UIName::UINoNetwork || name == UIName::UITips ||
         name == UIName::UILevelPass || name.starts_with(DataPath::UILevel);
}

}  // namespace

void CloseAllScreens() {
  UIManager* screens = UIManager::Instance();
  screens->CloseAllUI();
  std::vector<std::string> destroyed;
  for (const auto& [name, ui] : screens->uis)
    if (!ClosedByHiding(name)) destroyed.push_back(name);
  for (const std::string& name : destroyed) screens->DestroyUI(name);
  if (UIGame* game = UIGame::Current()) game->LeaveLevel();
}

void OpenHomeScreen() {
  UIManager::Instance()->OpenUI(UIName::UIStart, false);
}

void OpenNoNetworkDialog(std::function<void()> action, bool keepWaitingAction) {
  UIBase* screen = UIManager::Instance()->OpenUI(UIName::UINoNetwork, true);
  auto* dialog = dynamic_cast<UINoNetwork*>(screen);
  if (!dialog) return;
  if (keepWaitingAction && dialog->callBack) return;
  dialog->SetCallback(std::move(action));
}

}  // namespace network_screens
