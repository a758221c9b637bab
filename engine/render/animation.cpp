/*
 * Runs a clock over one named clip at a time: Play stores the name and zeroes the time, Update
 * adds the frame's delta, and the clip's end wraps the time or stops it. An empty playing name
 * means idle.
 */
#include "engine/render/animation.h"

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(Animation);

const AnimationClipInfo* Animation::Find(const std::string& name) const {
  for (auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animation::Play() {
  return Play(clip);
}

bool Animation::Play(const std::string& name) {
  if (!Find(name)) {
    Log::Warning("Animation on " + transform().HierarchyPath() + ": no clip \"" + name + "\" to play");
    return false;
  }
  playing_ = name;
  time_ = 0;
  return true;
}

void Animation::Stop() {
  playing_.clear();
  time_ = 0;
}

void Animation::Advance(float dt) {
  if (playing_.empty()) return;
  const AnimationClipInfo* c = Find(playing_);
  if (!c) return Stop();
  time_ += dt;
  if (time_ < c->length) return;
  // Wrapping keeps the overshoot: at length 1, time 1.25 goes on from 0.25. A zero length stops
  // instead, since fmod by zero gives NaN.
  if (c->loop && c->length > 0)
    time_ = std::fmod(time_, c->length);
  else
    Stop();
}

void Animation::OnEnable() {
  if (playAutomatically && !clip.empty() && Find(clip)) Play();
}

void Animation::Update() {
  Advance(Time::deltaTime());
}

}  // namespace engine
