#pragma once
// The live objects of one kind, in the order they were created. Each object adds itself in
// its constructors (a copy counts as created when it is made); destroyed ones drop out.
#include <vector>

#include "engine/core/object.h"

namespace engine {

template <class T>
class CreationOrder {
 public:
  static void Add(T* object) { List().emplace_back(object); }
  static std::vector<T*> Live() {
    auto& list = List();
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    std::vector<T*> out;
    out.reserve(list.size());
    for (auto& r : list) out.push_back(r.get());
    return out;
  }
  // The same without a copy of the list, for a visit that makes and destroys no object of
  // the kind (a ray query, once per frame while the player drags).
  template <class Visit>
  static void ForEachLive(Visit&& visit) {
    auto& list = List();
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (auto& r : list) visit(r.get());
  }

 private:
  static std::vector<Ref<T>>& List() {
    static std::vector<Ref<T>> list;
    return list;
  }
};

}  // namespace engine
