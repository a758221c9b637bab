/*
 * Stores a player record in the cloud save as one JSON string, the Base64 text of its encoded
 * bytes. Reading reverses both steps and throws when either fails, so a damaged save never yields
 * a partly filled record.
 */
#pragma once
// The player record in the cloud save: its save-file encoding, as Base64 text.
#include <stdexcept>

#include "engine/platform/base64.h"
#include "game/core/player_data.h"
#include "game/core/player_data_codec.h"
#include "game/online/network.h"

template <>
struct CloudSaveTraits<PlayerData> {
  static nlohmann::json ToValue(const PlayerData& record) {
    return engine::Base64::Encode(EncodePlayerData(record));
  }
  static PlayerData FromValue(const nlohmann::json& value) {
    auto bytes = engine::Base64::Decode(value.get<std::string>());
    std::optional<PlayerData> record = bytes ? DecodePlayerData(*bytes) : std::nullopt;
    if (!record) throw std::runtime_error("not a player record");
    return *record;
  }
};
