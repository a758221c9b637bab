// Leaderboards: uploads, pages, past boards, opponents, and boards kept in memory and in cache files.
#include <cstdlib>
#include <functional>

#include "game/online/backend/config.h"
#include "game/online/backend/json_read.h"
#include "game/online/network.h"

using QuarnelFW::ErrorCode;
using QuarnelFW::JsonInt;
using QuarnelFW::PMData;
using QuarnelFW::PMRank;
using QuarnelFW::ServerConfig;

namespace {

constexpr const char* kReadFailed = "获取排行榜数据失败";

// Names one page of one board for the file cache. Type 1, start 0, count 100, country "CN" and no
// continent give "1s0c100cnCNct", so the same board asked for with another start or count has its
// own entry.
std::string FileKey(int pmtype, int start, int count, const std::string& country,
                    const std::string& continent) {
  return std::to_string(pmtype) + "s" + std::to_string(start) + "c" + std::to_string(count) + "cn" + country +
         "ct" + continent;
}

// A failed transfer passes the transport's error on; a refused reply (no payload, code -1) fails with
// `failText`; code 1 passes the reply; any other code says nothing. `remember`, when given, hears of a
// refusal (false) or a board (true) before the caller does, whether or not there is a caller.
Network::ReplyHandler BoardReply(
    Network::ReplyHandler callback, const char* failText,
    std::function<void(bool board, const Network::Json& reply)> remember = nullptr) {
  // The reply comes after the calling method has returned, so everything is captured by value.
  // `failText` is kept as a bare pointer and must outlive the request, as a string literal does.
  return [callback, failText, remember](bool ok, const Network::Json& reply) {
    if (!ok) {
      if (callback) callback(false, reply);
      return;
    }
    auto code = JsonInt(reply, "code");
    if (reply.is_null() || code == -1) {
      if (remember) remember(false, reply);
      if (callback) callback(false, Network::error_msg(ErrorCode::Fail, failText));
    } else if (code == 1) {
      if (remember) remember(true, reply);
      if (callback) callback(true, reply);
    }
  };
}

// Names a whole board in memory, as in "1cnCNct". Start and count are left out on purpose of the
// key's use: pages fetched separately merge into one board. Past boards use the same key with
// "hist" added.
std::string MemoryKey(int pmtype, const std::string& country, const std::string& continent) {
  return std::to_string(pmtype) + "cn" + country + "ct" + continent;
}

// Every board request names the player, its server, the board and the region it is about.
Network::Form BoardForm(int64_t time, const Network::UserData& user, int pmtype, const std::string& country,
                        const std::string& continent) {
  return Network::Form{
      {"time", std::to_string(time)}, {"nickname", user.nickname}, {"pmtype", std::to_string(pmtype)},
      {"scode", user.scode},          {"sid", user.uid},           {"country", country},
      {"continent", continent}};
}

}  // namespace

// The region comes from the player's own record, not from the caller. No `remember` is given, so
// an upload leaves the boards in memory as they were until the next fetch.
void Network::UploadPM(int pmtype, int64_t ceng, int64_t endtime, const std::string& ext1,
                       const std::string& ext2, ReplyHandler callback, int pmlimit) {
  int64_t time = RequestTime();
  Form form = BoardForm(time, userdata, pmtype, userdata.country, userdata.continent);
  form.Set("ceng", std::to_string(ceng));
  form.Set("ext1", ext1);
  form.Set("ext2", ext2);
  form.Set("icon", std::to_string(userdata.icon));
  form.Set("iconk", std::to_string(userdata.iconk));
  form.Set("end", std::to_string(endtime));
  form.Set("pmlimit", std::to_string(pmlimit));
  Post(GameServerUrl(ServerConfig::uploadpm, form), time, 5, std::nullopt,
       BoardReply(callback, "上传排行榜数据失败"));
}

// Only fetches: neither the memory board nor the cache file is touched here. GetPMCache wraps this
// call and does the storing.
void Network::GetPM(int pmtype, const std::string& country, const std::string& continent,
                    ReplyHandler callback, bool needsum, int count, int start) {
  int64_t time = RequestTime();
  Form form = BoardForm(time, userdata, pmtype, country, continent);
  form.Set("needsum", needsum ? "1" : "0");
  form.Set("count", std::to_string(count));
  form.Set("start", std::to_string(start));
  Post(GameServerUrl(ServerConfig::getpm, form), time, 5, std::nullopt, BoardReply(callback, kReadFailed));
}

void Network::GetPMHist(int pmtype, int64_t endtime, const std::string& country, const std::string& continent,
                        ReplyHandler callback, int count, int start) {
  int64_t time = RequestTime();
  Form form = BoardForm(time, userdata, pmtype, country, continent);
  form.Set("end", std::to_string(endtime));
  form.Set("count", std::to_string(count));
  form.Set("start", std::to_string(start));
  // The board is stored before the caller's callback runs, so that callback can already read it
  // through GetTempRankDataHist. A refusal drops the stored past board, while a transport error
  // leaves it alone.
  Post(GameServerUrl(ServerConfig::getpmhist, form), time, 5, std::nullopt,
       BoardReply(callback, kReadFailed, [this, pmtype, country, continent](bool board, const Json& reply) {
         if (board)
           SaveTempRankData(MemoryKey(pmtype, country, continent) + "hist", reply);
         else
           ClearTempRankDataHist(pmtype, country, continent, 0, 100);
       }));
}

void Network::GetMatch(int pmtype, int64_t ceng, const std::string& country, const std::string& continent,
                       ReplyHandler callback, int count) {
  int64_t time = RequestTime();
  Form form = BoardForm(time, userdata, pmtype, country, continent);
  form.Set("ceng", std::to_string(ceng));
  form.Set("count", std::to_string(count));
  Post(GameServerUrl(ServerConfig::getmatch, form), time, 5, std::nullopt,
       BoardReply(callback, "获取匹配对手数据失败"));
}

// Answers from the cache file at once when it can, then asks the server if that copy may be old.
// The callback runs at most once: with the cached page, or else with the outcome of the request.
void Network::GetPMCache(int refreshTime, int pmtype, const std::string& country,
                         const std::string& continent, ReplyHandler callback, bool needsum, int count,
                         int start) {
  const std::string fileKey = FileKey(pmtype, start, count, country, continent);
  const std::string memoryKey = MemoryKey(pmtype, country, continent);
  Json cached = GetCacheData(fileKey);
  const bool delivered = !cached.is_null();
  if (delivered) {
    SaveTempRankData(memoryKey, cached);
    if (callback) callback(true, cached);
    // A cached page with no recorded fetch time is shown but still fetched again. With refreshTime
    // 60 and a fetch at 1000, a call at 1050 stops here and one at 1060 goes on to the server. The
    // absolute difference keeps a clock set far back from making the page look fresh.
    auto fetched = pmCacheTime.find(fileKey);
    if (fetched != pmCacheTime.end() && std::llabs(GetCurTime() - fetched->second) < refreshTime) return;
  }
  GetPM(
      pmtype, country, continent,
      [this, fileKey, memoryKey, delivered, callback](bool ok, const Json& reply) {
        if (ok) {
          // The time is recorded only for a successful fetch, so after a failure the next call
          // tries the server again.
          pmCacheTime[fileKey] = GetCurTime();
          SaveCache(fileKey, reply);
          // The caller already has its answer, so the new page goes only to the file here. The
          // next GetPMCache call for this page loads it from there into memory.
          if (delivered) return;
          SaveTempRankData(memoryKey, reply);
          if (callback) callback(true, reply);
          return;
        }
        // BoardReply gives Fail for a refused request, and then the cached page goes too. Other
        // errors, such as a lost connection, keep the file so it can still be shown. The old fetch
        // time may stay behind, as it is consulted only when a cached page is found.
        if (JsonInt(reply, "errorcode") == ErrorCode::Fail) ClearCache(fileKey);
        if (!delivered && callback) callback(false, reply);
      },
      needsum, count, start);
}

// Merges a reply into the board under `key`, creating the board if needed. Existing rank objects
// are updated in place rather than replaced, so holders of their shared pointers see the new
// values.
void Network::SaveTempRankData(const std::string& key, const Json& ret) {
  PMData& board = tempRankData[key];
  // `ret` is const, so a missing member can't be created by the lookup and has to be tested for
  // first. Without "data" the player's own rank is given a null value.
  const Json data = ret.is_object() && ret.contains("data") ? ret["data"] : Json();
  if (board.myRank)
    board.myRank->SetData(data);
  else
    board.myRank = std::make_shared<PMRank>(data);
  // A reply with no rows still updates the player's own rank above, but leaves the earlier rows
  // and their order alone.
  if (!ret.is_object() || !ret.contains("list") || !ret["list"].is_array() || ret["list"].empty()) return;
  if (!board.rankList) board.rankList.emplace();
  for (const Json& item : ret["list"]) {
    if (!item.is_object()) continue;
    std::string sid = QuarnelFW::JsonText(item, "pm_sid").value_or("");
    auto& rows = *board.rankList;
    // Rows are matched by player, so one seen again is updated and not listed twice. Rows missing
    // from this reply stay: after a first page of 100 players and a second of 100 others, the
    // board holds 200.
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r->sid == sid; });
    if (row != rows.end())
      (*row)->SetData(item);
    else
      rows.push_back(std::make_shared<PMRank>(item));
  }
  // New or changed rows can belong anywhere in the order, so the whole board is sorted and
  // numbered again after the merge.
  board.SortAndNumber();
}

// Returns null when no such board was stored. The pointer leads into the stored entry, so it must
// not be used after ClearTempRankData has erased that entry.
const PMData* Network::GetTempRankData(int pmType, const std::string& country,
                                       const std::string& continent) const {
  auto it = tempRankData.find(MemoryKey(pmType, country, continent));
  return it == tempRankData.end() ? nullptr : &it->second;
}

const PMData* Network::GetTempRankDataHist(int pmType, const std::string& country,
                                           const std::string& continent) const {
  auto it = tempRankData.find(MemoryKey(pmType, country, continent) + "hist");
  return it == tempRankData.end() ? nullptr : &it->second;
}

// Start and count pick only the cache page to clear; the board in memory goes as a whole, with all
// its merged pages. The result tells whether there was a board in memory and says nothing about
// the file.
bool Network::ClearTempRankData(int pmType, const std::string& country, const std::string& continent,
                                int start, int count) {
  ClearCache(FileKey(pmType, start, count, country, continent));
  return tempRankData.erase(MemoryKey(pmType, country, continent)) > 0;
}

// Works like ClearTempRankData on the "hist" entry, so the current board in memory stays.
bool Network::ClearTempRankDataHist(int pmType, const std::string& country, const std::string& continent,
                                    int start, int count) {
  ClearCache(FileKey(pmType, start, count, country, continent));
  return tempRankData.erase(MemoryKey(pmType, country, continent) + "hist") > 0;
}
