/*
 * Finds asset bundles by name, keeps the loaded ones in a shared cache and indexes each asset path
 * to the bundle that holds it. LoadAssetBundle fills both maps and UnLoadResource takes the
 * entries out again, so the two must change together. ExpectBundle has to be called before a
 * bundle's first load to affect which copy is chosen. The path index covers loaded bundles only,
 * so a bundle must be loaded before its assets can be found by name alone.
 */
#include "game/core/ab_manager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/net/outside_json.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/digest.h"
#include "engine/platform/files.h"

namespace {

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

// The setting is read at the first call and the result kept for the rest of the run; Reset does
// not clear it.
const std::string& ABManager::BundleKey() {
  static const std::string key = [] {
    const std::optional<std::string> text = engine::Resources::LoadText("Settings/ABManager");
    if (!text) return std::string();
    const nlohmann::json j = engine::ParseOutsideJson(*text).value;
    return j.is_object() && j.contains("bundleKey") && j["bundleKey"].is_string()
               ? j["bundleKey"].get<std::string>()
               : std::string();
  }();
  return key;
}

std::string ABManager::GetStreamingAssetsPath() {
  return (engine::Resources::Root() / "Bundles").string() + "/";
}

void ABManager::ExpectBundle(const std::string& name, int64_t size, const std::string& md5) {
  expected_[name] = Expected{size, md5};
}

// A digest takes precedence: when one is given, the size is not compared at all. A file that
// cannot be read counts as a mismatch.
bool ABManager::Matches(const std::string& path, const Expected& expected) {
  if (expected.md5.empty() && expected.size < 0) return true;  // the list says nothing more
  try {
    if (!expected.md5.empty()) {
      std::string digest = engine::Digest::Md5Hex(engine::Files::ReadAllBytes(path));
      std::string want = expected.md5;
      std::transform(want.begin(), want.end(), want.begin(), [](unsigned char c) { return std::tolower(c); });
      return digest == want;
    }
    return expected.size >= 0 && static_cast<int64_t>(std::filesystem::file_size(path)) == expected.size;
  } catch (const std::exception&) {
    return false;
  }
}

std::shared_ptr<engine::AssetBundle> ABManager::LoadAssetBundle(const std::string& assetBundleName) {
  // A cached bundle returns before the update list is consulted, so a later ExpectBundle has no
  // effect on it until it is unloaded.
  if (auto it = DicAssetBundle.find(assetBundleName); it != DicAssetBundle.end()) return it->second;
  if (!IsPlainFileName(assetBundleName)) return nullptr;
  std::shared_ptr<engine::AssetBundle> bundle;
  const std::string downloaded = engine::DataFolder::Path() + "/" + assetBundleName;
  // A downloaded copy is whole: it was renamed from its ".temp" only once its length matched
  // the server's. Where the update list gave a size or digest, the copy must match that too;
  // one that does not gives way to the packed copy.
  if (engine::Files::FileExists(downloaded)) {
    auto expected = expected_.find(assetBundleName);
    if (expected == expected_.end() || Matches(downloaded, expected->second))
      bundle = engine::AssetBundle::LoadFromFile(downloaded, BundleKey());
    else
      engine::Log::Warning("downloaded bundle " + assetBundleName + " does not match its update list");
  }
  // Also reached when the downloaded copy was accepted but failed to load.
  if (!bundle)
    bundle = engine::AssetBundle::LoadFromFile(GetStreamingAssetsPath() + assetBundleName, BundleKey());
  if (!bundle) return nullptr;
  DicAssetBundle[assetBundleName] = bundle;
  // When two loaded bundles hold the same path, the one loaded last owns it.
  for (const std::string& path : bundle->GetAllAssetNames()) listAssets[path] = assetBundleName;
  return bundle;
}

void ABManager::UnLoadResource(const std::string& assetBundleName) {
  auto it = DicAssetBundle.find(assetBundleName);
  if (it == DicAssetBundle.end()) return;
  for (const std::string& path : it->second->GetAllAssetNames()) {
    auto entry = listAssets.find(path);
    if (entry != listAssets.end() && entry->second == assetBundleName)
      listAssets.erase(entry);  // not another's
  }
  // Unload comes after the loop, which still needs the bundle's asset names.
  it->second->Unload();
  DicAssetBundle.erase(it);
}

// With ".json", "UI/Tips" is tried as "ui/tips.json", "assets/ui/tips.json", then
// "assets/resources/ui/tips.json".
std::optional<std::string> ABManager::IndexedPath(const std::string& assetName, const char* extension) {
  std::string name = assetName;
  if (std::filesystem::path(name).extension().empty()) name += extension;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const std::string& candidate : {name, "assets/" + name, "assets/resources/" + name})
    if (listAssets.count(candidate)) return candidate;
  return std::nullopt;
}

void ABManager::Reset() {
  DicAssetBundle.clear();
  listAssets.clear();
  expected_.clear();
}
