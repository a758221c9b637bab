/*
 * Turns elapsed time into property writes and callbacks, for a single tween or a timeline of them.
 * Advance spends the delay and passes the rest to Goto, which keeps one position over all loops
 * and finds the loop it falls in. ApplyLocal then mirrors and eases that loop's time and writes
 * the value, or hands it to ApplyTimeline, which places children through PlaceInSequence and so
 * back into Goto.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/guard.h"

namespace engine {
namespace {
constexpr double kSlack = 1e-6;  // float frame steps must reach an end they touch
}

void TweenCore::Fire(std::function<void()>& callback, const char* what) {
  if (!callback) return;
  auto call = callback;  // the callback may replace itself
  Guard(std::string("tween ") + what, call);
}

void TweenCore::Startup() {
  if (started) return;
  started = true;
  if (startup && !Guard("tween start", [&] { startup(*this); })) {
    killed = true;
    return;
  }
  Fire(onStart, "OnStart");
}

void TweenCore::Advance(double dt) {
  if (!Active() || !playing) return;
  if (!TargetAlive()) {
    killed = true;  // dies with its target, silently
    return;
  }
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed + kSlack < delay) return;
    // Time beyond the delay goes into the animation: with a delay of 0.5, 0.48 elapsed and a step
    // of 0.05, 0.03 is left to play.
    dt = std::max(0.0, delayElapsed - delay);
    delayElapsed = delay;
  }
  Goto(position + dt);
}

void TweenCore::Goto(double newPosition) {
  if (killed) return;
  Startup();
  if (killed || (complete && newPosition >= position)) return;
  const double length = LoopLength();
  const bool endless = loops < 0;
  const int loopCount = endless ? INT_MAX : std::max(loops, 1);

  if (length <= 0) {
    // No length: the end at once, whatever the loops.
    lastLoop = endless ? 0 : loopCount - 1;
    ApplyLocal(lastLoop, 0);
  } else if (newPosition < position) {
    // Backwards (a yoyo sequence playing its children back): no callbacks.
    lastLoop = std::clamp(static_cast<int>(std::floor(newPosition / length)), 0, loopCount - 1);
    complete = false;
    position = newPosition;
    ApplyLocal(lastLoop, std::clamp(newPosition - lastLoop * length, 0.0, length));
    return;
  } else {
    const double total = length * loopCount;
    if (!endless && newPosition + kSlack >= total) newPosition = total;
    // Ends each loop the step passes at its full length: with length 1 and 3 loops, a move from
    // 0.9 to 2.5 finishes loops 0 and 1, then lands 0.5 into loop 2.
    while (lastLoop < loopCount - 1 && newPosition + kSlack >= (lastLoop + 1) * length) {
      ApplyLocal(lastLoop, length);
      Fire(onStepComplete, "OnStepComplete");
      if (killed) return;
      ++lastLoop;
    }
    position = newPosition;
    ApplyLocal(lastLoop, std::clamp(newPosition - lastLoop * length, 0.0, length));
    if (killed) return;
    if (endless || newPosition < total) {
      Fire(onUpdate, "OnUpdate");
      return;
    }
  }
  Fire(onUpdate, "OnUpdate");
  if (killed) return;
  Fire(onStepComplete, "OnStepComplete");
  // Set before OnComplete, so a Kill from that callback returns early and OnKill cannot run twice.
  complete = true;
  Fire(onComplete, "OnComplete");
  if (!nested) Fire(onKill, "OnKill");
}

void TweenCore::ApplyLocal(int loop, double localPos) {
  const double length = LoopLength();
  // Odd yoyo loops run back along the same eased curve: with length 2, 0.5 into loop 1 gives p 1.5
  // and t 0.75.
  const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  double p = backwards ? length - localPos : localPos;
  float t = length > 0 ? static_cast<float>(p / length) : 1.0f;
  float eased = Evaluate(ease, t, easeParams);
  if (isSequence) {
    ApplyTimeline(length * eased, loop);
    return;
  }
  if (!apply || !TargetAlive()) return;
  int steps = loopType == LoopType::Incremental ? loop : 0;
  if (!Guard("tween", [&] { apply(eased, steps); })) killed = true;
}

void TweenCore::ApplyTimeline(double p, int loop) {
  if (loop != lastTimelineLoop && loopType != LoopType::Yoyo) {
    // A new pass of a restarting sequence: everything back to its start, callbacks anew.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->tween) it->tween->Rewind();
    // Below zero, so that callbacks placed at 0 pass the item.at > prev test again.
    timelinePos = -1;
  }
  lastTimelineLoop = loop;
  const double prev = timelinePos;
  timelinePos = p;
  if (p >= prev) {
    for (size_t i = 0; i < items.size() && !killed; ++i) {
      Item& item = items[i];
      if (item.tween)
        item.tween->PlaceInSequence(p - item.at);
      else if (item.at > prev && item.at <= p + kSlack)
        Fire(item.callback, "callback");
    }
  } else {
    // Last item first, so where children share a property the earliest one writes last. Callback
    // items are skipped.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->tween) it->tween->PlaceInSequence(p - it->at);
  }
}

void TweenCore::PlaceInSequence(double childTime) {
  if (killed || !TargetAlive()) return;
  double pos = childTime - delay;
  if (pos < 0) {
    // An unstarted child stays untouched until its delay is over, so it reads its start value only
    // then; a started one is held at its start.
    if (!started) return;
    pos = 0;
  }
  Goto(pos);
}

// started stays set, so the start value read earlier is reused and OnStart does not run again.
void TweenCore::Rewind() {
  if (!started || killed) return;
  complete = false;
  position = 0;
  lastLoop = 0;
  if (isSequence) {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->tween) it->tween->Rewind();
    timelinePos = -1;
    lastTimelineLoop = 0;
  } else {
    ApplyLocal(0, 0);
  }
}

void TweenCore::Kill() {
  if (killed || complete) return;
  killed = true;
  Fire(onKill, "OnKill");
}

void TweenCore::CompleteNow() {
  if (!Active() || loops < 0) return;
  delayElapsed = delay;
  Goto(LoopLength() * std::max(loops, 1));
}

}  // namespace engine
