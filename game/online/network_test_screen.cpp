/*
 * Two test screens drive the shared Network client by hand: one covers accounts, boards, mail and
 * downloads, the other guilds. Each Start fetches the client first and then ties buttons to
 * handlers through Wire. A handler sends its request with a callback that holds an engine::Ref to
 * the screen and tests it, because a reply can arrive after the screen is gone. Replies are
 * written to the log through LogText, which blanks account secrets first. Some buttons depend on
 * others: server login needs the server list, and board uploads need the server time.
 */
#include "game/online/network_test_screen.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/base64.h"
#include "engine/platform/data_folder.h"
#include "game/core/ab_manager.h"
#include "game/online/backend/json_read.h"
#include "game/online/backend/url_codec.h"

ENGINE_REGISTER_COMPONENT(NetworkTest);
ENGINE_REGISTER_COMPONENT(NetworkGHTest);

using QuarnelFW::ErrorCode;
using QuarnelFW::JsonInt;
using Json = Network::Json;

namespace {

// A click runs `action` on the screen (a member function or a callable taking the screen) while
// the screen is still there.
template <class Screen, class Action>
void Wire(engine::Ref<engine::Button>& button, Screen* screen, Action action) {
  // A button not set in the scene is skipped, so a layout need not have them all.
  if (!button) return;
  engine::Ref<Screen> self(screen);
  button->onClick.AddListener([self, action] {
    // std::invoke lets one template serve both kinds of action: a member function such as OnLogin
    // is called on the screen, and a lambda gets the screen as its argument.
    if (Screen* s = self.get()) std::invoke(action, *s);
  });
}

// The account's secrets as they stand now: the password, the login token, the server secret and
// the cloud-save password.
std::vector<std::string> CurrentSecrets() {
  const Network& net = Network::instance;
  std::vector<std::string> secrets;
  // Empty values must stay out of the list. An empty string is found in every text, so a single
  // one would make EncodesSecret blank every string in the log.
  for (const std::string* value :
       {&net.userdata.pwd, &net.token, &net.userdata.secret, &net.userdata.savepwd})
    if (!value->empty()) secrets.push_back(*value);
  return secrets;
}

// A text that holds a secret as it is, URL-escaped or in Base64, or that is a packed cloud save
// (whose document holds the account record with all of them).
bool EncodesSecret(const std::string& text, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) {
    const std::vector<uint8_t> bytes(secret.begin(), secret.end());
    // A reply can echo a secret in the form it was sent in. For the secret "a&b" the three
    // searches are for "a&b", "a%26b" and "YSZi", each anywhere in the text.
    for (const std::string& form : {secret, QuarnelFW::UrlEscape(secret), engine::Base64::Encode(bytes)})
      if (text.find(form) != std::string::npos) return true;
  }
  // The length test saves a decoding attempt on short strings. It can't miss a save: a gzip stream
  // takes at least 18 bytes, which is 24 characters in Base64.
  return text.size() >= 16 && !Network::UnpackSave(text).is_null();
}

// Walks the document and changes it in place, so it must be given a copy.
// {"t":"abc","list":[{"pwd":"x","n":1}]} becomes {"t":"***","list":[{"pwd":"***","n":1}]}.
void Blank(Json& value, const std::vector<std::string>& secrets) {
  static const char* secretKeys[] = {"secret", "t",       "token",        "pass",         "pwd",
                                     "sign",   "savepwd", "gamedata_pwd", "gamedata_data"};
  if (value.is_object()) {
    for (auto& [key, member] : value.items()) {
      // A member under one of these names is replaced whole, whatever its type. The others are
      // searched further down, so a secret under an unlisted name can still be caught by its
      // value.
      bool secret = std::find(std::begin(secretKeys), std::end(secretKeys), key) != std::end(secretKeys);
      if (secret)
        member = "***";
      else
        Blank(member, secrets);
    }
  } else if (value.is_array()) {
    for (Json& item : value) Blank(item, secrets);
  } else if (value.is_string() && EncodesSecret(value.get_ref<const std::string&>(), secrets)) {
    value = "***";
  }
}

std::string Text(const engine::Ref<engine::InputField>& field) {
  return field ? field->text() : "";
}

// Guild replies the screen does not show.
void Ignore(int, const Json&) {}

// Logs the reply while the screen is still there.
Network::ReplyHandler LogReply(engine::Ref<NetworkTest> self) {
  return [self](bool, const Json& reply) {
    if (self) engine::Log::Info(NetworkTest::LogText(reply));
  };
}

}  // namespace

// Blanks a copy, since the caller may still need the real reply. The secrets are read at the
// moment of logging, so a token that changed since the request was sent is covered in its current
// form.
std::string NetworkTest::LogText(const Json& reply) {
  Json copy = reply;
  Blank(copy, CurrentSecrets());
  return copy.dump();
}

void NetworkTest::Start() {
  // Collects the image slots that ShowImage fills. The search can also return an image on the grid
  // object itself, which is the background and not a slot, so it is left out.
  if (ImgGrid)
    for (auto* image : ImgGrid->gameObject().GetComponentsInChildren<engine::Image>(true))
      if (&image->transform() != ImgGrid.get()) imgList.emplace_back(image);
  if (ProgressBar) ProgressBar->SetValue(0);
  if (SliderValue) SliderValue->text = "0.0%";
  // The handlers below use `net` without testing it, so it is set before any button is wired.
  net = &Network::instance;
  Wire(startBtn, this, &NetworkTest::StartDownload);
  Wire(pauseBtn, this, &NetworkTest::TogglePause);
  Wire(loginBtn, this, &NetworkTest::OnLogin);
  Wire(regBtn, this, [](NetworkTest& s) { s.net->Register(Text(s.userField), Text(s.pwdField), nullptr); });
  Wire(serlistBtn, this, [](NetworkTest& s) { s.net->GetServerList(LogReply(&s)); });
  Wire(btnlogser, this, &NetworkTest::OnLoginServer);
  Wire(btnGetTime, this, [](NetworkTest& s) { s.net->GetServerTime(LogReply(&s)); });
  Wire(btnNickname, this, &NetworkTest::OnNickname);
  Wire(btnuploadpm, this, &NetworkTest::OnUploadPM);
  Wire(btngetpm, this, &NetworkTest::OnGetPM);
  Wire(btncheckversion, this, [](NetworkTest& s) { s.net->CheckUpdate("updatetest", nullptr); });
  Wire(btnappstore, this, [](NetworkTest& s) { s.net->JumpToAppStore(); });
  Wire(btnLibaoCard, this, [](NetworkTest& s) { s.net->LibaoCard(Text(s.inLibaoCard), LogReply(&s)); });
  Wire(btngetexcel, this, [](NetworkTest& s) {
    engine::Log::Info(engine::DataFolder::Path());
    s.net->GetExcel("tarnellev101", LogReply(&s));
  });
  Wire(btngetlevel, this, [](NetworkTest& s) {
    engine::Log::Info(engine::DataFolder::Path());
    s.net->GetLevelData("leveldata", 300, LogReply(&s));
  });
  Wire(btngethuodong, this, [](NetworkTest& s) { s.net->GetHuodong("0", LogReply(&s)); });
  Wire(btndownloadab, this, &NetworkTest::OnDownloadBundles);
  Wire(btnGetMail, this, &NetworkTest::OnGetMail);
}

void NetworkTest::StartDownload() {
  // The query part is cut off before the file name is taken: "maps/a.zip?v=2" gives "a.zip".
  // Without a '?' the find returns npos and the whole address is used.
  std::string name = std::filesystem::path(Url.substr(0, Url.find('?'))).filename().string();
  // An address that ends in a slash gives an empty name, and "." or ".." would point at a folder
  // and not a file inside the data folder.
  if (name.empty() || name == "." || name == "..") {
    engine::Log::Warning("the test download address names no file");
    return;
  }
  engine::Ref<NetworkTest> self(this);
  net->DownloadFile(Url, engine::DataFolder::Path() + "/" + name, [self](int64_t received, int64_t total) {
    if (self) self->ShowDownload(received, total);
  });
}

void NetworkTest::ShowDownload(int64_t received, int64_t total) {
  engine::Log::Info("已接收数据: " + std::to_string(received));
  // Without a known total there is no fraction to show, and a zero would be a division by zero.
  // The bar then keeps its last value.
  if (total <= 0) return;
  ShowFraction(static_cast<double>(received) / static_cast<double>(total));
}

// Takes a fraction from 0 to 1. The percentage is rounded down, so 0.999 shows "99%" and "100%"
// appears only when everything is there.
void NetworkTest::ShowFraction(double fraction) {
  if (ProgressBar) ProgressBar->SetValue(static_cast<float>(fraction));
  if (SliderValue) SliderValue->text = std::to_string(static_cast<int64_t>(std::floor(fraction * 100))) + "%";
}

// The label names what the next click will do, not the present state.
void NetworkTest::TogglePause() {
  auto* label = pauseBtn ? pauseBtn->gameObject().GetComponentInChildren<engine::Text>() : nullptr;
  if (net->Pause) {
    if (label) label->text = "暂停下载";
    engine::Log::Info("继续下载");
    // The flag is cleared before StartDownload, so the new DownloadFile call does not begin with
    // the pause still set.
    net->Pause = false;
    StartDownload();
  } else {
    if (label) label->text = "继续下载";
    engine::Log::Info("暂停下载");
    net->Pause = true;
  }
}

// Tries to log in and, when the server answers with code -1, registers the same name and password.
// A failed transfer never leads to a registration.
void NetworkTest::OnLogin() {
  engine::Ref<NetworkTest> self(this);
  // The texts are copied at the click, so the registration uses what was tried at login even if
  // the fields have been edited meanwhile.
  std::string name = Text(userField), password = Text(pwdField);
  net->Login(name, password, [self, name, password](bool ok, const Json& reply) {
    if (!self) return;
    if (!ok) {
      if (JsonInt(reply, "errorcode") == ErrorCode::NoNetwork) engine::Log::Info("网络失败");
      return;
    }
    // Only -1 means a refused login. Any other code, or none, is taken as success.
    if (JsonInt(reply, "code") != -1) {
      engine::Log::Info("登陆成功");
      return;
    }
    engine::Log::Info("登陆失败");
    self->net->Register(name, password, [self](bool registered, const Json& r) {
      if (!self) return;
      if (!registered) {
        if (JsonInt(r, "errorcode") == ErrorCode::NoNetwork) engine::Log::Info("网络失败");
        return;
      }
      auto code = JsonInt(r, "code");
      if (code == 1) engine::Log::Info("注册并登陆成功");
      if (code == -2) engine::Log::Info("密码不正确");
    });
  });
}

void NetworkTest::OnLoginServer() {
  if (!net->server_list.is_array() || net->server_list.empty()) {
    engine::Log::Info("请先获取服务器列表");
    return;
  }
  net->Login_Server("s2", LogReply(this));
}

// Runs up to three requests, each started from the callback of the one before: look for a save on
// this server, store a first one if there is none, then set the nickname.
void NetworkTest::OnNickname() {
  engine::Ref<NetworkTest> self(this);
  net->LoadData<Network::UserData>(
      [self](bool ok, const Json& reply, std::optional<Network::UserData> saved) {
        if (!self) return;
        // Stops both on a failed request and on a save that already exists, so an existing save is
        // not overwritten. Only a successful answer without a save goes on.
        if (!ok || saved) {
          engine::Log::Info(LogText(reply));
          return;
        }
        engine::Log::Info("当前区服没有档案");
        self->net->SaveData(self->net->userdata, [self](bool stored, const Json& r) {
          if (!self) return;
          if (!stored) {
            engine::Log::Info(LogText(r));
            return;
          }
          engine::Log::Info("存档成功:" + LogText(r));
          // The nickname is read from its field now, after the save was stored, so edits made
          // since the click count.
          self->net->SetNickname(Text(self->inNickname), [self](bool named, const Json& n) {
            if (self && named) engine::Log::Info("创角成功: " + LogText(n));
          });
        });
      });
}

void NetworkTest::OnUploadPM() {
  auto logReply = LogReply(this);
  for (int type : {1, 20000}) {
    // A zero `week_end` means the server time has not been fetched yet, and the boards would have
    // no closing time to send.
    if (net->week_end == 0) {
      engine::Log::Info("请先获取服务器时间");
      continue;
    }
    net->UploadPM(type, 1, net->week_end, logReply);
  }
}

void NetworkTest::OnGetPM() {
  engine::Ref<NetworkTest> self(this);
  // Builds a callback for each title. The four requests go out without waiting for one another, so
  // replies may come in any order; logging the title together with its reply keeps them matched.
  auto logged = [self](const char* title) {
    return [self, title](bool, const Json& reply) {
      if (!self) return;
      engine::Log::Info(title);
      engine::Log::Info(LogText(reply));
    };
  };
  const auto& u = net->userdata;
  // An empty region widens the board: a country alone asks for the national one, a continent alone
  // for the continental one, and neither for the global one.
  net->GetPM(1, u.country, "", logged("查询国家排行榜"), false, 100, 0);
  net->GetPM(1, "", u.continent, logged("查询七大州排行榜"), false, 100, 0);
  net->GetPM(1, "", "", logged("查询全球排行榜"), false, 100, 0);
  net->GetPM(20000, "", "", logged("查询分组赛排行榜"), false, 100, 0);
}

void NetworkTest::OnDownloadBundles() {
  engine::Ref<NetworkTest> self(this);
  net->CheckUpdate("updatetest", [self](bool ok, std::optional<std::vector<Network::UpdateList>> list) {
    if (!self || !ok || !list) return;
    // The expected size and checksum of each bundle are handed over before the download starts, so
    // ABManager has them by the time ShowBundleProgress loads the files.
    for (const auto& entry : *list) ABManager::ExpectBundle(entry.abname, entry.size, entry.md5);
    auto bundles = *list;
    self->net->DownloadUpdate(bundles, [self, bundles](const Network::DownloadData& data) {
      if (self) self->ShowBundleProgress(data, bundles);
    });
  });
}

void NetworkTest::ShowBundleProgress(const Network::DownloadData& data,
                                     const std::vector<Network::UpdateList>& list) {
  // The numbers tell three states apart. 512 of 2048 is a bundle in progress and shows 25%; 2048
  // of 2048 is one finished bundle; a total of 0 marks the end of the whole list, and only then
  // are the bundles loaded.
  if (data.Total != 0 && data.Downloaded < data.Total) {
    ShowFraction(static_cast<double>(data.Downloaded) / static_cast<double>(data.Total));
    engine::Log::Info("下载中: " + data.ABName + "  " + std::to_string(data.Downloaded) + "/" +
                      std::to_string(data.Total));
  } else if (data.Total != 0) {
    engine::Log::Info(data.ABName + " 下载完毕");
  } else {
    for (const auto& entry : list) ABManager::LoadAssetBundle(entry.abname);
    engine::Log::Info("全部下载完毕");
  }
}

void NetworkTest::OnGetMail() {
  engine::Ref<NetworkTest> self(this);
  net->GetMail("0", [self](bool ok, const Json& reply) {
    if (!self) return;
    if (ok) engine::Log::Info("获取邮件内容");
    engine::Log::Info(LogText(reply));
  });
  net->GetNotice("0", [self](bool ok, const Json& reply) {
    if (!self) return;
    if (ok) engine::Log::Info("获取公告内容");
    engine::Log::Info(LogText(reply));
  });
}

// Puts each sprite in the next free slot and ignores those that come after the last one. The index
// moves on even when a slot's image no longer exists, so one lost slot does not hold up the rest.
void NetworkTest::ShowImage(std::shared_ptr<const engine::Sprite> sprite) {
  if (imgIndex >= static_cast<int>(imgList.size())) return;
  if (auto& image = imgList[imgIndex]) image->sprite = std::const_pointer_cast<engine::Sprite>(sprite);
  ++imgIndex;
}

void NetworkTest::CallBack() {
  engine::Log::Info("下载完成");
}

void NetworkGHTest::Start() {
  net = &Network::instance;
  Wire(btngetghlist, this, [](NetworkGHTest& s) {
    engine::Ref<NetworkGHTest> self(&s);
    s.net->GetGHList(
        Text(s.txtSearch), "",
        [self](int, std::vector<QuarnelFW::GuildData> list) {
          // The screen has fields for one guild only, so each guild overwrites the one before and
          // the last in the list stays visible.
          if (!self) return;
          for (const auto& guild : list) self->ShowGuild(guild);
        },
        50, 0, 50);
  });
  Wire(btnghcreate, this,
       [](NetworkGHTest& s) { s.net->GHCreate(Text(s.txtGName), 1, "test", 0, "EN", 0, Ignore); });
  Wire(btngetghinfo, this, [](NetworkGHTest& s) {
    engine::Ref<NetworkGHTest> self(&s);
    s.net->GetGHInfo(s.TypedGid(), [self](int, std::optional<QuarnelFW::GuildData> guild) {
      if (self && guild) self->ShowGuild(*guild);
    });
  });
  Wire(btnghapply, this, [](NetworkGHTest& s) { s.net->GHApply(s.TypedGid(), 100, Ignore); });
  Wire(btnghexit, this, [](NetworkGHTest& s) { s.net->GHExit(Ignore, ""); });
  Wire(btnghsetting, this, [](NetworkGHTest& s) { s.net->GHSetting(1, Text(s.txtDesc), 0, "", 0, Ignore); });
}

// Writing the id into `txtGid` also selects the guild: TypedGid reads that field for the info and
// apply buttons.
void NetworkGHTest::ShowGuild(const QuarnelFW::GuildData& guild) {
  if (txtGid) txtGid->SetText(std::to_string(guild.id));
  if (txtGName) txtGName->SetText(guild.name);
  if (txtDesc) txtDesc->SetText(guild.desc);
}

// Accepts the text only if all of it is a number that fits an int: "12" gives 12, while "", "12a",
// " 12" and a number too large give 0.
int NetworkGHTest::TypedGid() const {
  std::string text = Text(txtGid);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
