#pragma once
// The backend client: one instance per process, Network::instance. Every backend operation
// fills a form of text parameters; the transport signs it into a query, posts it from a task
// that the framework host (QrlFW) advances frame by frame, sends it again on failure, checks
// the signed reply, optionally keeps the reply in a cache file, and hands the parsed JSON
// object, or a locally made error object, to the operation's handler on the main thread.
//
// A JSON value that is null stands for "no reply" (a reply that was empty or failed the check).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/http.h"
#include "engine/platform/base64.h"
#include "engine/platform/gzip.h"
#include "engine/sequence/sequence.h"
#include "game/online/backend/error_code.h"
#include "game/online/backend/pm_rank.h"
#include "game/online/guild_data.h"

namespace QuarnelFW {
class QrlFW;
}

// How an object stands in the cloud save's document: by its JSON mapping, unless a record
// brings its own traits (the player record keeps its save-file encoding).
template <class T>
struct CloudSaveTraits {
  static nlohmann::json ToValue(const T& object) { return nlohmann::json(object); }
  static T FromValue(const nlohmann::json& value) { return value.get<T>(); }
};

class Network {
 public:
  using Json = nlohmann::json;
  using ReplyHandler = std::function<void(bool ok, const Json& reply)>;
  using TextHandler = std::function<void(bool ok, const std::string& text)>;
  using ProgressHandler = std::function<void(int64_t downloaded, int64_t total)>;
  using FailureHandler = std::function<void(const std::string& why)>;
  using Body = std::optional<engine::HttpForm>;

  // A request form: text keys, each once, in the order they were set. A request is written as
  // its list of entries, `Form{{"time", t}, {"sid", sid}}`, in the order they go on the wire.
  class Form {
   public:
    Form() = default;
    Form(std::initializer_list<std::pair<std::string, std::string>> entries) {
      for (const auto& [key, value] : entries) Set(key, value);
    }
    void Set(const std::string& key, std::string value);
    std::string& operator[](const std::string& key);
    bool empty() const { return entries_.empty(); }
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
    std::vector<std::pair<std::string, std::string>>& entries() { return entries_; }

   private:
    std::vector<std::pair<std::string, std::string>> entries_;
  };

  struct GameInitState {
    bool options1 = false;  // interstitial advertisements off for this run
    bool needUpdate = false;
    std::string storeid;
    int updatelevel = 0;
  };
  using GameInitCallback = std::function<void(const GameInitState&)>;

  // The account and server-login state that requests read.
  struct UserData {
    std::string sid, scode, username, pwd, kf, country, continent, serip, paramsip, nickname, uid, secret,
        savepwd;
    int savever = 0;
    int icon = 0;
    int iconk = 0;
    std::string channel;
  };

  // The backend's payment order (not the SDK bridge's order).
  struct Order {
    std::string sdk = "2";
    std::string scode = "scode";
    std::string username = "username";
    int64_t setup = 0;
    std::string channel = "channel";
    std::string version = "1.0.0";
    std::string order = "订单号";
    std::string openid;
    std::string libaoid = "0";
    std::string proid;
    // The ten values joined by "||".
    std::string ToString() const;
  };

  // One downloadable bundle; size and md5 when the list gives them (-1 and "" otherwise).
  struct UpdateList {
    int ver = 0;
    std::string abname;
    int64_t size = -1;
    std::string md5;
    UpdateList() = default;
    UpdateList(int v, std::string name, int64_t bytes = -1, std::string digest = "")
        : ver(v), abname(std::move(name)), size(bytes), md5(std::move(digest)) {}
  };
  // A progress report of DownloadUpdate; Total 0 in the final report.
  struct DownloadData {
    int index = 0;
    int FileCount = 0;
    std::string ABName;
    int64_t Downloaded = 0;
    int64_t Total = 0;
  };

  // One action-log entry.
  struct ActionLog {
    std::string actionType;
    int64_t time = 0;
    std::string action;
    std::string data;
  };

  // The one client of the process.
  static Network instance;

  bool Pause = false;           // while set, running downloads stop
  bool IsPauseRequest = false;  // while set, request tasks wait before they send
  std::string token;
  UserData userdata;
  Json server_list;        // null until a server-list reply
  int64_t cursertime = 0;  // the server clock, Unix seconds
  int64_t day_end = 0, day_end_last = 0, week_end = 0, week_end_last = 0, month_end = 0;
  std::map<std::string, Json> dicLevelData;
  std::map<std::string, int64_t> pmCacheTime;
  std::map<std::string, QuarnelFW::PMData> tempRankData;
  Json verlist = Json::array();
  bool needUpdate = false;
  std::string storeid;
  int updatelevel = 0;
  std::optional<GameInitState> gameInitState;  // none until the verdict arrives
  GameInitCallback gameInitCallback;           // the one waiting callback
  int64_t lastGetLevelTime = 0, lastGetLevelCacheTime = 0;

  // --- transport ---------------------------------------------------------------------------
  // Request timeout in whole seconds (the settings').
  static int Timeout();
  // Unix seconds of the device clock.
  static int64_t GetCurTime();
  // GetCurTime plus the request-time offset shared with the backend.
  static int64_t RequestTime();
  static std::string md5(const std::string& text);
  // Puts the entries in key order (by UTF-16 code units).
  static void DictionarySort(Form& form);
  // "&key=value…&sign=<md5>": every value is signed, filtered keys stay out of the query.
  static std::string Form_to_Http(Form form, const std::vector<std::string>& filter = {});
  // The verified reply as an object (a bare array arrives as its member "list"), or null.
  static Json Http_to_Json(const std::string& result, int64_t time, bool needUrlDecode = false);
  // Http_to_Json; a payload that passes the digest but is unreadable (not JSON, nested too deep,
  // a number beyond 64 bits) also sets `refused` to the reason. Such a reply reaches the
  // operation as (false, error object Fail) and is not sent again.
  static Json CheckReply(const std::string& result, int64_t time, bool needUrlDecode, std::string* refused);
  // The outcome of the reply check: the object (null when unverifiable) and, for a payload that
  // passed the digest but cannot be read, why.
  struct CheckedReply {
    Json object;
    std::string refused;
  };
  // Replies from this size on are checked (digest and parse) on a thread of their own, so that
  // no frame digests megabytes; the result comes back on the main thread a frame or more later.
  static constexpr size_t kCheckInFrameBytes = 64u << 10;
  // Reply checks running apart whose result has not yet come back.
  static int ChecksApart();
  static Json error_msg(int code, const std::string& msg);
  // A failed send as an operation reports it: a lost network in the operation's own words
  // (`noNetworkText`), any other failure (an unreadable reply) as the transport gave it.
  static Json FailureSaying(const Json& failure, const std::string& noNetworkText);
  // The endpoint of an address (up to its query's first "&"): what logs may show of it.
  static std::string EndpointOf(const std::string& url);

  // The retry chain: sends at most retry + 1 times, each send after the previous one failed,
  // and hands the handler exactly one result. A non-empty cache key makes each send a cached one.
  void Post(const std::string& url, int64_t time, int retry, Body form, ReplyHandler callback);
  void Post(const std::string& url, int64_t time, int retry, Body form, const std::string& cachekey,
            ReplyHandler callback);
  // One plain send: (true, checked reply or null) or (false, error object NoNetwork, or Fail for
  // an unreadable reply).
  void PostOnce(const std::string& url, int64_t time, Body form, ReplyHandler callback);
  // One cached send: a reply with code 1 replaces the cache file; any other reply is answered
  // from the cache file when one reads back.
  void PostCached(const std::string& url, Body form, const std::string& cachekey, ReplyHandler callback);
  // The request task on the framework host: (true, body text) or, after the Timeout wait,
  // (false, the HTTP client's error text).
  void PostText(const std::string& url, Body form, TextHandler callback);

  // --- cache files (a folder "cache" in the persistent data folder) --------------------------
  Json GetCacheData(const std::string& cachekey);
  int GetCacheTime(const std::string& cachekey);
  bool SaveCache(const std::string& key, const Json& o);
  bool SaveCache(const std::string& key, const std::string& result, bool needEncode = true);
  void ClearCache(const std::string& key);
  // The cache file of a key; empty for the empty key.
  static std::string CachePath(const std::string& key);

  // --- downloads -----------------------------------------------------------------------------
  // Resumable: continues a partial file from its length. Reports (downloaded, total) each frame
  // bytes arrive and once complete; a failure reaches onFail (Pause ends it without a report).
  void DownloadFile(const std::string& url, const std::string& filePath, ProgressHandler callBack,
                    FailureHandler onFail = nullptr);

  // --- framework host and error log ----------------------------------------------------------
  static QuarnelFW::QrlFW* GetQrlFW();
  static QuarnelFW::QrlFW* FW() { return GetQrlFW(); }
  void SendErrorLog(const std::string& log);

  // --- start-up report and verdict -----------------------------------------------------------
  // Run once after the first scene has loaded: makes the host and sends the start-up report.
  static void onAfterSceneLoad();
  void GameInit();
  // Main thread. Calls `callback` with the verdict at once when it is known; otherwise keeps it
  // (replacing a callback kept before) until the verdict arrives.
  void GetGameInitState(GameInitCallback callback);
  // The verdict has arrived: keep it, copy its update members, and call the waiting callback.
  void ReceiveGameInitState(const GameInitState& state);
  static std::string GetLocale();
  void JumpToUpdate();
  void JumpToAppStore();
  static void RateToOther(const std::string& appPkg, const std::string& marketPkg);

  // --- accounts, server login, cloud save, orders ---------------------------------------------
  void Login(const std::string& uname, const std::string& pwd, ReplyHandler callback);
  void Register(const std::string& uname, const std::string& pwd, ReplyHandler callback);
  void GetServerList(ReplyHandler callback);
  // Logs in to the game server of a code from the server list (empty: the last login's code).
  // A code that is no DNS label, or that the list does not hold, fails with NotExist unsent.
  // The server address and identity change only when the server accepts the login.
  void Login_Server(const std::string& scode, ReplyHandler callback);
  void SetNickname(const std::string& nickname, ReplyHandler callback);
  void GetServerTime(ReplyHandler callback);
  // Saves an object in the cloud (gzip, then Base64, in the body); success only for code 1.
  template <class T>
  void SaveData(const T& playerdata, ReplyHandler callback,
                const std::vector<std::pair<std::string, std::string>>& otherParam = {}) {
    SendSaveData(PackSave(Json{{"gamedata_data", CloudSaveTraits<T>::ToValue(playerdata)}}),
                 std::move(callback), otherParam);
  }
  // Loads the cloud save: (true, reply, object); (true, null, none) when nothing is saved; a
  // save that cannot be decoded is (false, error Fail, none).
  template <class T>
  void LoadData(std::function<void(bool, const Json&, std::optional<T>)> callback) {
    RequestLoadData([callback](bool ok, const Json& reply, const std::string* packed) {
      if (!callback) return;
      if (!packed) return callback(ok, reply, std::nullopt);
      Json document = UnpackSave(*packed);
      try {
        if (document.is_object() && document.contains("gamedata_data"))
          return callback(true, reply, CloudSaveTraits<T>::FromValue(document["gamedata_data"]));
      } catch (const std::exception&) {
      }
      callback(false, error_msg(QuarnelFW::ErrorCode::Fail, "存档数据无法读取"), std::nullopt);
    });
  }
  void NewPayOrder(const Order& order, ReplyHandler callback);
  // The cloud save's packing: the document's JSON text, gzip, Base64; UnpackSave gives null for
  // anything that is not such a text (or that would unpack beyond kMaxSaveBytes).
  static std::string PackSave(const Json& document);
  static Json UnpackSave(const std::string& packed);
  static constexpr size_t kMaxSaveBytes = 16u << 20;
  // The login check sent as "lver".
  static std::string LoginCheck();
  static bool IsServerCode(const std::string& code);
  // The chosen game server's address of an endpoint with a query.
  std::string GameServerUrl(const std::string& endpoint, const Form& form) const;

  // --- leaderboard ---------------------------------------------------------------------------
  void UploadPM(int pmtype, int64_t ceng, int64_t endtime, const std::string& ext1, const std::string& ext2,
                ReplyHandler callback, int pmlimit = 0);
  void UploadPM(int pmtype, int64_t ceng, int64_t endtime, ReplyHandler callback) {
    UploadPM(pmtype, ceng, endtime, "", "", std::move(callback));
  }
  void UploadPM(int pmtype, int64_t ceng, int64_t endtime, const std::string& ext1, ReplyHandler callback) {
    UploadPM(pmtype, ceng, endtime, ext1, "", std::move(callback));
  }
  void GetPM(int pmtype, const std::string& country, const std::string& continent, ReplyHandler callback,
             bool needsum = false, int count = 100, int start = 0);
  void GetPMHist(int pmtype, int64_t endtime, const std::string& country, const std::string& continent,
                 ReplyHandler callback, int count = 100, int start = 0);
  void GetMatch(int pmtype, int64_t ceng, const std::string& country, const std::string& continent,
                ReplyHandler callback, int count = 10);
  // A current page through its cache file: the cached page at once, and a fetch unless the page
  // was fetched less than refreshTime seconds ago.
  void GetPMCache(int refreshTime, int pmtype, const std::string& country, const std::string& continent,
                  ReplyHandler callback, bool needsum = false, int count = 100, int start = 0);
  void SaveTempRankData(const std::string& key, const Json& ret);
  const QuarnelFW::PMData* GetTempRankData(int pmType, const std::string& country = "",
                                           const std::string& continent = "") const;
  const QuarnelFW::PMData* GetTempRankDataHist(int pmType, const std::string& country = "",
                                               const std::string& continent = "") const;
  bool ClearTempRankData(int pmType, const std::string& country = "", const std::string& continent = "",
                         int start = 0, int count = 100);
  bool ClearTempRankDataHist(int pmType, const std::string& country = "", const std::string& continent = "",
                             int start = 0, int count = 100);

  // --- levels, sheets, versions, updates -----------------------------------------------------
  void GetLevelConfig(ReplyHandler callback);
  void GetLevelConfig(const std::string& mode, int startNum, int limit, int group = 0,
                      ReplyHandler callback = nullptr);
  Json GetLevelByNum(const std::string& mode, int num) const;
  void GetLevelData(const std::string& code, int cacheTime, ReplyHandler callback);
  void SaveLevel(const std::string& levelid, const std::string& leveldata,
                 const std::vector<std::pair<std::string, std::string>>& otherData, ReplyHandler callback);
  void LoadLevel(const std::string& levelid, ReplyHandler callback);
  void GetExcel(const std::string& code, ReplyHandler callback);
  void CheckUpdate(const std::string& code,
                   std::function<void(bool, std::optional<std::vector<UpdateList>>)> callback);
  // Downloads every missing bundle of the list into the data folder, each as name + ".temp"
  // until complete. A failure reaches onFail and stops the list.
  void DownloadUpdate(std::vector<UpdateList> list, std::function<void(const DownloadData&)> callback,
                      int index = 0, FailureHandler onFail = nullptr);
  void CheckVersion(int level, std::function<void(bool, int)> callback);

  // --- mail, notices, gift codes, activities, feedback, action log ----------------------------
  void GetMail(const std::string& lastid, const std::string& language, ReplyHandler callback);
  void GetMail(const std::string& lastid, ReplyHandler callback) { GetMail(lastid, "", std::move(callback)); }
  void GetNotice(const std::string& lastid, const std::string& language, ReplyHandler callback);
  void GetNotice(const std::string& lastid, ReplyHandler callback) {
    GetNotice(lastid, "", std::move(callback));
  }
  void LibaoCard(const std::string& card_code, ReplyHandler callback);
  void GetHuodong(const std::string& last, ReplyHandler callback);
  void GetHuodongById(const std::string& id, ReplyHandler callback);
  void Feedback(const std::string& adid, const std::string& msg, const std::string& mail,
                const std::string& data1, const std::string& data2, ReplyHandler callback);
  void Feedback(const std::string& adid, const std::string& msg, ReplyHandler callback) {
    Feedback(adid, msg, "", "", "", std::move(callback));
  }
  void UploadLog(const std::vector<ActionLog>& listLog, ReplyHandler callback);

  // --- guilds (on the chosen game server) ----------------------------------------------------
  using GuildReplyHandler = std::function<void(int code, const Json& reply)>;
  void GetGHList(const std::string& search, const std::string& country,
                 std::function<void(int, std::vector<QuarnelFW::GuildData>)> callback, int count, int start,
                 int maxmember);
  void GetGHPM(const std::string& country, std::function<void(int, QuarnelFW::GuildPM)> callback, int count,
               int start);
  void GetGHInfo(int gid, std::function<void(int, std::optional<QuarnelFW::GuildData>)> callback);
  void GHCreate(const std::string& name, int icon, const std::string& desc, int joinType,
                const std::string& lang, int limit, GuildReplyHandler callback);
  void GHApply(int gid, int level, GuildReplyHandler callback);
  // Leaves the guild, or with another member's uid removes that member.
  void GHExit(GuildReplyHandler callback, const std::string& uid = "");
  void GHSetting(int icon, const std::string& desc, int joinType, const std::string& lang, int limit,
                 GuildReplyHandler callback);
  void GHCommission(const std::string& user, int zhiwei, GuildReplyHandler callback);
  void GHSendMsg(const std::string& gid, const std::string& content, QuarnelFW::GuildMessageType msgtype,
                 int limit, GuildReplyHandler callback);
  void GHMsgList(const std::string& gid,
                 std::function<void(int, std::vector<QuarnelFW::GuildMessage>)> callback);
  void GHSendHelp(int msgid, QuarnelFW::GuildHelpType helptype,
                  std::function<void(int, std::optional<QuarnelFW::GuildMessage>)> callback);
  void GHHelpList(QuarnelFW::GuildHelpType helptype,
                  std::function<void(int, std::vector<QuarnelFW::GuildHelp>)> callback);
  void GHHelpGet(int helpid, GuildReplyHandler callback);

  // --- game-master check ---------------------------------------------------------------------
  // callback(true) when the backend accepts the code, (false) when it refuses it; nothing when
  // the request fails, the reply is unreadable or it echoes another request time.
  void GMEntry(const std::string& code, std::function<void(bool)> callback);

  // The platform code the backend knows (11 on Android), as decimal text, and its name.
  static std::string PlatformCode();
  static std::string PlatformName();

  // Forgets the verdict and the waiting callback (tests).
  void ResetGameInit();
  // Back to a fresh client: account, clocks, verdict, flags (tests).
  void ResetForTests();

 private:
  // The opening keys of the requests that describe the device (time, platform, build, locale)
  // and of those that describe only the package; each request appends its own keys after them.
  // Both start with the request time, the platform and the build (BuildForm).
  static Form BuildForm(int64_t time);
  static Form DeviceForm(int64_t time);
  static Form PackageForm(int64_t time);
  void GetActivities(const std::string& url, const std::string& last, ReplyHandler callback);
  struct RetryRecord;
  void Send(const std::shared_ptr<RetryRecord>& record);
  // The reply check with a given signing key: touches nothing else, so any thread may run it.
  static CheckedReply CheckReplyText(const std::string& result, int64_t time, bool needUrlDecode,
                                     const std::string& key);
  void CheckReplyApart(std::string text, int64_t time, bool needUrlDecode,
                       std::function<void(CheckedReply)> done);
  void SendSaveData(const std::string& packed, ReplyHandler callback,
                    const std::vector<std::pair<std::string, std::string>>& otherParam);
  void RequestLoadData(std::function<void(bool, const Json&, const std::string* packed)> handler);
  void GuildPost(const std::string& endpoint, bool needsUid,
                 const std::vector<std::pair<std::string, std::string>>& keys,
                 std::function<void(int status, const Json& reply)> handler);
  engine::Sequence CorPost(std::string url, Body form, TextHandler callback);
  engine::Sequence CorDownloadFile(std::string url, std::string filePath, ProgressHandler callBack,
                                   FailureHandler onFail);
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Network::ActionLog, actionType, time, action, data)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Network::UserData, sid, scode, username, pwd, kf, country, continent,
                                   serip, paramsip, nickname, uid, secret, savepwd, savever, icon, iconk,
                                   channel)

namespace QuarnelFW {
using ::Network;
}
