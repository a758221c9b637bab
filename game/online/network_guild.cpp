// The guild operations on the chosen game server. Each hands its caller one result code: the
// server's code where the operation knows it, -99 for a transport failure, -9 for a success
// without a reply; any other server code gives no callback.
#include <algorithm>
#include <initializer_list>

#include "game/online/backend/config.h"
#include "game/online/backend/json_read.h"
#include "game/online/network.h"

using QuarnelFW::GuildData;
using QuarnelFW::GuildHelp;
using QuarnelFW::GuildMessage;
using QuarnelFW::GuildPlayer;
using QuarnelFW::GuildPM;
using QuarnelFW::JsonInt;
using QuarnelFW::ServerConfig;

namespace {

// These two share one number range with the server's codes. They must stay clear of the codes the
// operations below list, which run from -7 to 1.
constexpr int kTransportFailed = -99;
constexpr int kNoReply = -9;

// An absent code is known to no list, so it gives false.
bool Knows(std::optional<int64_t> code, std::initializer_list<int> codes) {
  return code && std::find(codes.begin(), codes.end(), *code) != codes.end();
}

// T must be constructible from one JSON element. A reply that is no object, lacks the key or holds
// something other than an array under it gives an empty list, which callers cannot tell from an
// empty array.
template <class T>
std::vector<T> ReadList(const Network::Json& reply, const char* key) {
  std::vector<T> out;
  if (reply.is_object() && reply.contains(key) && reply[key].is_array())
    for (const auto& item : reply[key]) out.emplace_back(item);
  return out;
}

// Operations whose result is a list read from "data": -1 and the transport's failures hand an
// empty list, any other code but 1 no callback.
template <class T>
std::function<void(int, const Network::Json&)> ListReply(std::function<void(int, std::vector<T>)> callback) {
  // The callback is copied into the returned function, which outlives the call that made it.
  return [callback](int status, const Network::Json& reply) {
    if (!callback) return;
    if (status == 1) return callback(1, ReadList<T>(reply, "data"));
    if (Knows(status, {-1, kTransportFailed, kNoReply})) callback(status, {});
  };
}

}  // namespace

// Sends one guild request and reduces every outcome to a single status for the handler. The
// handler is called without a test, so it must not be empty; the operations below pass wrappers
// that do their own test for an empty callback.
void Network::GuildPost(const std::string& endpoint, bool needsUid,
                        const std::vector<std::pair<std::string, std::string>>& keys,
                        std::function<void(int status, const Json& reply)> handler) {
  // Without a user id nothing is sent and the handler is not called, so the caller of such an
  // operation hears nothing at all.
  if (needsUid && userdata.uid.empty()) return;
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)}};
  for (const auto& [key, value] : keys) form.Set(key, value);
  Post(GameServerUrl(endpoint, form), time, 5, std::nullopt, [handler](bool ok, const Json& reply) {
    if (!ok) return handler(kTransportFailed, reply);
    // From here on a handler that sees a server status may rely on the reply being an object; the
    // operations below read its keys on that basis.
    if (!reply.is_object()) return handler(kNoReply, reply);
    auto code = JsonInt(reply, "code");
    // A reply without a readable "code" becomes 0. No operation below lists 0, so such a reply
    // ends without a callback.
    handler(code ? static_cast<int>(*code) : 0, reply);
  });
}

// Operations whose result carries the reply: the codes they know, else no callback.
static Network::GuildReplyHandler KnownCodes(Network::GuildReplyHandler callback,
                                             std::initializer_list<int> codes,
                                             std::function<int(int)> map = nullptr) {
  // The codes are copied into a vector because the array behind an initializer_list ends with the
  // calling expression, long before the reply arrives.
  std::vector<int> known(codes);
  return [callback, known, map](int status, const Network::Json& reply) {
    if (!callback) return;
    // The two local failures pass before the list is searched, so operations need not name them,
    // and map never sees them.
    if (status == kTransportFailed || status == kNoReply) return callback(status, reply);
    if (std::find(known.begin(), known.end(), status) == known.end()) return;
    // The map runs after the search: a code that is to be translated must itself stand in the
    // list, or it is dropped first. The reply goes on unchanged, with the server's own "code" in
    // it.
    callback(map ? map(status) : status, reply);
  };
}

// Needs no user id: the request goes out with an empty "sid" when there is none. Code -1 and the
// local failures arrive with an empty list, so the status has to be read to tell them from a
// search without results.
void Network::GetGHList(const std::string& search, const std::string& country,
                        std::function<void(int, std::vector<GuildData>)> callback, int count, int start,
                        int maxmember) {
  GuildPost(ServerConfig::getghlist, false,
            {{"nickname", userdata.nickname},
             {"search", search},
             {"scode", userdata.scode},
             {"country", country},
             {"count", std::to_string(count)},
             {"start", std::to_string(start)},
             {"sid", userdata.uid},
             {"maxmember", std::to_string(maxmember)}},
            ListReply(std::move(callback)));
}

// Like GetGHList, this works without a user id.
void Network::GetGHPM(const std::string& country, std::function<void(int, GuildPM)> callback, int count,
                      int start) {
  GuildPost(ServerConfig::getghpm, false,
            {{"nickname", userdata.nickname},
             {"scode", userdata.scode},
             {"country", country},
             {"count", std::to_string(count)},
             {"start", std::to_string(start)},
             {"sid", userdata.uid}},
            [callback](int status, const Json& reply) {
              if (!callback) return;
              // GuildPM is built from the whole reply, not from its "data" as the lists are. On
              // the failures below a default GuildPM fills the place, so the status decides
              // whether it means anything.
              if (status == 1) return callback(1, GuildPM(reply));
              if (Knows(status, {-1, kTransportFailed, kNoReply})) callback(status, GuildPM());
            });
}

// A guild is handed over only with status 1; the failures carry nullopt.
void Network::GetGHInfo(int gid, std::function<void(int, std::optional<GuildData>)> callback) {
  GuildPost(ServerConfig::getgh, true,
            {{"nickname", userdata.nickname},
             {"gid", std::to_string(gid)},
             {"scode", userdata.scode},
             {"sid", userdata.uid}},
            [callback](int status, const Json& reply) {
              if (!callback) return;
              if (status == 1) {
                // A reply without "data" still gives a guild, built from an empty object, so the
                // optional is always filled for status 1.
                GuildData guild(reply.contains("data") ? reply["data"] : Json::object());
                // The members come beside "data" under "member", not inside it, and are joined to
                // the guild here. A missing list leaves the guild without players.
                guild.players = ReadList<GuildPlayer>(reply, "member");
                return callback(1, guild);
              }
              if (Knows(status, {-1, -2, kTransportFailed, kNoReply})) callback(status, std::nullopt);
            });
}

// The country comes from the user's own data, while the language is the caller's choice. A server
// code other than 1, -1 or -2 ends without a callback.
void Network::GHCreate(const std::string& name, int icon, const std::string& desc, int joinType,
                       const std::string& lang, int limit, GuildReplyHandler callback) {
  GuildPost(ServerConfig::creategh, true,
            {{"nickname", userdata.nickname},
             {"name", name},
             {"scode", userdata.scode},
             {"sid", userdata.uid},
             {"icon", std::to_string(icon)},
             {"desc", desc},
             {"joinType", std::to_string(joinType)},
             {"limit", std::to_string(limit)},
             {"country", userdata.country},
             {"lang", lang}},
            KnownCodes(std::move(callback), {-1, -2, 1}));
}

// The refusals -1 to -7 reach the caller as the server sent them. A further code needs an entry in
// this list before the callback can see it.
void Network::GHApply(int gid, int level, GuildReplyHandler callback) {
  GuildPost(ServerConfig::ghappay, true,
            {{"nickname", userdata.nickname},
             {"scode", userdata.scode},
             {"sid", userdata.uid},
             {"gid", std::to_string(gid)},
             {"level", std::to_string(level)},
             {"country", userdata.country}},
            KnownCodes(std::move(callback), {-1, -2, -3, -4, -5, -6, -7, 1}));
}

// Serves both leaving and removing another member. "sid" is the one who leaves and "actuid" the
// one who acts: for user "7", an empty uid sends 7 and 7, while uid "12" sends 12 and 7. The check
// for a user id looks at the acting user, not at the argument.
void Network::GHExit(GuildReplyHandler callback, const std::string& uid) {
  GuildPost(ServerConfig::ghexit, true,
            {{"nickname", userdata.nickname},
             {"scode", userdata.scode},
             {"sid", uid.empty() ? userdata.uid : uid},
             {"country", userdata.country},
             {"actuid", userdata.uid}},
            KnownCodes(std::move(callback), {-1, 1}));
}

// All settings travel together, so a caller who changes one has to pass the present values of the
// others too. No guild id is sent; the request identifies only the user.
void Network::GHSetting(int icon, const std::string& desc, int joinType, const std::string& lang, int limit,
                        GuildReplyHandler callback) {
  GuildPost(ServerConfig::ghgonggao, true,
            {{"nickname", userdata.nickname},
             {"scode", userdata.scode},
             {"sid", userdata.uid},
             {"country", userdata.country},
             {"lang", lang},
             {"icon", std::to_string(icon)},
             {"desc", desc},
             {"joinType", std::to_string(joinType)},
             {"limit", std::to_string(limit)}},
            KnownCodes(std::move(callback), {-1, 1}));
}

// "sid" is the acting user and "user" the member whose "zhiwei" is to be set; swapping them would
// name the wrong person.
void Network::GHCommission(const std::string& user, int zhiwei, GuildReplyHandler callback) {
  GuildPost(ServerConfig::ghrenming, true,
            {{"nickname", userdata.nickname},
             {"scode", userdata.scode},
             {"sid", userdata.uid},
             {"country", userdata.country},
             {"user", user},
             {"zhiwei", std::to_string(zhiwei)}},
            KnownCodes(std::move(callback), {-1, 1}));
}

// The caller sees -2 as -1, so both refusals look alike in the status. The reply still holds the
// server's code for a caller who needs the difference. -2 stays in the list because unlisted codes
// are dropped before the translation.
void Network::GHSendMsg(const std::string& gid, const std::string& content,
                        QuarnelFW::GuildMessageType msgtype, int limit, GuildReplyHandler callback) {
  GuildPost(ServerConfig::ghmsg, true,
            {{"nickname", userdata.nickname},
             {"scode", userdata.scode},
             {"sid", userdata.uid},
             {"country", userdata.country},
             {"gid", gid},
             {"content", content},
             {"msgtype", std::to_string(static_cast<int>(msgtype))},
             {"limit", std::to_string(limit)}},
            KnownCodes(std::move(callback), {-1, -2, 1}, [](int code) { return code == -2 ? -1 : code; }));
}

// Status 1 brings the messages read from "data"; -1 and the local failures bring an empty list.
void Network::GHMsgList(const std::string& gid,
                        std::function<void(int, std::vector<GuildMessage>)> callback) {
  GuildPost(ServerConfig::ghmsglist, true,
            {{"nickname", userdata.nickname},
             {"scode", userdata.scode},
             {"sid", userdata.uid},
             {"country", userdata.country},
             {"gid", gid}},
            ListReply(std::move(callback)));
}

// A success hands back one message built from the reply's "data", or from an empty object if that
// is missing. The failures carry nullopt.
void Network::GHSendHelp(int msgid, QuarnelFW::GuildHelpType helptype,
                         std::function<void(int, std::optional<GuildMessage>)> callback) {
  GuildPost(ServerConfig::ghhelp, true,
            {{"nickname", userdata.nickname},
             {"scode", userdata.scode},
             {"sid", userdata.uid},
             {"country", userdata.country},
             {"msgid", std::to_string(msgid)},
             {"helptype", std::to_string(static_cast<int>(helptype))}},
            [callback](int status, const Json& reply) {
              if (!callback) return;
              if (status == 1)
                return callback(1, GuildMessage(reply.contains("data") ? reply["data"] : Json::object()));
              // The server's -3 is told as -2, so the caller handles a single status for both.
              // This has to come before the test below, which does not know -3 and would drop it.
              if (status == -3) return callback(-2, std::nullopt);
              if (Knows(status, {-1, -2, kTransportFailed, kNoReply})) callback(status, std::nullopt);
            });
}

// The help type is sent as its number, so the enum's values are part of the agreement with the
// server and must not be renumbered.
void Network::GHHelpList(QuarnelFW::GuildHelpType helptype,
                         std::function<void(int, std::vector<GuildHelp>)> callback) {
  GuildPost(ServerConfig::ghhelplist, true,
            {{"nickname", userdata.nickname},
             {"scode", userdata.scode},
             {"sid", userdata.uid},
             {"country", userdata.country},
             {"helptype", std::to_string(static_cast<int>(helptype))}},
            ListReply(std::move(callback)));
}

// Only 1 and -1 from the server reach the callback, with the whole reply; what it contains is left
// to the caller to read.
void Network::GHHelpGet(int helpid, GuildReplyHandler callback) {
  GuildPost(ServerConfig::ghhelpget, true,
            {{"nickname", userdata.nickname},
             {"scode", userdata.scode},
             {"sid", userdata.uid},
             {"country", userdata.country},
             {"helpid", std::to_string(helpid)}},
            KnownCodes(std::move(callback), {-1, 1}));
}
