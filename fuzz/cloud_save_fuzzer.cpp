// The cloud save's decode on any input. The first byte chooses what the rest is: the packed
// text as the backend returns it (Base64 of gzip of JSON), the document's JSON text (packed
// here, so the fuzzer reaches the JSON reader and the record inside), or the player record's
// save bytes (wrapped here as the document's "gamedata_data").
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/base64.h"
#include "engine/platform/gzip.h"
#include "game/online/player_data_cloud.h"

namespace {

std::string Pack(std::string_view text) {
  return engine::Base64::Encode(
      engine::Gzip::Compress(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
}

void Decode(const std::string& packed) {
  Network::Json document = Network::UnpackSave(packed);
  if (!document.is_object() || !document.contains("gamedata_data")) return;
  try {
    PlayerData record = CloudSaveTraits<PlayerData>::FromValue(document["gamedata_data"]);
    // What decodes packs and decodes to the same record's bytes.
    const Network::Json again = Network::UnpackSave(
        Network::PackSave(Network::Json{{"gamedata_data", CloudSaveTraits<PlayerData>::ToValue(record)}}));
    if (EncodePlayerData(CloudSaveTraits<PlayerData>::FromValue(again["gamedata_data"])) !=
        EncodePlayerData(record))
      std::abort();
  } catch (const std::runtime_error&) {
  } catch (const nlohmann::json::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      Decode(rest);
      break;
    case 1:
      Decode(Pack(rest));
      break;
    default:
      Decode(Pack(Network::Json{{"gamedata_data", engine::Base64::Encode(rest.data(), rest.size())}}.dump()));
  }
  return 0;
}
