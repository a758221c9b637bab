/*
 * Plays or clears a particle effect on request, doing nothing when none is found.
 */
#include "game/core/ani_event.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"

void AniEvent::Play(const std::string& isplay) {
  // Looked up only while unset, then kept.
  if (!ps) ps = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
  if (!ps) return;
  if (isplay == "play")
    ps->Play(true);
  else
    ps->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

ENGINE_REGISTER_COMPONENT(AniEvent);
