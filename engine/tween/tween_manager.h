#pragma once
// Runs the tweens of the current engine in its tween phase. One per engine, attached on
// first use and owned by that engine's frame hook.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween_core.h"

namespace engine {

class TweenManager {
 public:
  TweenManager();
  static TweenManager& Get();

  void Add(std::shared_ptr<TweenCore> core);
  // Every live tween, top-level ones and those inside sequences.
  void ForEach(const std::function<void(TweenCore&)>& visit);

 private:
  void Update();
  std::vector<std::shared_ptr<TweenCore>> tweens_;
  FrameHook hook_;
};

}  // namespace engine
