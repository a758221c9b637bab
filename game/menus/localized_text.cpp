#include "game/menus/localized_text.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/menus/screen_texts.h"

ENGINE_REGISTER_COMPONENT(LocalizedText);

namespace {

std::string Filled(std::string text, const std::string& value) {
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

}  // namespace

void LocalizedText::Awake() {
  if (auto* text = gameObject().GetComponent<engine::Text>()) shown_ = text->text;
}

void LocalizedText::OnEnable() {
  EventManager::AddEvent(EventName::OnLanguageChange, this, &LocalizedText::Refresh);
  Refresh();
}

void LocalizedText::OnDisable() {
  EventManager::RemoveEvent(EventName::OnLanguageChange, this, &LocalizedText::Refresh);
}

std::string LocalizedText::TextIn(int language) const {
  if (textKey.empty()) return DataMgr::GetLanguage(textId, language);
  if (auto text = ScreenTexts::Find(textKey, language)) return Filled(*text, value);
  engine::Log::Error("no screen text \"" + textKey + "\" for " + gameObject().name());
  return shown_;
}

void LocalizedText::Refresh() {
  auto* text = gameObject().GetComponent<engine::Text>();
  if (!text || text->text != shown_) return;
  text->text = TextIn(DataMgr::playerData.curLanguage);
  shown_ = text->text;
}
