/*
 * Hands the engine a scene name and a callback that builds the prefab's objects; the callback
 * shares ownership of its prefab, so it can run after LoadScene has returned.
 */
#include "engine/assets/scene_loading.h"

#include <memory>

#include "engine/assets/asset_error.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"

namespace engine {

void LoadScene(const std::string& prefabPath) {
  std::shared_ptr<const Prefab> prefab = Resources::LoadPrefab(prefabPath);
  if (!prefab) throw AssetError(prefabPath + ": no such scene");
  // "Scenes/Main" gives "Main"; without a slash, npos + 1 wraps to 0 and the whole path is the
  // name.
  std::string name = prefabPath.substr(prefabPath.find_last_of('/') + 1);
  Engine::Current().ReplaceActiveScene(name, [prefab] { prefab->InstantiateAsScene(); });
}

void LoadScene(const Prefab& prefab, const std::string& name) {
  // A copy: the load may wait for the end of the frame.
  auto kept = std::make_shared<const Prefab>(prefab);
  Engine::Current().ReplaceActiveScene(name, [kept] { kept->InstantiateAsScene(); });
}

}  // namespace engine
