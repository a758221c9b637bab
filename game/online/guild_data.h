/*
 * Plain value records for guild data, each built in one go from a JSON object by its explicit
 * constructor. GuildData has room for its GuildPlayer entries, and GuildPM holds a list of
 * GuildData plus an optional single one. The records own their strings and lists, so they may
 * outlive the JSON they were read from.
 */
#pragma once
// The guild records as the game server sends them.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace QuarnelFW {

// The numbers are wire values: GuildMessage casts ghmsg_type straight to this type, so renumbering
// changes how replies read.
enum class GuildMessageType {
  PlayerChat = 0,
  StaminaRequest = 1,
  JoinNotice = 2,
  LeaveNotice = 3,
  KickNotice = 4
};
enum class GuildHelpType { Stamina = 0 };

struct GuildPlayer {
  int id = 0, gid = 0, rank = 0;
  std::string uid, name;
  int identity = 0, helps = 0, level = 0;
  int64_t score = 0, zhanli = 0;
  int joinTime = 0, atime = 0;
  std::string ext1, ext2, country;
  int icon = 0, iconk = 0;
  GuildPlayer() = default;
  explicit GuildPlayer(const nlohmann::json& o);
};

struct GuildData {
  int id = 0;
  std::string name;
  int level = 0;
  int64_t score = 0;
  int memberCount = 0, maxCount = 0;
  int64_t curexp = 0;
  std::string desc;
  int64_t zhanli = 0;
  std::string scode;
  int creatTime = 0;
  std::string creator;
  int joinType = 0, limit = 0, activity = 0, icon = 0;
  std::string country, lang;
  // The JSON constructor does not fill this; it starts empty.
  std::vector<GuildPlayer> players;
  GuildData() = default;
  explicit GuildData(const nlohmann::json& o);
};

struct GuildMessage {
  int msgid = 0;
  std::string sid;
  GuildMessageType type = GuildMessageType::PlayerChat;
  std::string msg;
  std::vector<std::string> sender;  // "ghmsg_sender" split at ",", empty pieces kept
  int limit = 5;
  int sendtime = 0;
  explicit GuildMessage(const nlohmann::json& o);
};

struct GuildHelp {
  int helpid = 0;
  std::string sid, helper;
  GuildHelpType type = GuildHelpType::Stamina;
  std::string msg;
  int sendtime = 0;
  explicit GuildHelp(const nlohmann::json& o);
};

struct GuildPM {
  std::vector<GuildData> list;
  // Unset when the reply has no "data" object; myPaiming is then 0.
  std::optional<GuildData> myGuild;
  int myPaiming = 0;
  GuildPM() = default;
  explicit GuildPM(const nlohmann::json& reply);
};

}  // namespace QuarnelFW
