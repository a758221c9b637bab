#pragma once
// The target of an animation event that plays or stops a particle effect.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"

class AniEvent : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> ps;  // set in the template, or found among the children
  ENGINE_FIELDS(AniEvent, ps)

  // "play" plays the effect with its children; anything else stops them and clears them.
  void Play(const std::string& isplay);
};
