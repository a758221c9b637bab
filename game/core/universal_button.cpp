/*
 * Hooks the click sound into onClick once, in Awake, after the base button's own Awake.
 */
#include "game/core/universal_button.h"

#include "engine/assets/component_registry.h"
#include "game/core/audio_mgr.h"

void UniversalButton::Awake() {
  engine::Button::Awake();
  onClick.AddListener([] { AudioMgr::Play(MusicAudio::ButtonClick); });
}

ENGINE_REGISTER_COMPONENT(UniversalButton);
