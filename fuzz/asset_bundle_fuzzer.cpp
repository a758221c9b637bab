// The asset-bundle reader on any content. The input is the bundle's decrypted content (the
// index's length, the index, the assets' bytes), sealed here with the key as a bundle file so
// that the fuzzer reaches the index; every asset it lists is then decoded as a text and as a
// template. The input as a bundle file of its own is read too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/prefab.h"
#include "engine/core/log.h"
#include "engine/platform/aes.h"

namespace {

const std::string kKey = "fuzz-bundle-key!";

engine::AssetBundle::Bytes Seal(const engine::AssetBundle::Bytes& content) {
  const engine::AssetBundle::Bytes iv(16, 7);
  engine::AssetBundle::Bytes file{'L', 'B', 'A', 'B', 1};
  file.insert(file.end(), iv.begin(), iv.end());
  const engine::AssetBundle::Bytes key(kKey.begin(), kKey.end());
  const engine::AssetBundle::Bytes sealed = engine::Aes::EncryptCbc(content, key, iv);
  file.insert(file.end(), sealed.begin(), sealed.end());
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::AssetBundle::Bytes input(data, data + size);
  engine::AssetBundle::FromBytes(input, kKey);
  auto bundle = engine::AssetBundle::FromBytes(Seal(input), kKey);
  if (!bundle) return 0;
  for (const std::string& name : bundle->GetAllAssetNames()) {
    (void)bundle->LoadAsset<std::string>(name);
    try {
      (void)bundle->LoadAsset<engine::Prefab>(name);
    } catch (const engine::AssetError&) {
    }
  }
  return 0;
}
