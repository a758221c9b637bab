#pragma once
// Assets by resource path ("Prefabs/UI/UIStart", "Data/Level1"), looked up under the asset
// folder by extension (.json prefabs, .txt texts, other kinds through registered loaders), or
// registered in memory (generated models, test fixtures).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/assets/asset_error.h"

namespace engine {

class Prefab;

class Resources {
 public:
  // The asset folder: LUNCHBOX_ASSETS when set, else the source tree's assets/.
  static std::filesystem::path Root();
  static void SetRoot(const std::filesystem::path& root);

  // nullptr when there is no such prefab; AssetError when the file is malformed.
  static std::shared_ptr<const Prefab> LoadPrefab(const std::string& path);
  static void RegisterPrefab(const std::string& path, std::shared_ptr<const Prefab> prefab);
  // Forgets a registered or cached prefab (tests that register their own).
  static void UnregisterPrefab(const std::string& path);

  // The text of "<path>.txt" (or a registered text), nullopt when absent.
  static std::optional<std::string> LoadText(const std::string& path);
  static void RegisterText(const std::string& path, std::string text);
  // The text registered at a path (a file's text is not), nullopt when none is.
  static std::optional<std::string> RegisteredText(const std::string& path);
  // Forgets a registered text; the file's text, if any, is read again.
  static void UnregisterText(const std::string& path);

  // Other asset kinds (sprites, clips, materials) come through loaders that their modules
  // register. A loader returns nullptr for a missing asset. Results are cached per path.
  template <class A>
  static void RegisterLoader(std::function<std::shared_ptr<A>(const std::string& path)> loader) {
    Loaders()[typeid(A)] = [loader](const std::string& p) -> std::shared_ptr<void> { return loader(p); };
  }
  template <class A>
  static std::shared_ptr<A> Load(const std::string& path) {
    return std::static_pointer_cast<A>(LoadAny(typeid(A), path));
  }
  template <class A>
  static void Register(const std::string& path, std::shared_ptr<A> asset) {
    RegisterAny(typeid(A), path, std::move(asset));
  }

  // The file for a resource path with one of the given extensions, if one exists.
  static std::optional<std::filesystem::path> FindFile(const std::string& path,
                                                       std::initializer_list<const char*> extensions);

  // Drops cached and registered assets (tests).
  static void Clear();

 private:
  using AnyLoader = std::function<std::shared_ptr<void>(const std::string&)>;
  static std::map<std::type_index, AnyLoader>& Loaders();
  static std::shared_ptr<void> LoadAny(std::type_index type, const std::string& path);
  static void RegisterAny(std::type_index type, const std::string& path, std::shared_ptr<void> asset);
};

}  // namespace engine
