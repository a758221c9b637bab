/*
 * Keeps inactive objects in lists keyed by name and moves them between two holder objects. GetObj
 * asks TakeRecycled first and instantiates when that finds nothing, while RecycleObj files by the
 * object's current name. An object must therefore keep its template's name while in use, or it
 * lands in another list.
 */
#include "game/widgets/object_pool.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"

ENGINE_REGISTER_COMPONENT(ObjectPool);

ObjectPool* ObjectPool::instance = nullptr;

void ObjectPool::Awake() {
  instance = this;
}

void ObjectPool::OnDestroy() {
  // A pool that a later one has replaced must not clear the newer pointer.
  if (instance == this) instance = nullptr;
}

void ObjectPool::Start() {
  auto child = [this](const char* name) -> engine::GameObject* {
    engine::Transform* t = transform().Find(name);
    return t ? &t->gameObject() : nullptr;
  };
  // References that are already set win over children found by name.
  if (!RecyclingPool) RecyclingPool = child("RecyclingPool");
  if (!ProCreatePool) ProCreatePool = child("ProCreatePool");
}

engine::Transform* ObjectPool::Parent(const engine::Ref<engine::GameObject>& holder) const {
  engine::GameObject* go = holder.get();
  return go ? &go->transform() : nullptr;
}

engine::GameObject* ObjectPool::TakeRecycled(const std::string& name) {
  auto it = Pool.find(name);
  if (it == Pool.end()) return nullptr;
  auto& list = it->second;
  // Dead references go first, so the loop below can dereference each entry.
  std::erase_if(list, [](const engine::Ref<engine::GameObject>& r) { return !r || r->isDestroyPending(); });
  for (auto entry = list.begin(); entry != list.end(); ++entry) {
    engine::GameObject* go = entry->get();
    // Someone may have activated an object while it was filed; it counts as in use and stays
    // listed.
    if (go->activeSelf()) continue;
    list.erase(entry);
    return go;
  }
  return nullptr;
}

engine::GameObject* ObjectPool::GetObj(const engine::GameObject& prefab) {
  if (engine::GameObject* go = TakeRecycled(prefab.name())) {
    go->transform().SetParent(Parent(ProCreatePool));
    go->SetActive(false);
    return go;
  }
  engine::GameObject* copy = engine::Instantiate(prefab, Parent(ProCreatePool));
  // The name is the pool key, so a differing one would keep the copy from being found again.
  copy->SetName(prefab.name());
  copy->SetActive(false);
  return copy;
}

void ObjectPool::RecycleObj(engine::GameObject& obj) {
  obj.SetActive(false);
  if (engine::Transform* parent = Parent(RecyclingPool)) obj.transform().SetParent(parent);
  auto& list = Pool[obj.name()];
  // A second entry would let GetObj hand the same object to two users.
  bool filed = std::any_of(list.begin(), list.end(),
                           [&](const engine::Ref<engine::GameObject>& r) { return r.get() == &obj; });
  if (!filed) list.push_back(engine::Ref<engine::GameObject>(&obj));
}
