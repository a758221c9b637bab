/*
 * Start applies the toggle's current state once and then follows its change event, which alone
 * would leave the graphics unset until the first change; without a toggle nothing is touched.
 */
#include "game/core/universal_toggle.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "game/core/screen_objects.h"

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
  screen_objects::Show(On, isOn);
  screen_objects::Show(Off, !isOn);
}

ENGINE_REGISTER_COMPONENT(UniversalToggle);
