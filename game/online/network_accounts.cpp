// Accounts, the server login, the server clock, the nickname and payment orders.
#include <regex>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "game/online/backend/config.h"
#include "game/online/backend/json_read.h"
#include "game/online/backend/qrl_fw_settings.h"
#include "game/online/backend/url_codec.h"
#include "game/online/network.h"

using QuarnelFW::Config;
using QuarnelFW::ErrorCode;
using QuarnelFW::JsonInt;
using QuarnelFW::JsonText;
using QuarnelFW::ServerConfig;

namespace {

constexpr const char* kGameCode = "kestrove";
constexpr const char* kSub = "123";

// An absent or unreadable key becomes an empty string here, so callers that must tell "absent"
// from "empty" use JsonText directly, as Login does for "qq".
std::string Text(const Network::Json& reply, const char* key) {
  return JsonText(reply, key).value_or("");
}

// What every request to the member server says of the game and the device asking.
Network::Form MemberForm(int64_t time, const std::string& macode) {
  return Network::Form{{"time", std::to_string(time)},
                       {"macode", macode},
                       {"apkname", engine::Application::identifier()},
                       {"sdk", "2"},
                       {"sub", kSub},
                       {"ver", engine::Application::version()},
                       {"gamecode", kGameCode}};
}

// A login or registration: the account name doubles as the device code and the open id.
Network::Form AccountForm(int64_t time, const std::string& uname, const std::string& pwd) {
  Network::Form form = MemberForm(time, uname);
  form.Set("mname", uname);
  form.Set("pass", pwd);
  form.Set("token", "");
  form.Set("openid", uname);
  return form;
}

}  // namespace

// The fields are positional. An empty one keeps its separators, so the receiver still finds ten
// places: setup 1, no channel and version "2.0" give "1||||2.0" in the middle.
std::string Network::Order::ToString() const {
  return sdk + "||" + scode + "||" + username + "||" + std::to_string(setup) + "||" + channel + "||" +
         version + "||" + order + "||" + openid + "||" + libaoid + "||" + proid;
}

// Login sends this digest of the configured loginCheck text as "lver"; Register sends no such
// field.
std::string Network::LoginCheck() {
  return md5(QuarnelFW::QrlFWSettings::Instance().loginCheck);
}

// Accepts 1 to 63 characters with a letter or digit at both ends: one, up to 61 inner ones, then
// one more. "s1" and "a-b" pass; an empty code, "-a", "a.b" and "a/b" fail. The pattern is static,
// so it is compiled once.
bool Network::IsServerCode(const std::string& code) {
  static const std::regex label("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$");
  return std::regex_match(code, label);
}

// Needs a chosen server: Login_Server fills both cur_serverurl and paramsip, so role requests
// built on this come after it.
std::string Network::GameServerUrl(const std::string& endpoint, const Form& form) const {
  return ServerConfig::cur_serverurl + endpoint + userdata.paramsip + Form_to_Http(form);
}

// An empty password is logged and nothing is sent; callback does not run in that case.
void Network::Login(const std::string& uname, const std::string& pwd, ReplyHandler callback) {
  if (pwd.empty()) {
    engine::Log::Info("密码不能为空");
    return;
  }
  // One value serves both the form and Post. The two have to stay equal, so it is read once and
  // not asked for again.
  int64_t time = RequestTime();
  Form form = AccountForm(time, uname, pwd);
  form.Set("lver", LoginCheck());
  Post(Config::loginurl() + Form_to_Http(form), time, 99, std::nullopt,
       [this, uname, pwd, callback](bool ok, const Json& reply) {
         // A reply without a "code" also passes, because an empty optional differs from -1. On -1
         // nothing is stored, yet callback still receives ok as true, so the caller has to look at
         // the code itself.
         if (ok && !reply.is_null() && JsonInt(reply, "code") != -1) {
           token = Text(reply, "t");
           userdata.sid = Text(reply, "sid");
           userdata.scode = Text(reply, "scode");
           userdata.country = Text(reply, "country");
           userdata.continent = Text(reply, "continent");
           userdata.username = uname;
           userdata.pwd = pwd;
           // Unlike the fields above, which turn empty when the reply lacks them, kf keeps its
           // earlier value if "qq" is missing.
           if (auto qq = JsonText(reply, "qq")) userdata.kf = *qq;
         }
         if (callback) callback(ok, reply);
       });
}

void Network::Register(const std::string& uname, const std::string& pwd, ReplyHandler callback) {
  int64_t time = RequestTime();
  Post(Config::regurl() + Form_to_Http(AccountForm(time, uname, pwd)), time, 99, std::nullopt,
       [this, uname, pwd, callback](bool ok, const Json& reply) {
         if (ok && !reply.is_null()) {
           // Both refusals are just logged here, and callback learns of them from the reply's
           // code. Any other code, or none, counts as a new account. sid and scode are not filled
           // on this path; Login and Login_Server set them.
           auto code = JsonInt(reply, "code");
           if (code == -2) {
             engine::Log::Info("帐号已存在");
           } else if (code == -1) {
             engine::Log::Info("数据错误，注册失败");
           } else {
             token = Text(reply, "t");
             userdata.username = uname;
             userdata.pwd = pwd;
             userdata.country = Text(reply, "country");
             userdata.continent = Text(reply, "continent");
           }
         }
         if (callback) callback(ok, reply);
       });
}

// The request names the account through userdata.username, which Login or Register stores.
// Login_Server needs the list fetched here before it can resolve a server code.
void Network::GetServerList(ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form = MemberForm(time, userdata.username);
  form.Set("pid", PlatformCode());
  form.Set("pkgver", engine::Application::version());
  Post(Config::serlisturl() + Form_to_Http(form), time, 99, std::nullopt,
       [this, callback](bool ok, const Json& reply) {
         // A failed or listless reply leaves the earlier list in place, so servers already known
         // can still be chosen.
         if (ok && reply.is_object() && reply.contains("list")) server_list = reply["list"];
         if (callback) callback(ok, reply);
       });
}

void Network::Login_Server(const std::string& scodeGiven, ReplyHandler callback) {
  const std::string username = userdata.username;
  const std::string code = scodeGiven.empty() ? userdata.scode : scodeGiven;
  // The code names a host: only a plain DNS label under the configured domain will do.
  if (!IsServerCode(code)) {
    if (callback) callback(false, error_msg(ErrorCode::NotExist, "区服代码无效"));
    return;
  }
  // The chosen server's address and identity take effect only once it accepts the login: a
  // refused login leaves the previous server's address paired with its secret.
  const QuarnelFW::QrlFWSettings& settings = QuarnelFW::QrlFWSettings::Instance();
  const std::string serverUrl =
      settings.scheme + "://" + code + "." + settings.serverName + "." + settings.serverDomain + "/";
  if (server_list.is_null()) {
    if (callback) callback(false, error_msg(ErrorCode::Empty, "区服列表为空，请先获取区服列表"));
    return;
  }
  const Json* entry = nullptr;
  if (server_list.is_array())
    for (const Json& server : server_list)
      if (JsonText(server, "code") == code) {
        entry = &server;
        break;
      }
  if (!entry) {
    if (callback) callback(false, error_msg(ErrorCode::NotExist, "区服不存在"));
    return;
  }
  const std::string serip = Text(*entry, "ip");
  const std::string paramsip = "&sip=" + QuarnelFW::UrlEscape(serip);
  const std::string sid = Text(*entry, "id");
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)},
            {"mname", username},
            {"apkname", engine::Application::identifier()},
            {"openid", "adid"}};
  Post(serverUrl + ServerConfig::serloginurl + paramsip + Form_to_Http(form), time, 99, std::nullopt,
       [this, code, serverUrl, serip, paramsip, sid, callback](bool ok, const Json& reply) {
         if (!ok) {
           if (callback) callback(false, reply);
           return;
         }
         if (reply.is_null()) {
           engine::Log::Info("ret为空");
           return;
         }
         auto result = JsonInt(reply, "code");
         Json error;
         if (result == 1) {
           ServerConfig::cur_serverurl = serverUrl;
           userdata.serip = serip;
           userdata.paramsip = paramsip;
           userdata.sid = sid;
           userdata.scode = code;
           userdata.uid = code + Text(reply, "uid");
           if (auto nick = JsonText(reply, "nickname")) userdata.nickname = *nick;
           userdata.secret = Text(reply, "secret");
           if (callback) callback(true, reply);
           return;
         }
         if (result == -1) error = error_msg(ErrorCode::Busy, "主服务器繁忙");
         if (result == -2) error = error_msg(ErrorCode::Fail, "新角色注册错误");
         if (result == -3) error = error_msg(ErrorCode::Ban, "该服帐号遭封禁");
         if (result == -4) error = error_msg(ErrorCode::NotExist, "用户主帐号不存在");
         if (!error.is_null() && callback) callback(false, error);
       });
}

void Network::SetNickname(const std::string& nickname, ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)}, {"nickname", nickname}, {"uname", userdata.username}};
  Post(GameServerUrl(ServerConfig::setnickname, form), time, 15, std::nullopt,
       [this, nickname, callback](bool ok, const Json& reply) {
         if (!ok) {
           if (callback) callback(false, reply);
           return;
         }
         auto result = JsonInt(reply, "code");
         if (result == 1) {
           userdata.nickname = nickname;
           if (callback) callback(true, reply);
         } else if (result == -1) {
           if (callback) callback(false, error_msg(ErrorCode::Exists, "昵称已存在"));
         } else if (result == -2) {
           if (callback) callback(false, error_msg(ErrorCode::NotExist, "角色不存在"));
         }
       });
}

void Network::GetServerTime(ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)}, {"sid", userdata.sid}, {"uid", userdata.uid}};
  Post(Config::getdate() + Form_to_Http(form), time, 15, std::nullopt,
       [this, callback](bool ok, const Json& reply) {
         if (!ok) {
           if (callback) callback(false, FailureSaying(reply, "您的网络不稳定，与服务器断开连接"));
           return;
         }
         if (!reply.is_object()) return;  // nothing to read the clock from
         Json out = reply;
         cursertime = JsonInt(reply, "systime").value_or(cursertime);
         int64_t dend = JsonInt(reply, "dend").value_or(day_end);
         out["isDayReset"] = dend != day_end;
         if (dend != day_end) {
           day_end = dend;
           day_end_last = day_end - 86400;
         }
         int64_t wend = JsonInt(reply, "wend").value_or(week_end);
         out["isWeekReset"] = wend != week_end;
         if (wend != week_end) {
           week_end = wend;
           week_end_last = week_end - 604800;
         }
         if (reply.contains("mend")) {
           int64_t mend = JsonInt(reply, "mend").value_or(month_end);
           out["isMonthReset"] = mend != month_end;
           month_end = mend;
         }
         if (callback) callback(true, out);
       });
}

void Network::SendSaveData(const std::string& packed, ReplyHandler callback,
                           const std::vector<std::pair<std::string, std::string>>& otherParam) {
  if (userdata.secret.empty()) {
    engine::Log::Info("尚未登陆,无法上传档案");
    return;
  }
  userdata.savever += 1;
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)},
            {"secret", userdata.secret},
            {"mname", userdata.username},
            {"gamedata_data", packed},
            {"gamedata_skill", ""},
            {"gamedata_mer", ""},
            {"gamedata_bag", ""},
            {"gamedata_bag2", ""},
            {"gamedata_savever", std::to_string(userdata.savever)},
            {"gamedata_pid", PlatformCode()},
            {"gamedata_ver", engine::Application::version()},
            {"gamedata_pkg", engine::Application::identifier()},
            {"gamedata_pwd", userdata.savepwd}};
  for (const auto& [key, value] : otherParam) form.Set(key, value);
  std::string url = ServerConfig::cur_serverurl + ServerConfig::savedataurl + userdata.paramsip +
                    Form_to_Http(form, {"gamedata_data"});
  Post(url, time, 15, engine::HttpForm{{"gamedata_data", packed}}, [callback](bool ok, const Json& reply) {
    if (!callback) return;
    if (!ok) {
      callback(false, reply);
      return;
    }
    auto code = JsonInt(reply, "code");
    auto ver = JsonText(reply, "ver");
    if (code == -2 && (!ver || *ver == "" || *ver == "1")) {
      callback(false, error_msg(ErrorCode::Resubmit, "此帐号已在其它设备登陆"));
      return;
    }
    // Only code 1 is a stored save.
    if (code == 1)
      callback(true, reply);
    else
      callback(false, reply.is_null() ? error_msg(ErrorCode::Fail, "上传失败") : reply);
  });
}

void Network::RequestLoadData(std::function<void(bool, const Json&, const std::string* packed)> handler) {
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)},
            {"secret", userdata.secret},
            {"mname", userdata.username},
            {"pwd", userdata.savepwd}};
  Post(GameServerUrl(ServerConfig::loaddataurl, form), time, 15, std::nullopt,
       [this, handler](bool ok, const Json& reply) {
         if (!ok) {
           handler(false, reply, nullptr);
           return;
         }
         auto code = JsonInt(reply, "code");
         if (code == 1) {
           userdata.savever = static_cast<int>(JsonInt(reply, "gamedata_savever").value_or(0));
           userdata.savepwd = Text(reply, "gamedata_pwd");
           std::string packed = Text(reply, "gamedata_data");
           handler(true, reply, &packed);
         } else if (code == -1) {
           userdata.savepwd = Text(reply, "gamedata_pwd");
           handler(true, nullptr, nullptr);
         } else if (code == -2) {
           handler(false, error_msg(ErrorCode::NoNetwork, "您的网络不稳定,与服务器断开连接 1003"), nullptr);
         }
       });
}

void Network::NewPayOrder(const Order& order, ReplyHandler callback) {
  int64_t time = RequestTime();
  Form form{{"time", std::to_string(time)},
            {"ext", order.ToString()},
            {"pkg", engine::Application::identifier()},
            {"ver", engine::Application::version()},
            {"pid", PlatformName()}};
  Post(Config::addorder() + Form_to_Http(form), time, 15, std::nullopt,
       [callback](bool ok, const Json& reply) {
         if (!callback) return;
         if (!ok) {
           callback(false, reply);
           return;
         }
         auto code = JsonInt(reply, "code");
         if (code == -1)
           callback(false, error_msg(ErrorCode::Resubmit, "重复提交订单  请重新生成订单号再试"));
         if (code == 1) callback(true, reply);
       });
}
