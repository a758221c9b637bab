// The developer screens, opened alone as the desktop build opens them with --scene.
#include "game/online/network_test_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../../engine/platform/temp_folder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/base64.h"
#include "engine/platform/files.h"
#include "game/core/ab_manager.h"
#include "game/online/backend/config.h"
#include "game/online/backend/qrl_fw_settings.h"
#include "game/online/backend/url_codec.h"
#include "support/backend_server.h"
#include "support/harness.h"

using testing_support::BackendServer;
using Json = nlohmann::json;

namespace {

// Runs a developer scene in a whole game built by the harness, against a local server, and
// collects the log messages for the tests to search. Settings and Network::instance are global, so
// they are reset or restored around each test.
class DeveloperScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = QuarnelFW::QrlFWSettings::instance;
    Network::instance.ResetForTests();
    hook = engine::Log::AddHook([this](engine::LogType, const std::string& message, const std::string&) {
      std::lock_guard lock(mutex);
      lines.push_back(message);
    });
  }
  // The hook captures this and appends to lines, so it has to be removed before the fixture is
  // destroyed.
  void TearDown() override {
    engine::Log::RemoveHook(hook);
    Network::instance.ResetForTests();
    QuarnelFW::QrlFWSettings::instance = saved;
  }
  // The settings must be in place before the harness starts the game. Their key has to equal the
  // one given to the server member, since both sides sign with it.
  std::unique_ptr<testing_support::Harness> Open(const std::string& scene) {
    // Each game ends by forgetting its settings: every one starts with the test's signing key.
    auto settings = std::make_shared<QuarnelFW::QrlFWSettings>();
    settings->signingKey = "screen-test-key";
    QuarnelFW::QrlFWSettings::instance = settings;
    driver::HostOptions options;
    options.scene = scene;
    options.backend = server.baseUrl();
    return std::make_unique<testing_support::Harness>(options);
  }
  // Runs up to 600 frames and compares whole messages, not parts of them. It searches everything
  // logged since SetUp, so a line from an earlier step of the same test counts at once.
  bool RunUntilLogged(testing_support::Harness& h, const std::string& line) {
    for (int i = 0; i < 600; ++i) {
      {
        // The lock ends before the frame runs: the hook takes the same mutex when the game logs,
        // and std::mutex cannot be locked twice by one thread.
        std::lock_guard lock(mutex);
        if (std::find(lines.begin(), lines.end(), line) != lines.end()) return true;
      }
      h.Run("frames 1");
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  std::string All() {
    std::lock_guard lock(mutex);
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
  }

  BackendServer server{"screen-test-key"};
  std::shared_ptr<QuarnelFW::QrlFWSettings> saved;
  int hook = 0;
  std::mutex mutex;
  std::vector<std::string> lines;
};

TEST_F(DeveloperScreenTest, TheLoginButtonRegistersAnUnknownAccountAndLogsNoSecret) {
  // Login answers -1, which sends the client on to registration; that succeeds with code 1 and a
  // token. The log therefore shows the failed login as well as the success line.
  server.On("member.kv", "user.html?act=login", [](const BackendServer::Request&) {
    return Json{{"code", -1}};
  });
  server.On("member.kv", "user.html?act=reg", [](const BackendServer::Request&) {
    return Json{{"code", 1}, {"t", "tok"}};
  });
  server.On("member.kv", "servers.html?act=serlist2", [](const BackendServer::Request&) {
    return Json{{"code", 1},
                {"list", Json::array({{{"code", "s2"}, {"ip", "x"}, {"id", 2}, {"secret", "hidden"}}})}};
  });
  auto h = Open("Prefabs/Dev/NetworkTest");
  h->Run(
      "frames 2\ntype Canvas/NetworkTest/userField ann\ntype Canvas/NetworkTest/pwdField pw\ntap "
      "Canvas/NetworkTest/loginBtn");
  EXPECT_TRUE(RunUntilLogged(*h, "注册并登陆成功")) << All();
  EXPECT_NE(All().find("登陆失败"), std::string::npos);
  // Tapped before the list was fetched, so the screen asks for the list instead of showing a
  // server.
  h->Run("tap Canvas/NetworkTest/btnlogser");
  EXPECT_TRUE(RunUntilLogged(*h, "请先获取服务器列表"));
  h->Run("tap Canvas/NetworkTest/serlistBtn");
  h->Run("frames 30");
  // Waits for the list request to arrive, then runs 30 more frames for the reply to be handled.
  // Searching earlier would find no "hidden" simply because nothing had been logged yet.
  for (int i = 0; i < 300 && server.CountOf("servers.html?act=serlist2") == 0; ++i) h->Run("frames 1");
  h->Run("frames 30");
  EXPECT_EQ(All().find("hidden"), std::string::npos) << All();
  // This matches the two letters anywhere, so a logged name such as pwdField would fail the test
  // too.
  EXPECT_EQ(All().find("pw"), std::string::npos);
}

// Every encoding the log could carry a secret in: as it is, URL-escaped, in Base64, and inside
// a packed cloud save (gzip, then Base64) of the account record.
bool LogHoldsSecret(const std::string& log, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) {
    std::vector<uint8_t> bytes(secret.begin(), secret.end());
    for (const std::string& form : {secret, QuarnelFW::UrlEscape(secret), engine::Base64::Encode(bytes)})
      if (log.find(form) != std::string::npos) return true;
  }
  // Any run of Base64 characters that unpacks.
  std::string run;
  // The added space closes a run at the very end of the log, because a run is examined when a
  // character outside the Base64 set follows it.
  for (char c : log + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=') {
      run += c;
      continue;
    }
    // Runs under 16 characters, such as ordinary short words, are skipped. A longer one that
    // unpacks as a save counts as a leak whatever it contains; its content is not compared with
    // the secrets.
    if (run.size() >= 16 && !Network::UnpackSave(run).is_null()) return true;
    run.clear();
  }
  return false;
}

TEST_F(DeveloperScreenTest, TheLogHoldsNoSecretInAnyEncoding) {
  const std::vector<std::string> secrets = {"pw-Secret-1", "srv-Secret-2", "save-Secret-3", "tok-Secret-4"};
  auto h = Open("Prefabs/Dev/NetworkTest");
  Network& net = Network::instance;
  net.userdata.username = "ann";
  net.userdata.pwd = secrets[0];
  net.userdata.secret = secrets[1];
  net.userdata.savepwd = secrets[2];
  net.token = secrets[3];
  // Packed after the fields were filled, so the save really contains the password, the server
  // secret and the save password.
  const std::string packed = Network::PackSave(Json{{"gamedata_data", Json(net.userdata)}});
  server.On("s1.kv", "data.html?act=load3", [&](const BackendServer::Request&) {
    return Json{
        {"code", 1}, {"gamedata_data", packed}, {"gamedata_savever", 3}, {"gamedata_pwd", secrets[2]}};
  });
  std::vector<uint8_t> bytes(secrets[1].begin(), secrets[1].end());
  server.On("api.kv", "api/mail.php?act=check", [&](const BackendServer::Request&) {
    // The mail carries secrets in the other forms LogHoldsSecret looks for: URL-escaped, Base64
    // and packed. The load reply above adds the packed save and a plain save password.
    return Json{{"code", 1},
                {"list", Json::array({{{"title", "hi"},
                                       {"note", QuarnelFW::UrlEscape(secrets[0])},
                                       {"blob", engine::Base64::Encode(bytes)},
                                       {"copy", packed}}})}};
  });
  QuarnelFW::ServerConfig::cur_serverurl = "http://s1.kv.localhost:" + std::to_string(server.port()) + "/";
  h->Run("frames 2\ntap Canvas/NetworkTest/btnNickname\ntap Canvas/NetworkTest/btnGetMail");
  // Both replies must show up in the log before the search for secrets, or an empty log would pass
  // it.
  for (int i = 0; i < 600 && (All().find("gamedata_savever") == std::string::npos ||
                              All().find("\"title\"") == std::string::npos);
       ++i) {
    h->Run("frames 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(All().find("gamedata_savever"), std::string::npos) << All();  // the load reply was logged
  ASSERT_NE(All().find("\"title\""), std::string::npos) << All();         // and the mail
  EXPECT_FALSE(LogHoldsSecret(All(), secrets)) << All();
  EXPECT_TRUE(LogHoldsSecret(Json(packed).dump(), secrets));  // the check finds a packed save
}

// An update list that names its bundles by "ver" and "abname" only: each downloaded bundle is
// whole once its length matched the server's, so the screen loads it.
TEST_F(DeveloperScreenTest, AnUpdateListOfNamesOnlyLoadsItsDownloadedBundles) {
  TempFolder built;
  // Written with ABManager's own bundle key, the one the game needs to open the file after the
  // download.
  engine::AssetBundle::Write(built / "ui.ab", {{"assets/hello.json", {'h', 'i'}}}, ABManager::BundleKey());
  // The lambda is called on the spot to turn the file's bytes into the string that ServeFile
  // takes. The folder is the application identifier, as the list entry itself gives no path.
  server.ServeFile("kv", "uploadfiles/" + engine::Application::identifier() + "/ui.ab", [&] {
    auto bytes = engine::Files::ReadAllBytes(built / "ui.ab");
    return std::string(bytes.begin(), bytes.end());
  }());
  server.On(
      "member.kv", "servers.html?act=gameexcel",
      [](const BackendServer::Request&) {
        return Json{{"code", 1}, {"data", Json::array({{{"ver", 1}, {"abname", "ui.ab"}}})}};
      },
      BackendServer::Signing::Cached);
  // Loaded bundles live in static state, so they are dropped before the test and again at its end;
  // otherwise the count below could see a bundle from elsewhere.
  ABManager::Reset();
  auto h = Open("Prefabs/Dev/NetworkTest");
  h->Run("frames 2\ntap Canvas/NetworkTest/btndownloadab");
  EXPECT_TRUE(RunUntilLogged(*h, "全部下载完毕")) << All();
  EXPECT_TRUE(ABManager::DicAssetBundle.count("ui.ab")) << All();
  // The asset is found by its bare name, without the assets/ folder or the .json ending it has in
  // the bundle.
  auto hello = ABManager::LoadResource<std::string>("hello");
  ASSERT_TRUE(hello);
  EXPECT_EQ(*hello, "hi");
  ABManager::Reset();
}

TEST_F(DeveloperScreenTest, UploadsWaitForTheServerTimeAndTheGuildListFillsTheFields) {
  auto h = Open("Prefabs/Dev/NetworkTest");
  h->Run("frames 2\ntap Canvas/NetworkTest/btnuploadpm");
  std::string all = All();
  size_t first = all.find("请先获取服务器时间");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(all.find("请先获取服务器时间", first + 1), std::string::npos);  // once for each board
  EXPECT_TRUE(server.Log().empty() || server.CountOf("zl.html?act=uploadpm3") == 0);
  // Ends the first game before Open builds the second one.
  h.reset();

  Network::instance.userdata.uid = "s1me";
  server.On("s1.kv", "gh.html?act=getghlist", [](const BackendServer::Request&) {
    return Json{
        {"code", 1},
        {"data", Json::array({{{"gonghui_id", 5}, {"gonghui_name", "A"}, {"gonghui_gonggao", "d"}},
                              {{"gonghui_id", 6}, {"gonghui_name", "B"}, {"gonghui_gonggao", "e"}}})}};
  });
  auto g = Open("Prefabs/Dev/NetworkGHTest");
  QuarnelFW::ServerConfig::cur_serverurl = "http://s1.kv.localhost:" + std::to_string(server.port()) + "/";
  g->Run("frames 2\ntap Canvas/NetworkGHTest/btngetghlist");
  std::string shown;
  // Polls the field itself, not the log. The reply's guilds are written into the same fields in
  // turn, so the text may pass through 5 before it settles on 6, and the screen is looked up
  // afresh in each round.
  for (int i = 0; i < 600 && shown != "6"; ++i) {
    g->Run("frames 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto* screen = engine::FindObjectOfType<NetworkGHTest>();
    shown = screen && screen->txtGid ? screen->txtGid->text() : "";
  }
  EXPECT_EQ(shown, "6");  // the last guild stays shown
  EXPECT_EQ(engine::FindObjectOfType<NetworkGHTest>()->txtGName->text(), "B");
}

TEST_F(DeveloperScreenTest, DownloadProgressShowsTheFractionOnTheBarAndThePercentRoundedDown) {
  auto h = Open("Prefabs/Dev/NetworkTest");
  h->Run("frames 2");
  auto* screen = engine::FindObjectOfType<NetworkTest>();
  ASSERT_TRUE(screen && screen->ProgressBar && screen->SliderValue);
  EXPECT_EQ(screen->SliderValue->text, "0.0%");
  struct Case {
    int64_t received, total;
    float bar;
    const char* text;
  };
  // The bar gets the exact fraction, while the label cuts off the decimals: 999 of 1000 is 99.9
  // percent and shows 99%, so 100% does not appear before the last byte.
  for (const Case& c :
       {Case{2048, 4096, 0.5f, "50%"}, Case{1, 3, 1.0f / 3, "33%"}, Case{999, 1000, 0.999f, "99%"}}) {
    screen->ShowDownload(c.received, c.total);
    EXPECT_FLOAT_EQ(screen->ProgressBar->value(), c.bar) << c.received;
    EXPECT_EQ(screen->SliderValue->text, c.text) << c.received;
    EXPECT_NE(All().find("已接收数据: " + std::to_string(c.received)), std::string::npos);
  }
  std::vector<Network::UpdateList> none;
  for (const Case& c : {Case{2048, 4096, 0.5f, "50%"}, Case{2, 3, 2.0f / 3, "66%"}}) {
    screen->ShowBundleProgress(Network::DownloadData{0, 1, "ui", c.received, c.total}, none);
    EXPECT_FLOAT_EQ(screen->ProgressBar->value(), c.bar) << c.received;
    EXPECT_EQ(screen->SliderValue->text, c.text) << c.received;
    EXPECT_NE(All().find("下载中: ui  " + std::to_string(c.received) + "/" + std::to_string(c.total)),
              std::string::npos);
  }
  // With received equal to total the method logs that the bundle is done and leaves the label at
  // 66%, the value from 2 of 3.
  screen->ShowBundleProgress(Network::DownloadData{0, 1, "ui", 3, 3}, none);  // a bundle done: the bar stays
  EXPECT_EQ(screen->SliderValue->text, "66%");
  EXPECT_NE(All().find("ui 下载完毕"), std::string::npos);
  // An empty name with 0 of 0 announces the end of the whole list, so no fraction is computed from
  // it.
  screen->ShowBundleProgress(Network::DownloadData{0, 1, "", 0, 0}, none);
  EXPECT_NE(All().find("全部下载完毕"), std::string::npos);
}

TEST_F(DeveloperScreenTest, EachButtonSendsItsRequest) {
  struct Case {
    const char* button;
    const char* host;
    // One tap may send several requests: btnGetMail asks for the mail and for the notices.
    std::vector<const char*> paths;
    BackendServer::Signing signing;
  };
  const auto plain = BackendServer::Signing::RequestTime, cached = BackendServer::Signing::Cached;
  const Case screen[] = {
      {"regBtn", "member.kv", {"user.html?act=reg"}, plain},
      {"btnLibaoCard", "api.kv", {"api/pqn_card.php?act=use3"}, plain},
      {"btngetexcel", "member.kv", {"servers.html?act=gameexcel"}, cached},
      {"btngetlevel", "sdk", {"api/level.php?act=getpass"}, cached},
      {"btngethuodong", "member.kv", {"servers.html?act=huodongv3"}, plain},
      {"btnGetMail", "api.kv", {"api/mail.php?act=check", "api/mail.php?act=gonggao"}, plain},
  };
  const Case guild[] = {
      {"btnghcreate", "s1.kv", {"gh.html?act=creategh"}, plain},
      {"btngetghinfo", "s1.kv", {"gh.html?act=getgh"}, plain},
      {"btnghapply", "s1.kv", {"gh.html?act=ghappay"}, plain},
      {"btnghexit", "s1.kv", {"gh.html?act=ghexit"}, plain},
      {"btnghsetting", "s1.kv", {"gh.html?act=ghgonggao"}, plain},
  };
  // Opens a scene, then for each button registers the handlers, taps it and waits until its
  // requests arrive. The harness is local to the lambda, so the first game is gone before the
  // second scene opens.
  auto check = [&](const std::string& scene, const Case* begin, const Case* end) {
    auto h = Open("Prefabs/Dev/" + scene);
    h->Run("frames 2");
    for (const Case* c = begin; c != end; ++c) {
      for (const char* path : c->paths)
        server.On(
            c->host, path,
            [](const BackendServer::Request&) {
              return Json{{"code", 1}};
            },
            c->signing);
      h->Run("tap Canvas/" + scene + "/" + c->button);
      for (const char* path : c->paths) {
        for (int i = 0; i < 600 && server.CountOf(path) == 0; ++i) {
          h->Run("frames 1");
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The count covers everything the server received during the test, so a path may stand in
        // the tables just once.
        EXPECT_EQ(server.CountOf(path), 1u) << c->button << " " << path;
      }
    }
  };
  check("NetworkTest", std::begin(screen), std::end(screen));
  // The guild requests go to the current game server, so its address and the user id are set
  // before that scene runs.
  Network::instance.userdata.uid = "s1me";
  QuarnelFW::ServerConfig::cur_serverurl = "http://s1.kv.localhost:" + std::to_string(server.port()) + "/";
  check("NetworkGHTest", std::begin(guild), std::end(guild));
}

}  // namespace
