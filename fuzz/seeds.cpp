// Writes each fuzz target's starting corpus from the game's shipped files, one folder per
// target under the given folder: the level texts, the templates and scenes, the settings as
// replies, driver scripts, and a fresh player's record as a save, a cloud save and a bundle.
//   fuzz_seeds OUT
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/platform/base64.h"
#include "engine/platform/files.h"
#include "engine/platform/gzip.h"
#include "game/core/player_data_codec.h"
#include "game/online/player_data_cloud.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes BytesOf(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

void Write(const fs::path& file, const Bytes& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Every file below `folder` whose name ends in `extension`, copied into `out`.
void CopyAll(const fs::path& folder, const std::string& extension, const fs::path& out) {
  if (!fs::is_directory(folder)) return;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    std::string name = fs::relative(entry.path(), folder).string();
    for (char& c : name) c = c == '/' ? '_' : c;
    Write(out / name, engine::Files::ReadAllBytes(entry.path().string()));
  }
}

// A bundle's decrypted content: the index's length, the index, the assets' bytes.
Bytes BundleContent(const std::vector<std::pair<std::string, Bytes>>& assets) {
  nlohmann::json index = {{"assets", nlohmann::json::array()}};
  for (const auto& [path, bytes] : assets)
    index["assets"].push_back({{"path", path}, {"size", bytes.size()}});
  const std::string text = index.dump();
  Bytes content;
  for (int shift = 0; shift < 32; shift += 8) content.push_back(static_cast<uint8_t>(text.size() >> shift));
  content.insert(content.end(), text.begin(), text.end());
  for (const auto& [path, bytes] : assets) content.insert(content.end(), bytes.begin(), bytes.end());
  return content;
}

Bytes Prefixed(uint8_t first, const Bytes& rest) {
  Bytes all{first};
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_seeds OUT\n";
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path assets = engine::Resources::Root();
  const fs::path source = fs::path(LUNCHBOX_SOURCE_DIR);

  CopyAll(assets / "Data", ".txt", out / "level_text");
  CopyAll(assets / "Prefabs", ".json", out / "prefab");
  CopyAll(assets / "Scenes", ".json", out / "prefab");
  CopyAll(assets / "Settings", ".json", out / "backend_reply");
  Write(out / "backend_reply/list", BytesOf(R"([{"code":"s1","ip":"x","id":1}])"));
  Write(out / "backend_reply/code", BytesOf(R"({"code":1,"t":"token","data":{"uid":"u1"}})"));
  CopyAll(source / "tests/app/scripts", ".txt", out / "driver_script");
  CopyAll(source / "tools/screenshots", ".txt", out / "driver_script");

  // A fresh player's record, as the game writes it.
  const Bytes save = EncodePlayerData(PlayerData{});
  Write(out / "save/fresh-with-crc", save);
  Write(out / "save/fresh", Bytes(save.begin(), save.end() - 4));  // the target adds the CRC
  const std::string document =
      nlohmann::json{{"gamedata_data", CloudSaveTraits<PlayerData>::ToValue(PlayerData{})}}.dump();
  Write(out / "cloud_save/packed", Prefixed(0, BytesOf(Network::PackSave(nlohmann::json::parse(document)))));
  Write(out / "cloud_save/document", Prefixed(1, BytesOf(document)));
  Write(out / "cloud_save/record", Prefixed(2, save));

  const Bytes level = engine::Files::ReadAllBytes((assets / "Data/Level1.txt").string());
  const Bytes prefab = engine::Files::ReadAllBytes((assets / "Prefabs/UI/UITips.json").string());
  Write(out / "asset_bundle/two-assets",
        BundleContent({{"assets/data/level1.txt", level}, {"assets/prefabs/ui/uitips.prefab", prefab}}));
  Write(out / "asset_bundle/empty", BundleContent({}));
  return 0;
}
