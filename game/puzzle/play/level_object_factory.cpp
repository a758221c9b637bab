/*
 * Creates level objects from models and clears them away again. The destroying functions leave the
 * DataMgr lists untouched, and ForgetLevelObjects empties those lists but destroys only the hint
 * spheres, so the other objects must be destroyed first, while the lists still lead to them.
 */
#include "game/puzzle/play/level_object_factory.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/puzzle/play/obj_items.h"

ObjItems* MakeLevelObject(const std::string& path, engine::Transform* parent) {
  auto prefab = engine::Resources::LoadPrefab(path);
  if (!prefab) {
    engine::Log::Error("level object model \"" + path + "\" does not exist");
    return nullptr;
  }
  engine::GameObject* object = prefab->Instantiate(parent);
  auto* item = object->GetComponent<ObjItems>();
  // A model without an ObjItems gets one here, so null is returned only when the model is missing.
  return item ? item : object->AddComponent<ObjItems>();
}

void DestroyLevelObjects(const DataMgr::LevelObjects& objects) {
  for (auto& ref : objects)
    if (ObjItems* item = ref.get()) engine::Destroy(&item->gameObject());
}

void DestroyChildObjects(const engine::Ref<engine::Transform>& parent) {
  if (!parent) return;
  for (engine::Transform* child : parent->children()) engine::Destroy(&child->gameObject());
}

void ForgetLevelObjects() {
  // The spheres are found through dic_greenTips, so this loop must run before that map is cleared
  // below.
  for (auto& [kind, spheres] : DataMgr::dic_greenTips)
    for (auto& sphere : spheres)
      if (sphere) engine::Destroy(&sphere->gameObject());
  DataMgr::list_create_Box.clear();
  DataMgr::list_create_Foods.clear();
  DataMgr::dic_create_dish.clear();
  DataMgr::list_create_Dish.clear();
  DataMgr::dic_create_Foods.clear();
  DataMgr::dic_greenTips.clear();
  DataMgr::dic_putinSequence.clear();
  DataMgr::dic_curDragModePutInSequenceIndexObj.clear();
  DataMgr::list_allDragModePutInTips.clear();
  DataMgr::list_allPermanent.clear();
  DataMgr::DragModePutInSequenceIndex = 0;
}
