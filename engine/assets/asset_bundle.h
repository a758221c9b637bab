#pragma once
// Asset bundles, the game's own format: "LBAB", a format byte (1), a 16-byte initialisation
// vector, then AES-CBC (the bundle key) over: the index's length (4 bytes, little-endian), the
// index as JSON {"assets": [{"path": "assets/…", "size": N}, …]} and the assets' bytes in
// index order. Asset paths are lower case. Assets are decoded on request by the decoder
// registered for the requested type (texts and templates are built in).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class AssetBundle {
 public:
  using Bytes = std::vector<uint8_t>;

  // Null when the file is missing, not a bundle, or does not decrypt with the key.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, const std::string& key);
  // The same for a bundle file's bytes.
  static std::shared_ptr<AssetBundle> FromBytes(const Bytes& file, const std::string& key);
  // Writes a bundle of (path, bytes) assets (tools and tests).
  static void Write(const std::string& path, const std::map<std::string, Bytes>& assets,
                    const std::string& key);

  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(const std::string& path) const { return assets_.count(path) > 0; }
  // Null when the bundle holds no such asset, it is unloaded, or it does not decode as T.
  template <class T>
  std::shared_ptr<const T> LoadAsset(const std::string& path) const {
    return std::static_pointer_cast<const T>(LoadAny(typeid(T), path));
  }
  // Forgets the assets' bytes; objects already made from them stay.
  void Unload();
  bool unloaded() const { return unloaded_; }

  template <class T>
  static void RegisterDecoder(
      std::function<std::shared_ptr<const T>(const Bytes&, const std::string& path)> decode) {
    Decoders()[typeid(T)] = [decode](const Bytes& b, const std::string& p) -> std::shared_ptr<const void> {
      return decode(b, p);
    };
  }

 private:
  using AnyDecoder = std::function<std::shared_ptr<const void>(const Bytes&, const std::string&)>;
  static std::map<std::type_index, AnyDecoder>& Decoders();
  std::shared_ptr<const void> LoadAny(std::type_index type, const std::string& path) const;
  std::map<std::string, Bytes> assets_;
  bool unloaded_ = false;
};

}  // namespace engine
