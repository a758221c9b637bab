/*
 * Two client login flows run against a scripted backend, and the order of the requests they send
 * is the main thing checked. The fixture answers from a set of registered names: the first login
 * gets -1, the registration adds the name, and a later login with it gets 1. The replies then lead
 * on to the server list, the game server login and, for the manager, the load, clock and save
 * calls. Replies are handled while Settle or RunUntil runs, so the log is read after them.
 */
#include <gtest/gtest.h>

#include "backend_fixture.h"
#include "game/core/data_mgr.h"
#include "game/online/backend/json_read.h"
#include "game/online/demo_login.h"
#include "game/online/quarnel_server_mgr.h"
#include "sdk/simulated_sdk.h"

using testing_support::BackendServer;
using Json = nlohmann::json;

namespace {

// A backend that knows no account until one registers, with servers "s2" and "s4".
class LoginDriverTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // The player data is static and outlives a test, so it is reset here and again in TearDown.
    DataMgr::playerData = PlayerData{};
    DataMgr::playerData.UserName = "saved";
    DataMgr::playerData.Password = "pw";
    server.On("member.kv", "user.html?act=login", [this](const BackendServer::Request& r) {
      return Json{{"code", registered.count(r.Value("mname")) ? 1 : -1}, {"scode", "s2"}};
    });
    server.On("member.kv", "user.html?act=reg", [this](const BackendServer::Request& r) {
      registered.insert(r.Value("mname"));
      return Json{{"code", 1}};
    });
    server.On("member.kv", "servers.html?act=serlist2", [](const BackendServer::Request&) {
      return Json{{"code", 1},
                  {"list", Json::array({{{"code", "s2"}, {"ip", "a"}, {"id", 2}},
                                        {{"code", "s4"}, {"ip", "b"}, {"id", 4}}})}};
    });
    for (const char* host : {"s2.kv", "s4.kv"}) {
      server.On(host, "server.html?act=login", [](const BackendServer::Request&) {
        return Json{{"code", 1}, {"uid", "9"}, {"secret", "sec"}, {"nickname", "N"}};
      });
      // The -1 says there is no cloud save yet, which is why the manager goes on to write one
      // through save4.
      server.On(host, "data.html?act=load3", [](const BackendServer::Request&) {
        return Json{{"code", -1}};
      });
      server.On(host, "data.html?act=save4",
                [](const BackendServer::Request&) {
                  return Json{{"code", 1}};
                },
                BackendServer::Signing::RequestTime, {"gamedata_data"});
    }
    server.On("api.kv", "api/date.php?", [](const BackendServer::Request&) {
      return Json{{"code", 1}, {"systime", 1700000000}, {"dend", 1}, {"wend", 1700000600}};
    });
  }
  void TearDown() override {
    DataMgr::playerData = PlayerData{};
    BackendTest::TearDown();
  }
  // Joins host and path so that one comparison covers both the order of the calls and the server
  // each went to.
  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& r : server.Log()) paths.push_back(r.host + " " + r.path);
    return paths;
  }
  std::set<std::string> registered;
};

TEST_F(LoginDriverTest, TheServerManagerRegistersLogsInAndMakesTheFirstCloudSave) {
  sdk_sim::SimulatedSdk sdk(sdk_sim::Settings{});
  sdk.FollowEngine(engine);
  auto* mgr = engine::GameObject::Create("mgr")->AddComponent<QuarnelServerMgr>();
  mgr->Login(nullptr);
  Settle();
  EXPECT_EQ(Paths(), (std::vector<std::string>{"member.kv user.html?act=login", "member.kv user.html?act=reg",
                                               "member.kv servers.html?act=serlist2",
                                               "s2.kv server.html?act=login", "s2.kv data.html?act=load3",
                                               "api.kv api/date.php?", "s2.kv data.html?act=save4"}));
  EXPECT_EQ(DataMgr::playerData.setUpTime, 1700000000);
  auto events = sdk.EventLines();
  EXPECT_NE(std::find(events.begin(), events.end(), "Newbie-1-OpenGame=1"), events.end());
  EXPECT_FALSE(DataMgr::playerData.isFirstLogin);
  // With wend at 1700000600 and the clock at 1700000000, 600 seconds are left. The optional tells
  // a missing callback from one that reports 0.
  std::optional<int64_t> weekLeft;
  mgr->GetWeekEnd([&](int64_t left) { weekLeft = left; });
  Settle();
  EXPECT_EQ(weekLeft, 600);
}

TEST_F(LoginDriverTest, TheDemoDriverWalksFromTheGuestLoginToTheServerLogin) {
  sdk_sim::SimulatedSdk sdk(sdk_sim::Settings{});
  sdk.FollowEngine(engine);
  engine::GameObject::Create("demo")->AddComponent<demoLogin>();
  ASSERT_TRUE(RunUntil([&] { return server.CountOf("server.html?act=login") > 0; }, 4000));
  Settle();
  auto paths = Paths();
  ASSERT_GE(paths.size(), 5u);
  EXPECT_EQ(paths[0], "member.kv user.html?act=login");
  EXPECT_EQ(paths[1], "member.kv user.html?act=reg");
  // Unlike the manager, the demo logs in again after registering; the name is in the set by now,
  // so this login gets code 1.
  EXPECT_EQ(paths[2], "member.kv user.html?act=login");
  // The login reply names s2, yet the demo ends at s4, so the host is what shows which server was
  // entered.
  EXPECT_EQ(paths.back(), "s4.kv server.html?act=login");
  EXPECT_EQ(Network::instance.userdata.nickname, "N");
}

}  // namespace
