/*
 * Resolves asset paths to prefabs, texts and typed assets, asking one process-wide store before
 * the asset folder. Registered entries sit in the same maps as cached ones, so they win over a
 * file with the same path. Prefabs read from disk and assets returned by loaders stay in the store
 * and are shared by later loads, while a file's text is read again on each call.
 */
#include "engine/assets/resources.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/assets/prefab.h"

namespace engine {
namespace {

struct Store {
  std::filesystem::path root;
  std::map<std::string, std::shared_ptr<const Prefab>> prefabs;
  std::map<std::string, std::string> texts;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
  Store() {
    const char* env = std::getenv("LUNCHBOX_ASSETS");
    // An empty variable counts as unset.
    root = env && *env ? std::filesystem::path(env) : std::filesystem::path(LUNCHBOX_ASSET_DIR);
  }
};

Store& S() {
  static Store store;
  return store;
}

}  // namespace

std::filesystem::path Resources::Root() {
  return S().root;
}
void Resources::SetRoot(const std::filesystem::path& root) {
  S().root = root;
}

std::optional<std::filesystem::path> Resources::FindFile(const std::string& path,
                                                         std::initializer_list<const char*> extensions) {
  // Resource paths are names inside the asset folder; never let one climb out of it.
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return std::nullopt;
  // The order of the extensions decides when several files match: "Data/Level1" with .txt and
  // .json on disk gives LoadText the .txt file.
  for (const char* ext : extensions) {
    auto file = S().root / (path + ext);
    std::error_code ec;
    // The error_code overload makes a path that cannot be examined count as not found instead of
    // throwing.
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(const std::string& path) {
  auto& prefabs = S().prefabs;
  if (auto it = prefabs.find(path); it != prefabs.end()) return it->second;
  auto file = FindFile(path, {".json", ".prefab"});
  if (!file) return nullptr;
  auto prefab = Prefab::FromFile(*file, path);
  // Reached only when parsing succeeded; a malformed file throws above and leaves no entry, so the
  // next load tries again.
  prefabs[path] = prefab;
  return prefab;
}

void Resources::RegisterPrefab(const std::string& path, std::shared_ptr<const Prefab> prefab) {
  S().prefabs[path] = std::move(prefab);
}

void Resources::UnregisterPrefab(const std::string& path) {
  S().prefabs.erase(path);
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto& texts = S().texts;
  if (auto it = texts.find(path); it != texts.end()) return it->second;
  auto file = FindFile(path, {".txt", ".json", ".csv", ".bytes"});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Resources::RegisterText(const std::string& path, std::string text) {
  S().texts[path] = std::move(text);
}

std::optional<std::string> Resources::RegisteredText(const std::string& path) {
  auto& texts = S().texts;
  if (auto it = texts.find(path); it != texts.end()) return it->second;
  return std::nullopt;
}

void Resources::UnregisterText(const std::string& path) {
  S().texts.erase(path);
}

std::map<std::type_index, Resources::AnyLoader>& Resources::Loaders() {
  // Kept apart from the store, so Clear leaves the loaders in place. Built on first use, because
  // loaders are registered from static initializers.
  static std::map<std::type_index, AnyLoader> loaders;
  return loaders;
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, const std::string& path) {
  // The type is part of the key, so one path can hold assets of different kinds and the static
  // cast in Load stays valid.
  auto key = std::make_pair(type, path);
  auto& assets = S().assets;
  if (auto it = assets.find(key); it != assets.end()) return it->second;
  auto loader = Loaders().find(type);
  if (loader == Loaders().end()) return nullptr;
  auto asset = loader->second(path);
  // A miss is not cached; the loader is asked again next time.
  if (asset) assets[key] = asset;
  return asset;
}

void Resources::RegisterAny(std::type_index type, const std::string& path, std::shared_ptr<void> asset) {
  S().assets[std::make_pair(type, path)] = std::move(asset);
}

void Resources::Clear() {
  S().prefabs.clear();
  S().texts.clear();
  S().assets.clear();
}

}  // namespace engine
