#pragma once
// The target of an animation event at the end of a guessing animation: runs the callbacks
// that the code handed it.
#include <functional>

#include "engine/core/component.h"

class AnimatorEvent : public engine::Component {
 public:
  std::function<void(bool)> callBack;
  std::function<void()> callback;
  bool isRight = false;

  void SetData(std::function<void(bool)> cb, bool right);
  void SetData(std::function<void()> cb);
  // Runs the bool callback with isRight, then the other one, each when set.
  void EndOfGuessing();
};
