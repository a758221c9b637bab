#pragma once
// Making and destroying level objects, shared by the level controller, the level editor and the
// level checks.
#include <string>
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/core/data_mgr.h"

class ObjItems;

// Makes a level object from the model at `path` under `parent`; nullptr (logged) when the model is missing.
ObjItems* MakeLevelObject(const std::string& path, engine::Transform* parent);
// Destroys every live object of a level list.
void DestroyLevelObjects(const DataMgr::LevelObjects& objects);
// Destroys every child object of `parent` (nothing when it is gone).
void DestroyChildObjects(const engine::Ref<engine::Transform>& parent);
// Destroys the green hint spheres and empties every level list of the game state: what a level
// leaves behind once its objects are destroyed.
void ForgetLevelObjects();
