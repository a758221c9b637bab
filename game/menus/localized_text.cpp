#include "game/menus/localized_text.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"

ENGINE_REGISTER_COMPONENT(LocalizedText);

void LocalizedText::OnEnable() {
  EventManager::AddEvent(EventName::OnLanguageChange, this, &LocalizedText::Refresh);
  Refresh();
}

void LocalizedText::OnDisable() {
  EventManager::RemoveEvent(EventName::OnLanguageChange, this, &LocalizedText::Refresh);
}

void LocalizedText::Refresh() {
  if (auto* text = gameObject().GetComponent<engine::Text>()) text->text = DataMgr::GetLanguage(textId);
}
