#pragma once
// A scene-wide pool of inactive instances, filed by their template's name. GetObj hands out
// a recycled instance when one is free, else a fresh copy named exactly like the template;
// RecycleObj takes one back. Instances destroyed by their users drop out of the pool, and
// an instance recycled twice is filed once.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class ObjectPool : public engine::Component {
 public:
  static ObjectPool* instance;

  // Templates placed in the scene for the pool's users; the pool itself never reads them.
  std::vector<engine::Ref<engine::GameObject>> prefabs;
  engine::Ref<engine::GameObject> RecyclingPool;
  engine::Ref<engine::GameObject> ProCreatePool;
  ENGINE_FIELDS(ObjectPool, prefabs, RecyclingPool, ProCreatePool)

  std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> Pool;

  // An instance of the template, inactive, under ProCreatePool; the caller activates it.
  engine::GameObject* GetObj(const engine::GameObject& prefab);
  // Deactivates the instance and files it under its name for re-use.
  void RecycleObj(engine::GameObject& obj);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::GameObject* TakeRecycled(const std::string& name);
  engine::Transform* Parent(const engine::Ref<engine::GameObject>& holder) const;
};
