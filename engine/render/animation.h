#pragma once
// A clip player: it plays named clips for their length, once or looping, without key-frame data. Screen
// elements play a clip by name and ask whether it still plays.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct AnimationClipInfo {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  ENGINE_FIELDS(AnimationClipInfo, name, length, loop)
};

class Animation : public Component {
 public:
  std::vector<AnimationClipInfo> clips;
  std::string clip;  // the default clip
  bool playAutomatically = true;
  ENGINE_FIELDS(Animation, clips, clip, playAutomatically)

  // Plays the default clip, or a clip by name, from its start; false (and a warning) for a
  // clip this component does not have.
  bool Play();
  bool Play(const std::string& name);
  void Stop();
  bool isPlaying() const { return !playing_.empty(); }
  bool IsPlaying(const std::string& name) const { return !name.empty() && playing_ == name; }
  // The clip playing and how far into it (seconds), "" and 0 when none plays.
  const std::string& playingClip() const { return playing_; }
  float time() const { return time_; }

  // Advances by dt seconds of game time; the engine calls it every frame.
  void Advance(float dt);
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  const AnimationClipInfo* Find(const std::string& name) const;
  std::string playing_;
  float time_ = 0;
};

}  // namespace engine
