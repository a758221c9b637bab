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
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/http.h"
#include "engine/sequence/sequence.h"
#include "game/online/backend/error_code.h"

namespace QuarnelFW {
class QrlFW;
}

class Network {
 public:
  using Json = nlohmann::json;
  using ReplyHandler = std::function<void(bool ok, const Json& reply)>;
  using TextHandler = std::function<void(bool ok, const std::string& text)>;
  using ProgressHandler = std::function<void(int64_t downloaded, int64_t total)>;
  using FailureHandler = std::function<void(const std::string& why)>;
  using Body = std::optional<engine::HttpForm>;

  // A request form: text keys, each once, in the order they were set.
  class Form {
   public:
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
  static Json error_msg(int code, const std::string& msg);
  // The endpoint of an address (up to its query's first "&"): what logs may show of it.
  static std::string EndpointOf(const std::string& url);

  // The retry chain: sends at most retry + 1 times, each send after the previous one failed,
  // and hands the handler exactly one result. A non-empty cache key makes each send a cached one.
  void Post(const std::string& url, int64_t time, int retry, Body form, ReplyHandler callback);
  void Post(const std::string& url, int64_t time, int retry, Body form, const std::string& cachekey,
            ReplyHandler callback);
  // One plain send: (true, checked reply or null) or (false, error object NoNetwork).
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

  // --- game-master check ---------------------------------------------------------------------
  // callback(true) when the backend accepts the code, (false) when it refuses it; nothing when
  // the request fails, the reply is unreadable or it echoes another request time.
  void GMEntry(const std::string& code, std::function<void(bool)> callback);

  // The platform code the backend knows (11 on Android), as decimal text.
  static std::string PlatformCode();

  // Forgets the verdict and the waiting callback (tests).
  void ResetGameInit();
  // Back to a fresh client: account, clocks, verdict, flags (tests).
  void ResetForTests();

 private:
  struct RetryRecord;
  void Send(const std::shared_ptr<RetryRecord>& record);
  engine::Sequence CorPost(std::string url, Body form, TextHandler callback);
  engine::Sequence CorDownloadFile(std::string url, std::string filePath, ProgressHandler callBack,
                                   FailureHandler onFail);
};

namespace QuarnelFW {
using ::Network;
}
