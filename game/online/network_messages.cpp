// Mail, notices, gift codes, activities, feedback and the action log.
#include "engine/platform/application.h"
#include "game/core/quarnel_fw_tool.h"
#include "game/online/backend/config.h"
#include "game/online/backend/json_read.h"
#include "game/online/network.h"

using QuarnelFW::Config;
using QuarnelFW::ErrorCode;
using QuarnelFW::JsonInt;
using QuarnelFW::JsonText;

namespace {

// "Your network is unstable": the text that goes with ErrorCode::NoNetwork whenever the wrappers
// and callbacks below are told that the exchange failed.
constexpr const char* kUnstable = "您的网络不稳定";

// Success passes the reply, failure the unstable-network error.
Network::ReplyHandler PassReply(Network::ReplyHandler callback) {
  // Here ok tells only that the HTTP exchange worked. PostOnce passes ok with a null reply when
  // the signature check fails, so a callback given true must still cope with null.
  return [callback](bool ok, const Network::Json& reply) {
    // A request may be sent without a callback; its reply is then dropped.
    if (!callback) return;
    if (ok)
      callback(true, reply);
    else
      callback(false, Network::error_msg(ErrorCode::NoNetwork, kUnstable));
  };
}

// Code 1 is a stored upload; any other code (or no reply) a failed one.
Network::ReplyHandler UploadReply(Network::ReplyHandler callback) {
  // Adds the server's verdict to the transport's: a reply that arrived but was refused becomes a
  // failure with ErrorCode::Fail, so the caller can tell it from NoNetwork.
  return [callback](bool ok, const Network::Json& reply) {
    if (!callback) return;
    if (!ok)
      callback(false, Network::error_msg(ErrorCode::NoNetwork, kUnstable));
    else if (JsonInt(reply, "code") == 1)
      callback(true, reply);
    else
      callback(false, Network::error_msg(ErrorCode::Fail, "上传失败"));
  };
}

// Unlike UploadReply, this keeps a refusal as success: code -1 means that there is nothing new,
// and the caller gets true with a readable "info" text added.
Network::ReplyHandler ActivityReply(Network::ReplyHandler callback) {
  return [callback](bool ok, const Network::Json& reply) {
    if (!callback) return;
    if (!ok) {
      callback(false, Network::error_msg(ErrorCode::NoNetwork, kUnstable));
      return;
    }
    // The reply is const, so the text is added to a copy.
    Network::Json out = reply;
    if (JsonInt(out, "code") == -1) out["info"] = "没有新的活动数据";
    callback(true, out);
  };
}

// Feedback and the action log say who sends them, from where, and with which build.
Network::Form ReportForm(int64_t time, const Network::UserData& user) {
  // The caller passes the time in because Post needs the same value to check the reply's
  // signature.
  Network::Form form;
  form.Set("time", std::to_string(time));
  form.Set("nickname", user.nickname);
  form.Set("scode", user.scode);
  form.Set("sid", user.uid);
  form.Set("country", user.country);
  form.Set("continent", user.continent);
  form.Set("pkg", engine::Application::identifier());
  form.Set("ver", engine::Application::version());
  return form;
}

}  // namespace

void Network::GetMail(const std::string& lastid, const std::string& language, ReplyHandler callback) {
  // Taken once and used twice, in the form and in Post. Http_to_Json hashes this number into the
  // signature it expects, so a second RequestTime() call that fell in the next second would turn a
  // good reply into null.
  int64_t time = RequestTime();
  Form form;
  form.Set("time", std::to_string(time));
  form.Set("scode", userdata.scode);
  form.Set("userid", userdata.uid);
  form.Set("amount", "0");
  // The parameter is called lastid, but the server receives it as "lasttime".
  form.Set("lasttime", lastid);
  form.Set("pid", PlatformCode());
  form.Set("ver", engine::Application::version());
  form.Set("sdk", "2");
  form.Set("nickname", userdata.nickname);
  form.Set("v", "0");
  form.Set("lang", language);
  // The fields travel in the URL and the body stays empty. A retry count of 5 allows six sends,
  // which share one URL, time and signature.
  Post(Config::mail() + Form_to_Http(form), time, 5, std::nullopt, PassReply(std::move(callback)));
}

void Network::GetNotice(const std::string& lastid, const std::string& language, ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form;
  form.Set("time", std::to_string(time));
  // Notices are not tied to an account: "all" stands where GetMail sends the player's own scode
  // and uid.
  form.Set("scode", "all");
  form.Set("userid", "all");
  form.Set("lasttime", lastid);
  form.Set("pid", PlatformCode());
  form.Set("lang", language);
  Post(Config::gonggao() + Form_to_Http(form), time, 5, std::nullopt, PassReply(std::move(callback)));
}

void Network::LibaoCard(const std::string& card_code, ReplyHandler callback) {
  int64_t time = RequestTime();
  // Marks this redemption. The callback keeps a copy to compare with the "cid" in the reply;
  // retries reuse the URL and so carry the same mark.
  const std::string cid = std::to_string(GetCurTime());
  Form form;
  form.Set("time", std::to_string(time));
  form.Set("scode", userdata.scode);
  form.Set("userid", userdata.uid);
  form.Set("mac", userdata.username);
  form.Set("code", card_code);
  form.Set("pid", PlatformCode());
  form.Set("cid", cid);
  Post(Config::card_use() + Form_to_Http(form), time, 5, std::nullopt,
       [cid, callback](bool ok, const Json& reply) {
         if (!callback) return;
         if (!ok) {
           callback(false, error_msg(ErrorCode::NoNetwork, kUnstable));
           return;
         }
         // The exchange worked, but the card may still be refused: -2 (used or restricted) and -4
         // (no such code) reach the caller as failures with their own error codes.
         auto code = JsonInt(reply, "code");
         if (code == -2) callback(false, error_msg(ErrorCode::Ban, "礼包码已使用或限制使用"));
         if (code == -4) callback(false, error_msg(ErrorCode::NotExist, "礼包码不存在"));
         if (code == 1) {
           // Code 1 counts only for this very request. If "1700000000" was sent and the reply
           // holds another cid, the caller gets Fail, "repeated request".
           if (JsonText(reply, "cid") == cid)
             callback(true, reply);
           else
             callback(false, error_msg(ErrorCode::Fail, "重复请求"));
         }
       });
}

void Network::GetHuodong(const std::string& last, ReplyHandler callback) {
  // Differs from GetHuodongById in the URL alone; there the id travels in the same "last" field.
  GetActivities(Config::huodongurl(), last, std::move(callback));
}

void Network::GetHuodongById(const std::string& id, ReplyHandler callback) {
  GetActivities(Config::huodongbyidurl(), id, std::move(callback));
}

void Network::GetActivities(const std::string& url, const std::string& last, ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form;
  form.Set("time", std::to_string(time));
  form.Set("scode", userdata.scode);
  form.Set("userid", userdata.uid);
  form.Set("apkname", engine::Application::identifier());
  form.Set("last", last);
  form.Set("ver", engine::Application::version());
  form.Set("pid", PlatformCode());
  Post(url + Form_to_Http(form), time, 5, std::nullopt, ActivityReply(std::move(callback)));
}

void Network::Feedback(const std::string& adid, const std::string& msg, const std::string& mail,
                       const std::string& data1, const std::string& data2, ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form = ReportForm(time, userdata);
  form.Set("adid", adid);
  form.Set("msg", msg);
  form.Set("mail", mail);
  // The signature covers the query fields; data1 and data2 go in the HTTP body and are not part of
  // it.
  Post(Config::feedback() + Form_to_Http(form), time, 5, engine::HttpForm{{"data1", data1}, {"data2", data2}},
       UploadReply(std::move(callback)));
}

void Network::UploadLog(const std::vector<ActionLog>& listLog, ReplyHandler callback) {
  // Without a uid nothing is sent. The callback then runs before this method returns, and its
  // reply is null, not an error_msg object, so check for null before reading "errorcode".
  if (userdata.uid.empty()) {
    if (callback) callback(false, nullptr);
    return;
  }
  int64_t time = RequestTime();
  Form form = ReportForm(time, userdata);
  form.Set("channel", userdata.channel);
  Post(Config::uploadlog() + Form_to_Http(form), time, 5,
       engine::HttpForm{{"data", QuarnelFW::Tool::ListToJson(listLog)}}, UploadReply(std::move(callback)));
}
