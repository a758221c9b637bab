/*
 * Writes the player's achievement value into its label whenever OnEnableUI runs, and destroys the
 * screen when the close button is clicked. Without a label, the value is simply not shown.
 */
#include "game/menus/ui_achievement.h"

#include "engine/assets/component_registry.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/screen_buttons.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"

ENGINE_REGISTER_COMPONENT(UIAchievement);

void UIAchievement::OnEnableUI() {
  if (txtAchievement) txtAchievement->text = engine::ToText(DataMgr::playerData.achievement);
}

void UIAchievement::Start() {
  screen_buttons::OnClick(btnClose, [] { UIManager::Instance()->DestroyUI(UIName::UIAchievement); });
}
