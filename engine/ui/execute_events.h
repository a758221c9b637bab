#pragma once
// Sending one event to an object's handlers, and finding the object that handles it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"

namespace engine {

struct ExecuteEvents {
  // Whether `c` implements H. Most components handle no pointer event, and a cross-cast is
  // dear, failed or not: it is worked out once per class (keyed by the class's type record,
  // whose address is cheap to hash, unlike its name). Main thread only, like the rest of the
  // toolkit.
  template <class H>
  static bool Implements(const Component* c) {
    return HandlerOffset<H>(c) != kNotAHandler;
  }

  // `c` as its H: within one class the H part always lies at the same distance from the
  // Component part, so the cast is worked out once per class too.
  template <class H>
  static H* AsHandler(Component* c) {
    const std::ptrdiff_t offset = HandlerOffset<H>(c);
    return offset == kNotAHandler ? nullptr : reinterpret_cast<H*>(reinterpret_cast<char*>(c) + offset);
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
      Guard(
          [&] {
            return "pointer event on " +
                   (object ? object->transform().HierarchyPath() : std::string("a destroyed object"));
          },
          [&] { f(*AsHandler<H>(c)); });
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

 private:
  static constexpr std::ptrdiff_t kNotAHandler = PTRDIFF_MIN;
  template <class H>
  static std::ptrdiff_t HandlerOffset(const Component* c) {
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    auto [it, fresh] = offsets.try_emplace(&typeid(*c), kNotAHandler);
    if (fresh)
      if (const H* h = dynamic_cast<const H*>(c))
        it->second = reinterpret_cast<const char*>(h) - reinterpret_cast<const char*>(c);
    return it->second;
  }
};

}  // namespace engine
