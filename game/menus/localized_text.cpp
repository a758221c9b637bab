#include "game/menus/localized_text.h"

#include <stdexcept>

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

constexpr int kLanguages = 12;  // the languages with texts of their own

std::string Filled(std::string text, const std::string& value) {
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

}  // namespace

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
  throw std::out_of_range("no screen text \"" + textKey + "\" for " + gameObject().name());
}

bool LocalizedText::ShowsOwnText(const std::string& text) const {
  for (int language = 0; language < kLanguages; ++language)
    if (text == TextIn(language)) return true;
  return false;
}

// A template naming a text that does not exist keeps its label and is reported, without stopping
// the other labels' refresh on the same language switch.
void LocalizedText::Refresh() {
  auto* text = gameObject().GetComponent<engine::Text>();
  if (!text) return;
  try {
    if (ShowsOwnText(text->text)) text->text = TextIn(DataMgr::playerData.curLanguage);
  } catch (const std::out_of_range& e) {
    engine::Log::Error(e.what());
  }
}
