#pragma once
// Sending one event to an object's handlers, and finding the object that handles it.
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"

namespace engine {

struct ExecuteEvents {
  // Whether `c` implements H. Most components handle no pointer event, and a cross-cast is
  // dear, failed or not: it is worked out once per class, and only a handler that is called
  // pays for the cast. Main thread only, like the rest of the toolkit.
  template <class H>
  static bool Implements(const Component* c) {
    static std::unordered_map<std::type_index, bool> implements;
    auto [it, fresh] = implements.try_emplace(std::type_index(typeid(*c)), false);
    if (fresh) it->second = dynamic_cast<const H*>(c) != nullptr;
    return it->second;
  }

  // Whether `o` is active and has an enabled component implementing H.
  template <class H>
  static bool CanHandle(const GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    for (auto& c : o->components())
      if (c->enabled() && Implements<H>(c.get())) return true;
    return false;
  }

  // Calls f on every enabled H of `o` (errors are logged, the others still run). Returns
  // whether `o` had one.
  template <class H, class F>
  static bool Execute(GameObject* o, F&& f) {
    if (!CanHandle<H>(o)) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : o->components())
      if (c->enabled() && Implements<H>(c.get())) targets.emplace_back(c.get());
    const Ref<GameObject> object(o);
    for (auto& t : targets) {
      Component* c = t.get();
      if (!c || !c->enabled()) continue;
      // The boundary's description is built only when something failed: a drag sends events
      // every frame.
      try {
        f(*dynamic_cast<H*>(c));
      } catch (...) {
        LogCurrentException("pointer event on " + (object ? object->transform().HierarchyPath()
                                                          : std::string("a destroyed object")));
      }
    }
    return true;
  }

  // The nearest object at or above `o` that handles H, or nullptr.
  template <class H>
  static GameObject* GetEventHandler(GameObject* o) {
    for (GameObject* p = o; p; p = p->parentObject())
      if (CanHandle<H>(p)) return p;
    return nullptr;
  }

  // Sends the event to the nearest handler at or above `o`; returns the object that took it.
  template <class H, class F>
  static GameObject* ExecuteHierarchy(GameObject* o, F&& f) {
    GameObject* target = GetEventHandler<H>(o);
    if (target) Execute<H>(target, f);
    return target;
  }
};

}  // namespace engine
