#include "game/menus/ui_start.h"

#include "engine/assets/component_registry.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"

ENGINE_REGISTER_COMPONENT(UIStart);

void UIStart::Refresh() {
  if (txtCoin) txtCoin->text = engine::ToText(DataMgr::playerData.coin);
}

void UIStart::AddEventHandlers() {
  EventManager::AddEvent(EventName::OnPlayerDataChange, this, &UIStart::Refresh);
}

void UIStart::RemoveEventHandlers() {
  EventManager::RemoveEvent(EventName::OnPlayerDataChange, this, &UIStart::Refresh);
}
