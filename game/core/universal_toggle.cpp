/*
 * Finds the toggle in Awake, then in Start shows its present state before listening, because the
 * listener hears only later changes. Either graphic may be left unset.
 */
#include "game/core/universal_toggle.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"

void UniversalToggle::Awake() {
  toggleSelf = gameObject().GetComponent<engine::Toggle>();
}

void UniversalToggle::Start() {
  if (!toggleSelf) return;
  Show(toggleSelf->isOn());
  engine::Ref<UniversalToggle> self(this);
  toggleSelf->onValueChanged.AddListener([self](bool isOn) {
    if (self) self->Show(isOn);
  });
}

void UniversalToggle::Show(bool isOn) {
  if (On) On->gameObject().SetActive(isOn);
  if (Off) Off->gameObject().SetActive(!isOn);
}

ENGINE_REGISTER_COMPONENT(UniversalToggle);
