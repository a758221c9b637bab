/*
 * Fills the guild records from parsed JSON, one constructor per record. The constructors read
 * fixed keys through three small readers, so a bad member costs only its own field and not the
 * whole record. GuildPM sits on top and builds GuildData objects from a reply's list and from its
 * data object.
 */
#include "game/online/guild_data.h"

#include "game/online/backend/json_read.h"

namespace QuarnelFW {

namespace {
// A missing or unreadable member reads as zero or empty.
int Int(const nlohmann::json& o, const char* key) {
  // Narrowed to int, so the 64-bit fields such as score and zhanli go through Long instead.
  return static_cast<int>(JsonInt(o, key).value_or(0));
}
int64_t Long(const nlohmann::json& o, const char* key) {
  return JsonInt(o, key).value_or(0);
}
std::string Text(const nlohmann::json& o, const char* key) {
  return JsonText(o, key).value_or("");
}
}  // namespace

// rank has no key here and stays 0 until other code sets it.
GuildPlayer::GuildPlayer(const nlohmann::json& o)
    : id(Int(o, "ghmember_id")),
      gid(Int(o, "ghmember_gid")),
      uid(Text(o, "ghmember_user")),
      name(Text(o, "ghmember_name")),
      identity(Int(o, "ghmember_zhiwei")),
      helps(Int(o, "ghmember_helps")),
      level(Int(o, "ghmember_level")),
      score(Long(o, "ghmember_score")),
      zhanli(Long(o, "ghmember_zhanli")),
      joinTime(Int(o, "ghmember_time")),
      atime(Int(o, "ghmember_atime")),
      ext1(Text(o, "ghmember_ext1")),
      ext2(Text(o, "ghmember_ext2")),
      country(Text(o, "ghmember_country")),
      icon(Int(o, "ghmember_icon")),
      iconk(Int(o, "ghmember_iconk")) {}

GuildData::GuildData(const nlohmann::json& o)
    : id(Int(o, "gonghui_id")),
      name(Text(o, "gonghui_name")),
      level(Int(o, "gonghui_lv")),
      score(Long(o, "gonghui_gongxian")),
      memberCount(Int(o, "gonghui_currenshu")),
      maxCount(Int(o, "gonghui_maxrenshu")),
      curexp(Long(o, "gonghui_curjingyan")),
      desc(Text(o, "gonghui_gonggao")),
      zhanli(Long(o, "gonghui_zhanli")),
      scode(Text(o, "gonghui_sid")),
      creatTime(Int(o, "gonghui_time")),
      creator(Text(o, "gonghui_creator")),
      joinType(Int(o, "gonghui_autoapplay")),
      limit(Int(o, "gonghui_limit")),
      activity(Int(o, "gonghui_activity")),
      icon(Int(o, "gonghui_icon")),
      country(Text(o, "gonghui_country")),
      lang(Text(o, "gonghui_lang")) {}

// A missing ghmsg_limit gives 0, not the header's default of 5, and a missing ghmsg_type gives
// PlayerChat. The cast keeps a number that has no enumerator.
GuildMessage::GuildMessage(const nlohmann::json& o)
    : msgid(Int(o, "ghmsg_id")),
      sid(Text(o, "ghmsg_user")),
      type(static_cast<GuildMessageType>(Int(o, "ghmsg_type"))),
      msg(Text(o, "ghmsg_content")),
      limit(Int(o, "ghmsg_limit")),
      sendtime(Int(o, "ghmsg_time")) {
  std::string senders = Text(o, "ghmsg_sender");
  size_t start = 0;
  // The last piece has no comma after it, so it is pushed before the loop ends: "a,,b" gives "a",
  // "" and "b". A missing ghmsg_sender gives one empty string, so sender is not empty after
  // construction.
  while (true) {
    size_t comma = senders.find(',', start);
    sender.push_back(senders.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

GuildHelp::GuildHelp(const nlohmann::json& o)
    : helpid(Int(o, "ghhelp_id")),
      sid(Text(o, "ghhelp_user")),
      helper(Text(o, "ghhelp_helper")),
      type(static_cast<GuildHelpType>(Int(o, "ghhelp_type"))),
      msg(Text(o, "ghhelp_content")),
      sendtime(Int(o, "ghhelp_time")) {}

GuildPM::GuildPM(const nlohmann::json& reply) {
  // The presence check comes before the indexing because a const JSON object must not be indexed
  // with a missing key. A null reply leaves the list empty and myGuild unset.
  if (reply.is_object() && reply.contains("list") && reply["list"].is_array())
    for (const auto& item : reply["list"]) list.emplace_back(item);
  if (reply.is_object() && reply.contains("data") && reply["data"].is_object()) {
    myGuild = GuildData(reply["data"]);
    myPaiming = Int(reply["data"], "paiming");
  }
}

}  // namespace QuarnelFW
