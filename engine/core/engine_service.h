#pragma once
// State that lives exactly as long as the running Engine: its input state, event system,
// canvases, sequences, tweens, sound clock, renderer. The engine owns each service from its
// first use; a service installs its frame hooks in its constructor and keeps the handles, so
// the hooks go with it and the next Engine (the next test) starts from scratch. Where a
// service runs within its phase is its hooks' order, never which service was used first.
#include <memory>

#include "engine/core/engine.h"

namespace engine {

// The current Engine's instance of T, made on first use.
template <class T>
T& EngineService() {
  static std::weak_ptr<T> current;
  if (auto alive = current.lock()) return *alive;
  auto made = std::make_shared<T>();
  Engine::Current().AdoptService(made);
  current = made;
  return *made;
}

}  // namespace engine
