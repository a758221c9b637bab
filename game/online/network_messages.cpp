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

// Success passes the reply, a failure the transport's error as it came.
Network::ReplyHandler PassReply(Network::ReplyHandler callback) {
  return [callback](bool ok, const Network::Json& reply) {
    // Callers may pass no callback, and calling an empty std::function would throw.
    if (!callback) return;
    if (ok)
      callback(true, reply);
    else
      callback(false, reply);
  };
}

// Code 1 is a stored upload; any other code (or no reply) a failed one.
Network::ReplyHandler UploadReply(Network::ReplyHandler callback) {
  return [callback](bool ok, const Network::Json& reply) {
    if (!callback) return;
    if (!ok)
      callback(false, reply);
    else if (JsonInt(reply, "code") == 1)
      callback(true, reply);
    else
      callback(false, Network::error_msg(ErrorCode::Fail, "上传失败"));
  };
}

// Treats code -1 as a success with nothing new: the caller gets the reply with an "info" text
// added. Only a failed transfer is passed on as a failure, so callers who care about other codes
// must read them from the reply.
Network::ReplyHandler ActivityReply(Network::ReplyHandler callback) {
  return [callback](bool ok, const Network::Json& reply) {
    if (!callback) return;
    if (!ok) {
      callback(false, reply);
      return;
    }
    // The reply is const and may not be changed, so the text is added to a copy.
    Network::Json out = reply;
    if (JsonInt(out, "code") == -1) out["info"] = "没有新的活动数据";
    callback(true, out);
  };
}

// Feedback and the action log say who sends them, from where, and with which build.
Network::Form ReportForm(int64_t time, const Network::UserData& user) {
  return Network::Form{{"time", std::to_string(time)},
                       {"nickname", user.nickname},
                       {"scode", user.scode},
                       {"sid", user.uid},
                       {"country", user.country},
                       {"continent", user.continent},
                       {"pkg", engine::Application::identifier()},
                       {"ver", engine::Application::version()}};
}

}  // namespace

// Asks for one player's mail. The caller's `lastid` is sent under the name "lasttime", as
// GetNotice does too.
void Network::GetMail(const std::string& lastid, const std::string& language, ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)},
            {"scode", userdata.scode},
            {"userid", userdata.uid},
            {"amount", "0"},
            {"lasttime", lastid},
            {"pid", PlatformCode()},
            {"ver", engine::Application::version()},
            {"sdk", "2"},
            {"nickname", userdata.nickname},
            {"v", "0"},
            {"lang", language}};
  Post(Config::mail() + Form_to_Http(form), time, 5, std::nullopt, PassReply(std::move(callback)));
}

void Network::GetNotice(const std::string& lastid, const std::string& language, ReplyHandler callback) {
  int64_t time = RequestTime();
  // "all" takes the place of the server and the player, so the request carries no account data and
  // can be sent before login.
  Form form{{"time", std::to_string(time)}, {"scode", "all"},        {"userid", "all"},
            {"lasttime", lastid},           {"pid", PlatformCode()}, {"lang", language}};
  Post(Config::gonggao() + Form_to_Http(form), time, 5, std::nullopt, PassReply(std::move(callback)));
}

// Redeems a gift code. The request carries a `cid` made from the current time, and success needs
// both code 1 and the same `cid` in the reply.
void Network::LibaoCard(const std::string& card_code, ReplyHandler callback) {
  int64_t time = RequestTime();
  // Made once and captured by the callback. Reading the clock again when the reply arrives could
  // give another value, and a valid answer would then fail the comparison.
  const std::string cid = std::to_string(GetCurTime());
  Form form{{"time", std::to_string(time)},
            {"scode", userdata.scode},
            {"userid", userdata.uid},
            {"mac", userdata.username},
            {"code", card_code},
            {"pid", PlatformCode()},
            {"cid", cid}};
  Post(Config::card_use() + Form_to_Http(form), time, 5, std::nullopt,
       [cid, callback](bool ok, const Json& reply) {
         if (!callback) return;
         if (!ok) {
           callback(false, reply);
           return;
         }
         auto code = JsonInt(reply, "code");
         // The tested codes exclude one another, so at most one callback runs. A reply with any
         // code but -2, -4 and 1 brings the caller no call.
         if (code == -2) callback(false, error_msg(ErrorCode::Ban, "礼包码已使用或限制使用"));
         if (code == -4) callback(false, error_msg(ErrorCode::NotExist, "礼包码不存在"));
         if (code == 1) {
           // A reply to this request repeats its `cid`: if "1700" was sent, "1700" must come back.
           // A different or missing value counts as a repeated request and fails, even though the
           // code is 1.
           if (JsonText(reply, "cid") == cid)
             callback(true, reply);
           else
             callback(false, error_msg(ErrorCode::Fail, "重复请求"));
         }
       });
}

void Network::GetHuodong(const std::string& last, ReplyHandler callback) {
  GetActivities(Config::huodongurl(), last, std::move(callback));
}

void Network::GetHuodongById(const std::string& id, ReplyHandler callback) {
  GetActivities(Config::huodongbyidurl(), id, std::move(callback));
}

// Shared by both activity queries, which differ only in the address and in what `last` means: the
// caller's last position for GetHuodong, the wanted activity's id for GetHuodongById. Both send it
// under the name "last".
void Network::GetActivities(const std::string& url, const std::string& last, ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)},
            {"scode", userdata.scode},
            {"userid", userdata.uid},
            {"apkname", engine::Application::identifier()},
            {"last", last},
            {"ver", engine::Application::version()},
            {"pid", PlatformCode()}};
  Post(url + Form_to_Http(form), time, 5, std::nullopt, ActivityReply(std::move(callback)));
}

void Network::Feedback(const std::string& adid, const std::string& msg, const std::string& mail,
                       const std::string& data1, const std::string& data2, ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form = ReportForm(time, userdata);
  form.Set("adid", adid);
  form.Set("msg", msg);
  form.Set("mail", mail);
  // The sender's details and the message travel in the address, while data1 and data2 go apart
  // from it as a posted form.
  Post(Config::feedback() + Form_to_Http(form), time, 5, engine::HttpForm{{"data1", data1}, {"data2", data2}},
       UploadReply(std::move(callback)));
}

// The log entries are sent as one JSON text in the posted form, and the details from ReportForm go
// in the address.
void Network::UploadLog(const std::vector<ActionLog>& listLog, ReplyHandler callback) {
  // Without a player id there is nobody to file the log under, so no request is made. The callback
  // then runs before this method returns and gets a null reply, so it must not expect an error
  // code.
  if (userdata.uid.empty()) {
    if (callback) callback(false, nullptr);
    return;
  }
  int64_t time = RequestTime();
  Form form = ReportForm(time, userdata);
  // Feedback does not send the channel, which is why it is set here and not in ReportForm.
  form.Set("channel", userdata.channel);
  Post(Config::uploadlog() + Form_to_Http(form), time, 5,
       engine::HttpForm{{"data", QuarnelFW::Tool::ListToJson(listLog)}}, UploadReply(std::move(callback)));
}
