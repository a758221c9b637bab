#pragma once
// Wiring the buttons of a screen (or of one of its cells) to its own actions. A click or a
// continuation may come after the screen is gone (a pop-up destroyed by another button, an
// advertisement closing late), so the action holds the screen weakly and does nothing once it
// has been destroyed.
#include <functional>
#include <utility>

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace screen_buttons {

// `action` (a member function or a callable taking the screen) run on the screen while it
// lives.
template <class T, class F>
std::function<void()> WhileAlive(T* screen, F action) {
  engine::Ref<T> self(screen);
  return [self, action = std::move(action)] {
    if (self) std::invoke(action, *self);
  };
}

// Clicks of `button` (when the template has one) run `action` on the screen while it lives.
template <class T, class F>
void OnClick(const engine::Ref<engine::Button>& button, T* screen, F action) {
  if (button) button->onClick.AddListener(WhileAlive(screen, std::move(action)));
}

// Clicks of `button` (when the template has one) run `action`, which needs no screen (it opens
// or closes screens by name, say).
template <class F>
void OnClick(const engine::Ref<engine::Button>& button, F action) {
  if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace screen_buttons
