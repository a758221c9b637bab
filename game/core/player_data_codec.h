#pragma once
// The save file's byte form of a PlayerData: a header (the game's mark, the format version and
// the record's type name), the 42 fields in declaration order, and a CRC-32 of all of it.
// Numbers are little-endian, strings and collections carry their length first.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/core/player_data.h"

std::vector<uint8_t> EncodePlayerData(const PlayerData& record);
// None for anything that is not exactly one record of this format: truncated, damaged,
// foreign, or with absurd lengths.
std::optional<PlayerData> DecodePlayerData(std::span<const uint8_t> bytes);
