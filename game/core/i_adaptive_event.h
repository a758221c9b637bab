#pragma once
// The large-screen rule: on a tablet (a diagonal of 7 inches or more) an element is centred at
// a phone's portrait size instead of stretching.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class IAdaptiveEvent : public engine::Component {
 public:
  virtual void Adaptive(engine::GameObject& obj);
};
