#pragma once
// The state behind a Tween handle. One TweenCore animates one property (a tweener) or plays
// other tweens and callbacks on a timeline (a tween sequence).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

struct TweenCore {
  // Settings.
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::Unset;
  EaseParams easeParams;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool relative = false;
  std::shared_ptr<Lifetime> targetLife;  // empty: no target
  std::string id;

  // Tweener behaviour: read the start value (at the first frame after the delay), then
  // write the value for an eased progress in the given loop.
  std::function<void(TweenCore&)> startup;
  std::function<void(float eased, int loop)> apply;

  // Sequence timeline.
  struct Item {
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
    double at = 0;
  };
  bool isSequence = false;
  std::vector<Item> items;
  double timelineLength = 0;
  double lastAppendAt = 0;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  long createdFrame = 0;
  double delayElapsed = 0;
  double position = 0;  // time played since the delay, over all loops
  double timelinePos = -1;
  int lastLoop = 0;
  int lastTimelineLoop = 0;
  bool started = false;
  bool complete = false;
  bool killed = false;
  bool playing = true;
  bool nested = false;  // owned by a sequence

  bool TargetAlive() const { return !targetLife || targetLife->alive; }
  bool Active() const { return !killed && !complete; }
  double LoopLength() const { return isSequence ? timelineLength : duration; }
  // Delay plus every loop (one loop for an endless tween inside a sequence).
  double Span() const { return delay + LoopLength() * (loops < 0 ? 1 : loops); }

  // Advances by game or real seconds (top-level tweens).
  void Advance(double dt);
  // Moves to a time after the delay, running callbacks that the move passes.
  void Goto(double newPosition);
  void Kill();
  void CompleteNow();
  // Back to the start values, as before the first frame (for a restarting sequence).
  void Rewind();
  // A child's time in its sequence (its delay included).
  void PlaceInSequence(double childTime);

 private:
  void Startup();
  void ApplyLocal(int loop, double localPos);
  void ApplyTimeline(double p, int loop);
  void Fire(std::function<void()>& callback, const char* what);
};

}  // namespace engine
