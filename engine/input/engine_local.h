#pragma once
// State that lives exactly as long as the running Engine and is advanced by one frame hook.
// The hook owns the state: when the Engine goes, its hooks go, and so does the state, so the
// next Engine (the next test) starts from scratch.
#include <memory>

#include "engine/core/engine.h"

namespace engine {

// Returns the current Engine's instance of T, creating it (and its hook at `phase`, which
// calls T::Tick) on first use.
template <class T>
T& EngineLocal(FramePhase phase) {
  static std::weak_ptr<T> current;
  if (auto alive = current.lock()) return *alive;
  auto made = std::make_shared<T>();
  Engine::Current().AddFrameHook(phase, [made] { made->Tick(); });
  current = made;
  return *made;
}

}  // namespace engine
