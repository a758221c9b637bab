#include "game/core/tips_panel.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/sequence/sequence.h"
#include "game/core/screen_objects.h"

void TipsPanel::OnEnable() {
  // A delayed call survives the panel's own hiding, so an early hide is repeated when it runs.
  engine::Invoke(
      *this, "HideThisPanel", [this] { HideThisPanel(); }, 3);
}

void TipsPanel::HideThisPanel() {
  screen_objects::Show(this, false);
}

ENGINE_REGISTER_COMPONENT(TipsPanel);
