#pragma once
// Showing and hiding the objects a screen works with: those its template refers to, copies it
// made, cells it moves, itself. Each may be given as the object or as one of its components,
// held by reference or at hand; a reference the template leaves empty (or whose object is
// gone), or a null pointer, changes nothing.
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace screen_objects {

template <class T>
void Show(T* object, bool shown) {
  if (!object) return;
  if constexpr (std::is_base_of_v<engine::GameObject, T>)
    object->SetActive(shown);
  else
    object->gameObject().SetActive(shown);
}

template <class T>
void Show(const engine::Ref<T>& ref, bool shown) {
  Show(ref.get(), shown);
}

}  // namespace screen_objects
