/*
 * Turns encrypted bundle bytes into a map from asset path to raw bytes, and writes such bundles.
 * Reading checks the clear header, decrypts the rest, then uses the sizes in the index to cut the
 * payload into assets. Decoding waits until an asset is requested, when the requested type picks a
 * decoder from a process-wide table. Writing and reading must agree on header layout, byte order
 * and asset order.
 */
#include "engine/assets/asset_bundle.h"

#include <openssl/rand.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/prefab.h"
#include "engine/net/outside_json.h"
#include "engine/platform/aes.h"
#include "engine/platform/files.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'L', 'B', 'A', 'B'};
constexpr uint8_t kFormat = 1;
// 21 bytes stay unencrypted: magic at 0 to 3, format at 4, vector at 5 to 20; the ciphertext
// starts at 21.
constexpr size_t kHeader = 4 + 1 + 16;

// The throw becomes a null bundle in FromBytes, but leaves Write as an exception, before the
// target file is touched.
std::vector<uint8_t> KeyBytes(const std::string& key) {
  if (key.size() != 16) throw std::runtime_error("the bundle key needs 16 characters");
  return std::vector<uint8_t>(key.begin(), key.end());
}

// Texts and templates decode without any other module.
[[maybe_unused]] const bool builtIn = [] {
  AssetBundle::RegisterDecoder<std::string>(
      [](const AssetBundle::Bytes& b, const std::string&) -> std::shared_ptr<const std::string> {
        return std::make_shared<const std::string>(b.begin(), b.end());
      });
  AssetBundle::RegisterDecoder<Prefab>(
      [](const AssetBundle::Bytes& b, const std::string& path) -> std::shared_ptr<const Prefab> {
        // Object trees nest deeper than plain data, but still nowhere near what overflows a copy.
        auto json = ParseOutsideJson<Json>(
            std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), {.maxDepth = 512});
        if (!json.ok()) return nullptr;
        return Prefab::FromJson(std::move(json.value), path);
      });
  return true;
}();

}  // namespace

// A function-local static is built on first use, so decoders can register during static
// initialisation from any source file, whatever the order.
std::map<std::type_index, AssetBundle::AnyDecoder>& AssetBundle::Decoders() {
  static std::map<std::type_index, AnyDecoder> decoders;
  return decoders;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, const std::string& key) {
  try {
    if (!Files::FileExists(path)) return nullptr;
    return FromBytes(Files::ReadAllBytes(path), key);
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(const Bytes& file, const std::string& key) {
  try {
    if (file.size() < kHeader || !std::equal(kMagic, kMagic + 4, file.begin()) || file[4] != kFormat)
      return nullptr;
    Bytes iv(file.begin() + 5, file.begin() + kHeader);
    Bytes plain = Aes::DecryptCbc(Bytes(file.begin() + kHeader, file.end()), KeyBytes(key), iv);
    if (plain.size() < 4) return nullptr;
    // The top byte is widened first because a value of 128 or more shifted by 24 would overflow
    // int. Bytes 44, 1, 0, 0 give 44 + 256 = 300.
    uint32_t indexSize = plain[0] | plain[1] << 8 | plain[2] << 16 | static_cast<uint32_t>(plain[3]) << 24;
    if (indexSize > plain.size() - 4) return nullptr;
    auto read = ParseOutsideJson(std::string_view(reinterpret_cast<const char*>(plain.data()) + 4, indexSize),
                                 {.refuseHugeNumbers = true});
    const nlohmann::json& index = read.value;
    if (!read.ok() || !index.is_object() || !index.contains("assets") || !index["assets"].is_array())
      return nullptr;
    auto bundle = std::make_shared<AssetBundle>();
    // Stays at or below plain.size(), so the subtraction in the size check cannot wrap. With a
    // 50-byte index and assets of 3 and 5 bytes, they start at 54 and 57.
    size_t at = 4 + indexSize;
    for (const auto& entry : index["assets"]) {
      if (!entry.contains("path") || !entry["path"].is_string() || !entry.contains("size") ||
          !entry["size"].is_number_unsigned())
        return nullptr;
      size_t size = entry["size"].get<size_t>();
      if (size > plain.size() - at) return nullptr;
      // If a path occurs twice, the later entry wins; the offset still moves past both.
      bundle->assets_[entry["path"].get<std::string>()] =
          Bytes(plain.begin() + at, plain.begin() + at + size);
      at += size;
    }
    return bundle;
  } catch (const std::exception&) {
    return nullptr;
  }
}

void AssetBundle::Write(const std::string& path, const std::map<std::string, Bytes>& assets,
                        const std::string& key) {
  nlohmann::json index = {{"assets", nlohmann::json::array()}};
  for (const auto& [name, bytes] : assets)
    index["assets"].push_back({{"path", name}, {"size", bytes.size()}});
  std::string text = index.dump();
  size_t total = 4 + text.size();
  for (const auto& [name, bytes] : assets) total += bytes.size();
  Bytes plain;
  plain.reserve(total);
  for (int shift = 0; shift < 32; shift += 8) plain.push_back(static_cast<uint8_t>(text.size() >> shift));
  plain.insert(plain.end(), text.begin(), text.end());
  // Walks the same map as the index loop, so the bytes follow in index order; the reader has only
  // the sizes to find them.
  for (const auto& [name, bytes] : assets) plain.insert(plain.end(), bytes.begin(), bytes.end());
  Bytes iv(16);
  RAND_bytes(iv.data(), static_cast<int>(iv.size()));
  Bytes file(kMagic, kMagic + 4);
  file.push_back(kFormat);
  file.insert(file.end(), iv.begin(), iv.end());
  Bytes sealed = Aes::EncryptCbc(plain, KeyBytes(key), iv);
  file.insert(file.end(), sealed.begin(), sealed.end());
  Files::WriteAllBytes(path, file);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : assets_) names.push_back(name);
  return names;
}

// Nothing is cached: each successful lookup runs the decoder again, and its exceptions reach the
// caller.
std::shared_ptr<const void> AssetBundle::LoadAny(std::type_index type, const std::string& path) const {
  auto asset = assets_.find(path);
  auto decoder = Decoders().find(type);
  if (unloaded_ || asset == assets_.end() || decoder == Decoders().end()) return nullptr;
  return decoder->second(asset->second, path);
}

void AssetBundle::Unload() {
  assets_.clear();
  // Tells an unloaded bundle from one that merely holds no assets.
  unloaded_ = true;
}

}  // namespace engine
