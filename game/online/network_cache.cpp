// Cache files: one signed reply per key, in the folder "cache" of the persistent data folder.
#include <cctype>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "game/online/backend/config.h"
#include "game/online/backend/json_read.h"
#include "game/online/backend/url_codec.h"
#include "game/online/network.h"

namespace {

// Letters, digits, "-" and "_" stay; every other byte becomes "%" and two hexadecimal digits:
// the name can hold no "/" and never reads as "." or "..".
std::string FileNameOf(const std::string& key) {
  static const char* hex = "0123456789ABCDEF";
  std::string name;
  for (unsigned char c : key) {
    if (std::isalnum(c) || c == '-' || c == '_') {
      name += static_cast<char>(c);
    } else {
      name += '%';
      name += hex[c >> 4];
      name += hex[c & 15];
    }
  }
  return name;
}

// Replaces cut short by a kill leave "<name>.tmp-…" beside the cache files (a cache file's own
// name holds no "."); they go before this run's first write to the folder, as the save's do at
// start-up.
void RemoveStaleTemporaries(const std::string& folder) {
  static std::mutex mutex;
  static std::set<std::string> swept;
  std::lock_guard lock(mutex);
  if (!swept.insert(folder).second) return;
  std::set<std::string> targets;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (const size_t mark = name.find(".tmp"); mark != std::string::npos && mark > 0)
      targets.insert(name.substr(0, mark));
  }
  for (const std::string& target : targets) {
    try {
      engine::Files::RemoveStaleTemporaries(folder + "/" + target);
    } catch (const engine::FileError& e) {
      engine::Log::Warning(std::string("stale cache temporaries stay: ") + e.what());
    }
  }
}

}  // namespace

std::string Network::CachePath(const std::string& key) {
  if (key.empty()) return "";
  return engine::DataFolder::Path() + "/cache/" + FileNameOf(key);
}

bool Network::SaveCache(const std::string& key, const Json& o) {
  return SaveCache(key, o.dump(), true);
}

bool Network::SaveCache(const std::string& key, const std::string& result, bool needEncode) {
  if (key.empty()) return false;
  std::string text = result;
  if (needEncode) {
    // Cached texts are read back URL-unescaped, so a locally written one is escaped first.
    std::string payload = QuarnelFW::UrlEscape(result);
    text = payload + "|&&|" + md5(payload + "0" + QuarnelFW::Config::Key());
  }
  try {
    std::string path = CachePath(key);
    engine::Files::CreateDirectory(engine::DataFolder::Path() + "/cache");
    RemoveStaleTemporaries(engine::DataFolder::Path() + "/cache");
    engine::Files::ReplaceAtomically(path,
                                     std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return true;
  } catch (const engine::FileError&) {
    return false;
  }
}

Network::Json Network::GetCacheData(const std::string& cachekey) {
  if (cachekey.empty()) return nullptr;
  std::string text;
  try {
    std::string path = CachePath(cachekey);
    if (!engine::Files::FileExists(path)) return nullptr;
    text = engine::Files::ReadAllText(path);
  } catch (const engine::FileError&) {
    return nullptr;
  }
  if (text.empty()) return nullptr;
  Json object = Http_to_Json(text, 0, true);
  if (object.is_null()) engine::Log::Error("获取本地缓存结果异常: " + cachekey);
  return object;
}

int Network::GetCacheTime(const std::string& cachekey) {
  return static_cast<int>(QuarnelFW::JsonInt(GetCacheData(cachekey), "updtime").value_or(0));
}

void Network::ClearCache(const std::string& key) {
  if (key.empty()) return;
  try {
    engine::Files::Delete(CachePath(key));
  } catch (const engine::FileError&) {
  }
}
