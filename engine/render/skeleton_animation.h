#pragma once
// A skeletal-animation element without skeletons: named animations of given lengths played on
// tracks, with completion events. It draws nothing; screens use it for timing only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct SkeletonAnimationClip {
  std::string name;
  float duration = 1;
  ENGINE_FIELDS(SkeletonAnimationClip, name, duration)
};

class SkeletonTrackEntry {
 public:
  std::string animation;  // "" for the empty animation
  bool loop = false;
  float time = 0;
  float duration = 0;
  float mixDuration = 0;
  // Runs each time the animation reaches its end (every pass when looping).
  void AddComplete(std::function<void()> handler) { complete_.push_back({std::move(handler), false}); }
  // Runs at the next completion only, then removes itself.
  void SetCompleteOnce(std::function<void()> handler) { complete_.push_back({std::move(handler), true}); }

 private:
  friend class SkeletonAnimation;
  struct Handler {
    std::function<void()> fn;
    bool once;
  };
  std::vector<Handler> complete_;
};

class SkeletonAnimation : public Component {
 public:
  float timeScale = 1;
  std::vector<SkeletonAnimationClip> animations;
  std::string startingAnimation;
  bool startingLoop = false;
  ENGINE_FIELDS(SkeletonAnimation, timeScale, animations, startingAnimation, startingLoop)

  // Rebuilds the element; with overwrite its tracks are cleared.
  void Initialize(bool overwrite);
  SkeletonTrackEntry* SetAnimation(int track, const std::string& name, bool loop);
  SkeletonTrackEntry* SetEmptyAnimation(int track, float mixDuration);
  void SetToSetupPose();
  SkeletonTrackEntry* GetCurrent(int track);
  bool setupPose() const { return setupPose_; }

  void Start() override;
  void Update() override;

 private:
  std::map<int, SkeletonTrackEntry> tracks_;
  bool setupPose_ = true;
};

}  // namespace engine
