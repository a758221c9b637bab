/*
 * Sends toasts to one reused toast screen; the first waits in pending_ until UITips::Start calls
 * Register, and another request made before then replaces it.
 */
#include "game/core/ui_tips_manager.h"

#include "engine/assets/component_registry.h"
#include "game/core/screen_objects.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/core/ui_tips.h"

ENGINE_REGISTER_COMPONENT(UITipsManager);

void UITipsManager::Awake() {
  Instance = this;
}

void UITipsManager::ShowTips(const std::string& tips, float staryTime) {
  if (uiTips) {
    Show(tips, staryTime);
    return;
  }
  // The toast screen does not exist yet: open it and show this text once it has registered.
  pending_ = Pending{tips, staryTime};
  UIManager::Instance()->OpenUI(UIName::UITips, true);
}

void UITipsManager::Register(UITips& tips) {
  uiTips = &tips;
  // Emptying pending_ while taking it keeps a later registration from showing the same text again.
  if (auto p = std::exchange(pending_, std::nullopt)) Show(p->text, p->seconds);
}

void UITipsManager::Show(const std::string& tips, float staryTime) {
  screen_objects::Show(uiTips, true);
  uiTips->transform().SetAsLastSibling();
  uiTips->SetTips(tips, staryTime);
}
