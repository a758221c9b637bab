/*
 * Keeps a clock for each track and fires completion handlers when it passes the end of a clip.
 * Setting an animation replaces the track's entry, which also drops its handlers, and a name
 * without a clip plays for 1 second. Update() then advances every track that has an animation.
 */
#include "engine/render/skeleton_animation.h"

#include "engine/assets/component_registry.h"
#include "engine/core/time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Initialize(bool overwrite) {
  if (overwrite) tracks_.clear();
  setupPose_ = true;
}

SkeletonTrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  SkeletonTrackEntry& e = tracks_[track];
  e = SkeletonTrackEntry{};
  e.animation = name;
  e.loop = loop;
  e.duration = 1;
  for (auto& clip : animations)
    if (clip.name == name) e.duration = clip.duration;
  setupPose_ = false;
  return &e;
}

SkeletonTrackEntry* SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
  SkeletonTrackEntry& e = tracks_[track];
  e = SkeletonTrackEntry{};
  e.mixDuration = mixDuration;
  return &e;
}

void SkeletonAnimation::SetToSetupPose() {
  setupPose_ = true;
}

SkeletonTrackEntry* SkeletonAnimation::GetCurrent(int track) {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : &it->second;
}

void SkeletonAnimation::Start() {
  if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::Update() {
  float dt = Time::deltaTime() * timeScale;
  for (auto& [track, e] : tracks_) {
    if (e.animation.empty() || e.duration <= 0) continue;
    float before = e.time;
    e.time += dt;
    // A changed count of whole passes means an end was crossed: with duration 2, going from 1.9 to
    // 2.1 changes 0 to 1. Several ends crossed in one step complete once.
    if (static_cast<int>(e.time / e.duration) == static_cast<int>(before / e.duration)) continue;
    if (!e.loop && before >= e.duration) continue;
    // Handlers may add handlers: run the ones present now.
    auto handlers = e.complete_;
    // Removed before the calls, so a one-time handler added by a running handler survives.
    std::erase_if(e.complete_, [](const SkeletonTrackEntry::Handler& h) { return h.once; });
    for (auto& h : handlers) h.fn();
  }
}

}  // namespace engine
