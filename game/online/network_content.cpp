// Levels, sheets, versions and update downloads.
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "game/online/backend/config.h"
#include "game/online/backend/json_read.h"
#include "game/online/network.h"

using QuarnelFW::Config;
using QuarnelFW::ErrorCode;
using QuarnelFW::JsonInt;
using QuarnelFW::JsonText;

namespace {

// The same key must be used to read a mode's window in GetLevelConfig and to save it there; mode
// "easy" gives "easylevelDataV1". Changing the suffix leaves the windows already on disk unread,
// so the next request starts without one.
std::string WindowKey(const std::string& mode) {
  return mode + "levelDataV1";
}

// A bundle name from the server names one file in the data folder, nothing else.
bool IsPlainFileName(const std::string& name) {
  // "levels.ab" passes and "../levels.ab" fails on its slash. The empty name and "." would join to
  // the data folder itself and ".." to its parent, so they are refused by name. A std::string can
  // carry a zero byte, at which a C path would end early.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// A request whose reply is cached under `code`: its time is 0, the time cached replies are signed
// with, and "updtime" tells the server which copy the client holds. The level and sheet endpoints
// name the package under different keys.
Network::Form CachedForm(const std::string& username, const char* packageKey, const std::string& code,
                         int64_t cacheTime) {
  return Network::Form{{"time", "0"},
                       {"macode", username},
                       {packageKey, engine::Application::identifier()},
                       {"code", code},
                       {"ver", engine::Application::version()},
                       {"pid", Network::PlatformCode()},
                       {"pkgver", engine::Application::version()},
                       {"updtime", std::to_string(cacheTime)}};
}

}  // namespace

// The callback hears of a transport failure or of code 1. A reply with another code, or with none,
// is dropped without a call, so a caller must not wait for an answer without a limit of its own.
void Network::GetLevelConfig(ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)}};
  Post(Config::getlevelconfig() + Form_to_Http(form), time, 13, std::nullopt,
       [callback](bool ok, const Json& reply) {
         if (!callback) return;
         if (!ok) return callback(false, FailureSaying(reply, "您的网络不稳定，与服务器断开连接"));
         if (JsonInt(reply, "code") == 1) callback(true, reply);
       });
}

// Keeps one window of levels per mode in dicLevelData, trims it around the asked range, tells the
// server what is left of it, and merges the levels that come back. The callback's first argument
// tells of the transport; codes other than 1 and -1 give no call.
void Network::GetLevelConfig(const std::string& mode, int startNum, int limit, int group,
                             ReplyHandler callback) {
  if (!dicLevelData.count(mode)) {
    // The file is read only while memory has no entry for the mode. A missing or unreadable file
    // adds no entry, so the next call tries the file again.
    Json stored = GetCacheData(WindowKey(mode));
    if (!stored.is_null()) dicLevelData[mode] = stored;
  }
  // These values describe an empty window: each is the neutral start for the max or min below, and
  // they are sent as they stand when no stored level lies in the range.
  int64_t lastend = -1, updtime = -1, laststart = 9999999;
  bool hasWindow = false;
  if (auto it = dicLevelData.find(mode); it != dicLevelData.end() && it->second.is_object() &&
                                         it->second.contains("list") && it->second["list"].is_array() &&
                                         !it->second["list"].empty()) {
    hasWindow = true;
    Json& list = it->second["list"];
    // Walking from the back lets an entry be erased without moving the ones still to be visited.
    for (size_t i = list.size(); i-- > 0;) {
      int64_t num = JsonInt(list[i], "levelnum").value_or(-1);
      // The window keeps two levels before the start and ends just short of startNum + limit:
      // start 10 with limit 5 keeps 8 to 14. An entry without "levelnum" counts as -1.
      if (num >= startNum - 2 && num < startNum + limit) {
        updtime = std::max(updtime, JsonInt(list[i], "updtime").value_or(-1));
        lastend = std::max(lastend, num);
        laststart = std::min(laststart, num);
      } else if (list.size() > 1) {
        // The last remaining entry is never erased, even outside the range, so a stored list stays
        // non-empty. It does not count in lastend, laststart or updtime. The trimming changes the
        // copy in memory; the file follows at the next reply with code 1.
        list.erase(i);
      }
    }
  }
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)},
            {"scode", userdata.scode},
            {"userid", userdata.uid},
            {"pkg", engine::Application::identifier()},
            {"mode", mode},
            {"start", std::to_string(startNum)},
            {"limit", std::to_string(limit)},
            {"lastend", std::to_string(lastend)},
            {"laststart", std::to_string(laststart)},
            {"updtime", std::to_string(updtime)},
            {"pkgver", engine::Application::version()},
            {"pid", PlatformCode()},
            {"group", std::to_string(group)}};
  // The mode and the hasWindow flag are captured by value because the reply comes after this call
  // has returned. No iterator is carried over, since dicLevelData may have changed by then.
  Post(Config::getlevel() + Form_to_Http(form), time, 5, std::nullopt,
       [this, mode, hasWindow, callback](bool ok, const Json& reply) {
         if (!ok) {
           if (callback) callback(false, reply);
           return;
         }
         auto code = JsonInt(reply, "code");
         auto stored = dicLevelData.find(mode);
         // Merging needs both a window when the request was sent and an entry now. Without them
         // the reply alone becomes the new window.
         bool window = hasWindow && stored != dicLevelData.end();
         if (code == -1) {
           // With a window, the caller gets a copy of it, so every field but "info" is the stored
           // one, not the reply's. The stored window itself does not receive the "info" text.
           Json out = window ? stored->second : reply;
           out["info"] = "无数据";
           if (callback) callback(true, out);
         } else if (code == 1) {
           Json merged = reply;
           if (window) {
             // The stored object is the base: of the reply only "list" is taken over, and other
             // fields keep their stored values.
             merged = stored->second;
             Json& list = merged["list"];
             if (reply.contains("list") && reply["list"].is_array())
               for (const Json& item : reply["list"]) {
                 auto num = JsonInt(item, "levelnum");
                 // Levels are matched by number, the newer one replacing the older in place. A
                 // window of 8, 9, 10 and a reply of 10, 11 give 8, 9, the new 10, then 11. New
                 // numbers go to the end, so the list need not be sorted.
                 auto same = std::find_if(list.begin(), list.end(),
                                          [&](const Json& l) { return JsonInt(l, "levelnum") == num; });
                 if (same != list.end())
                   *same = item;
                 else
                   list.push_back(item);
               }
           }
           // Memory and file are updated before the callback runs, so the callback can already
           // find the new levels with GetLevelByNum.
           dicLevelData[mode] = merged;
           SaveCache(WindowKey(mode), merged);
           if (callback) callback(true, merged);
         }
       });
}

// Looks in memory only, not in the cache file, so GetLevelConfig for the mode has to have filled
// dicLevelData first. The result is a copy, or null when the mode or the number is not there.
Network::Json Network::GetLevelByNum(const std::string& mode, int num) const {
  auto it = dicLevelData.find(mode);
  if (it == dicLevelData.end() || !it->second.is_object() || !it->second.contains("list")) return nullptr;
  for (const Json& item : it->second["list"])
    if (JsonInt(item, "levelnum") == num) return item;
  return nullptr;
}

// Answers from the cache file while the last successful fetch is younger than cacheTime, and
// otherwise asks the server. A cached answer calls back before this method returns, so callers
// must be ready for both orders.
void Network::GetLevelData(const std::string& code, int cacheTime, ReplyHandler callback) {
  if (lastGetLevelCacheTime > 0) {
    int64_t c = lastGetLevelCacheTime, t = lastGetLevelTime, n = GetCurTime();
    // Both distances are measured from the cached copy's "updtime". With c = 1000, t = 1010 and n
    // = 1040 they are 10 and 40, so d is 30, the time since the fetch; a cacheTime of 60 then
    // allows the cached copy.
    int64_t d = std::llabs(std::llabs(c - t) - std::llabs(c - n));
    if (d < cacheTime) {
      Json cached = GetCacheData(code);
      // A copy that cannot be read falls through to the request below.
      if (!cached.is_null()) {
        if (callback) callback(true, cached);
        return;
      }
    } else {
      // Zero switches the shortcut off until a later reply with code 1 sets both times again.
      lastGetLevelCacheTime = lastGetLevelTime = 0;
    }
  }
  Post(Config::gamelevelurl() + Form_to_Http(CachedForm(userdata.username, "app", code, GetCacheTime(code))),
       0, 99, std::nullopt, code, [this, code, callback](bool ok, const Json& reply) {
         if (!ok) {
           if (callback) callback(false, reply);
           return;
         }
         Json out = reply;
         auto result = JsonInt(reply, "code");
         // The reply is const and belongs to the caller of the handler, so the message is added to
         // a copy. The callback still gets true here; the server's refusal shows only in "code".
         if (result == -1) out["msg"] = "没有数据";
         if (result == 1) {
           // The time is read back from the cache file, not from the reply. If the file gives
           // none, it is 0 and the next call goes to the server.
           lastGetLevelCacheTime = GetCacheTime(code);
           lastGetLevelTime = GetCurTime();
         }
         if (callback) callback(true, out);
       });
}

// The level text travels in the request body as "ldata", while the identifying fields and
// otherData go into the URL.
void Network::SaveLevel(const std::string& levelid, const std::string& leveldata,
                        const std::vector<std::pair<std::string, std::string>>& otherData,
                        ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)},
            {"id", levelid},
            {"pkg", engine::Application::identifier()},
            {"pkgver", engine::Application::version()},
            {"pid", PlatformCode()}};
  for (const auto& [key, value] : otherData) form.Set(key, value);
  Post(Config::savelevel() + Form_to_Http(form), time, 5, engine::HttpForm{{"ldata", leveldata}},
       [callback](bool ok, const Json& reply) {
         if (!callback) return;
         if (!ok) return callback(false, reply);
         Json out = reply;
         // True means that the server answered, not that the level was stored: callers still have
         // to look at "code", for which -1 only gains a message here.
         if (JsonInt(reply, "code") == -1) out["msg"] = "更新失败";
         callback(true, out);
       });
}

void Network::LoadLevel(const std::string& levelid, ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)},
            {"id", levelid},
            {"pkg", engine::Application::identifier()},
            {"pkgver", engine::Application::version()},
            {"pid", PlatformCode()}};
  Post(Config::loadlevel() + Form_to_Http(form), time, 5, std::nullopt,
       [callback](bool ok, const Json& reply) {
         if (!callback) return;
         if (ok)
           callback(true, reply);
         else
           callback(false, reply);
       });
}

// The "updtime" of the cached copy goes with the request, or 0 when there is none. The outcome is
// passed on without looking at "code"; CheckUpdate does that for its own use.
void Network::GetExcel(const std::string& code, ReplyHandler callback) {
  Post(Config::gameexcelurl() +
           Form_to_Http(CachedForm(userdata.username, "apkname", code, GetCacheTime(code))),
       0, 99, std::nullopt, code, [callback](bool ok, const Json& reply) {
         if (callback) callback(ok, reply);
       });
}

// The list is handed over whole or not at all.
void Network::CheckUpdate(const std::string& code,
                          std::function<void(bool, std::optional<std::vector<UpdateList>>)> callback) {
  GetExcel(code, [callback](bool ok, const Json& reply) {
    if (!callback) return;
    if (!ok || JsonInt(reply, "code") != 1 || !reply.contains("data") || !reply["data"].is_array())
      return callback(false, std::nullopt);
    std::vector<UpdateList> list;
    for (const Json& entry : reply["data"]) {
      auto ver = JsonInt(entry, "ver");
      auto name = JsonText(entry, "abname");
      // One entry without a version or a name rejects the whole list, so a caller cannot take a
      // partial list for a full one. Size and md5 are optional and become -1 and "". An empty
      // "data" array is still a success with an empty list.
      if (!ver || !name) return callback(false, std::nullopt);
      UpdateList item(static_cast<int>(*ver), *name);
      item.size = JsonInt(entry, "size").value_or(-1);
      item.md5 = JsonText(entry, "md5").value_or("");
      list.push_back(item);
    }
    callback(true, list);
  });
}

// Fetches the bundles one after another: each finished file starts the call for the next index,
// and files already present are passed over, so a broken run can be started again from index 0.
void Network::DownloadUpdate(std::vector<UpdateList> list, std::function<void(const DownloadData&)> callback,
                             int index, FailureHandler onFail) {
  const std::string folder = engine::DataFolder::Path();
  const int count = static_cast<int>(list.size());
  // The name is checked before it is joined to a path. A name that fails stops the loop here and
  // is reported below.
  while (index < count && IsPlainFileName(list[index].abname) &&
         engine::Files::FileExists(folder + "/" + list[index].abname))
    ++index;
  if (index >= count) {
    // The end is told by equal counts with zero bytes: {3, 3, last name, 0, 0} for three files,
    // {0, 0, "", 0, 0} for an empty list.
    if (callback) callback({count, count, list.empty() ? "" : list.back().abname, 0, 0});
    return;
  }
  const UpdateList entry = list[index];
  if (!IsPlainFileName(entry.abname)) {
    engine::Log::Warning("update list names no plain file: skipping the rest");
    if (onFail) onFail("not a plain file name");
    return;
  }
  const std::string path = folder + "/" + entry.abname;
  // The bytes go to a ".temp" name so that the final name appears only after a full transfer; the
  // presence test above relies on that. The list is captured by value because the handler runs
  // after this call has returned.
  DownloadFile(
      Config::staticUrl() + entry.abname, path + ".temp",
      [this, list, callback, index, count, entry, path, onFail](int64_t downloaded, int64_t total) {
        // DownloadFile reports equal numbers at the end, also when the server gave no length, and
        // has closed the file by then, so it can be moved.
        if (downloaded >= total) {
          try {
            engine::Files::Delete(path);
            engine::Files::Move(path + ".temp", path);
          } catch (const engine::FileError& e) {
            engine::Log::Warning(std::string("cannot keep the downloaded bundle: ") + e.what());
            if (onFail) onFail(e.what());
            return;
          }
          // The reported position counts from 1: index 1 of three files is told as 2 of 3. The
          // finished file is reported before the next one starts.
          if (callback) callback({index + 1, count, entry.abname, downloaded, total});
          DownloadUpdate(list, callback, index + 1, onFail);
          return;
        }
        if (callback) callback({index + 1, count, entry.abname, downloaded, total});
      },
      onFail);
}

// The callback's number is 1 for a non-empty version list, 0 for an empty or absent one, and -1
// with false for a transport failure.
void Network::CheckVersion(int level, std::function<void(bool, int)> callback) {
  int64_t time = RequestTime();
  Form form = PackageForm(time);
  form.Set("level", std::to_string(level));
  Post(Config::getversion() + Form_to_Http(form), time, 99, std::nullopt,
       [this, callback](bool ok, const Json& reply) {
         if (!callback) return;
         if (!ok) return callback(false, -1);
         if (reply.is_object() && reply.contains("list") && reply["list"].is_array()) {
           // The list is stored before the callback, which may therefore read verlist. A reply
           // without a list leaves the earlier one in place.
           verlist = reply["list"];
           return callback(true, verlist.empty() ? 0 : 1);
         }
         callback(true, 0);
       });
}
