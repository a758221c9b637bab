#pragma once
// Showing and hiding the objects a screen's template refers to, whether the screen holds the
// object itself or one of its components. A reference the template leaves empty (or whose
// object is gone) changes nothing.
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace screen_objects {

template <class T>
void Show(const engine::Ref<T>& ref, bool shown) {
  if (!ref) return;
  if constexpr (std::is_base_of_v<engine::GameObject, T>)
    ref->SetActive(shown);
  else
    ref->gameObject().SetActive(shown);
}

}  // namespace screen_objects
