#pragma once
// Downloadable asset bundles and the assets in them, by name, with a fallback to the assets
// built into the app. A bundle comes from the persistent data folder when a downloaded copy
// is there (and matches the size or digest its update list gave, when it gave one), else from
// the bundles packed with the app (the asset folder's "Bundles/"). Loaded bundles are cached by name and
// every asset path they hold is indexed to its bundle.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

class ABManager {
 public:
  inline static std::map<std::string, std::shared_ptr<engine::AssetBundle>> DicAssetBundle;
  inline static std::map<std::string, std::string> listAssets;  // asset path to bundle name

  static std::string GetStreamingAssetsPath();
  // Null when the name is no plain file name or the bundle cannot be loaded.
  static std::shared_ptr<engine::AssetBundle> LoadAssetBundle(const std::string& assetBundleName);
  static void UnLoadResource(const std::string& assetBundleName);
  // What the update list says of a downloaded bundle (size -1 or md5 "" when it says nothing);
  // a downloaded copy that does not match what it says gives way to the packed copy.
  static void ExpectBundle(const std::string& name, int64_t size, const std::string& md5);
  static void Reset();  // tests

  template <class T>
  static std::shared_ptr<const T> LoadResource(const std::string& assetName) {
    std::optional<std::string> path = IndexedPath(assetName, ExtensionOf(static_cast<const T*>(nullptr)));
    if (!path) {
      if (assetName.rfind("Assets", 0) == 0) return nullptr;
      return BuiltIn(assetName, static_cast<const T*>(nullptr));
    }
    auto bundle = LoadAssetBundle(listAssets[*path]);
    return bundle ? bundle->LoadAsset<T>(*path) : nullptr;
  }
  template <class T>
  static std::shared_ptr<const T> LoadResource(const std::string& assetName,
                                               const std::string& assetBundleName) {
    if (assetBundleName.empty()) return nullptr;
    auto bundle = LoadAssetBundle(assetBundleName);
    return bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
  }

  static const std::string& BundleKey();

 private:
  struct Expected {
    int64_t size = -1;
    std::string md5;
  };
  inline static std::map<std::string, Expected> expected_;
  static bool Matches(const std::string& path, const Expected& expected);
  // The index's path for a name: lower case, the type's extension added when it has none,
  // tried as it is, under "assets/" and under "assets/resources/".
  static std::optional<std::string> IndexedPath(const std::string& assetName, const char* extension);

  static const char* ExtensionOf(const engine::Prefab*) { return ".json"; }
  static const char* ExtensionOf(const std::string*) { return ".json"; }
  static const char* ExtensionOf(const engine::Sprite*) { return ".png"; }
  static const char* ExtensionOf(const engine::AudioClip*) { return ".mp3"; }
  template <class T>
  static const char* ExtensionOf(const T*) {
    return "";
  }
  static std::shared_ptr<const engine::Prefab> BuiltIn(const std::string& name, const engine::Prefab*) {
    return engine::Resources::LoadPrefab(name);
  }
  static std::shared_ptr<const std::string> BuiltIn(const std::string& name, const std::string*) {
    auto text = engine::Resources::LoadText(name);
    return text ? std::make_shared<const std::string>(*text) : nullptr;
  }
  template <class T>
  static std::shared_ptr<const T> BuiltIn(const std::string& name, const T*) {
    return engine::Resources::Load<T>(name);
  }
};
