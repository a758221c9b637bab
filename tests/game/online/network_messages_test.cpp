/*
 * Tests the Network calls that exchange messages with the backend: gift codes, notices, mail,
 * activities, feedback and the action log. Each test registers handlers on the local server, runs
 * an operation through Call, and then checks what the callback received or which values the server
 * logged. Sender details come from Network::instance.userdata, so a test fills that record before
 * the call whose request should carry them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "backend_fixture.h"

using testing_support::BackendServer;
using Json = nlohmann::json;

namespace {

class MessagesTest : public BackendTest {
 protected:
  // Hands the operation a handler that records its arguments, then lets Settle run the request to
  // its end. If the handler was not called, the result is false with the string "no callback",
  // which keeps that case apart from a handler called with a null reply. A second callback would
  // overwrite the first.
  std::pair<bool, Json> Call(const std::function<void(Network::ReplyHandler)>& op) {
    std::optional<std::pair<bool, Json>> got;
    op([&](bool ok, const Json& reply) { got.emplace(ok, reply); });
    Settle();
    return got.value_or(std::pair<bool, Json>{false, "no callback"});
  }
};

TEST_F(MessagesTest, GiftCodesCheckTheirEchoAndMapTheirCodes) {
  int code = 1;
  server.On("api.kv", "api/pqn_card.php?act=use3", [&](const BackendServer::Request& r) {
    return Json{{"code", code}, {"cid", r.Value("cid")}};
  });
  EXPECT_TRUE(Call([](auto cb) { Network::instance.LibaoCard("GIFT", cb); }).first);
  // The server now returns a cid other than the one sent, and the client reports that as a
  // repeated request even though the code is 1.
  server.AddFault("api/pqn_card.php?act=use3", {.wrongEcho = true});
  EXPECT_EQ(Call([](auto cb) { Network::instance.LibaoCard("GIFT", cb); }).second["error"], "重复请求");
  const std::vector<std::pair<int, std::string>> table = {{-2, "礼包码已使用或限制使用"},
                                                          {-4, "礼包码不存在"}};
  for (auto [c, message] : table) {
    code = c;
    EXPECT_EQ(Call([](auto cb) { Network::instance.LibaoCard("GIFT", cb); }).second["error"], message);
  }
  // Code 3 has no message in the client's mapping, and the handler is not called at all.
  code = 3;
  EXPECT_EQ(Call([](auto cb) { Network::instance.LibaoCard("GIFT", cb); }).second, "no callback");
  auto request = server.LogOf("api/pqn_card.php?act=use3").at(0);
  EXPECT_EQ(request.Value("code"), "GIFT");
  // The client uses its current time as cid; the tolerance of 5 covers the calls made since that
  // first request.
  EXPECT_NEAR(std::stod(request.Value("cid")), static_cast<double>(Network::GetCurTime()), 5);
}

TEST_F(MessagesTest, NoticesGoToEveryoneAndMailCarriesTheAccount) {
  server.On("api.kv", "api/mail.php?act=gonggao", [](const BackendServer::Request&) {
    return Json{{"code", 1}};
  });
  server.On("api.kv", "api/mail.php?act=check", [](const BackendServer::Request&) {
    return Json{{"code", 1}};
  });
  Network::instance.userdata.scode = "s1";
  Network::instance.userdata.uid = "s1u";
  // The account is set by now, yet the notice request must still say "all" for both scode and
  // userid.
  Call([](auto cb) { Network::instance.GetNotice("5", cb); });
  Call([](auto cb) { Network::instance.GetMail("9", "EN", cb); });
  auto notice = server.LogOf("api/mail.php?act=gonggao").at(0);
  EXPECT_EQ(notice.Value("scode"), "all");
  EXPECT_EQ(notice.Value("userid"), "all");
  EXPECT_EQ(notice.Value("lang"), "");
  auto mail = server.LogOf("api/mail.php?act=check").at(0);
  EXPECT_EQ(mail.Value("userid"), "s1u");
  EXPECT_EQ(mail.Value("lasttime"), "9");
  EXPECT_EQ(mail.Value("lang"), "EN");
  // An HTTP error reaches the mail caller as the client's unstable-network text, unlike a refused
  // reply, which the next test covers.
  server.AddFault("api/mail.php?act=check", {.status = 500, .times = -1});
  EXPECT_EQ(Call([](auto cb) { Network::instance.GetMail("9", cb); }).second["error"], "您的网络不稳定");
}

// A signed reply the transport refuses (its payload is no JSON) is no lost network: the
// caller hears the transport's own failure, for the mail as for the notices.
TEST_F(MessagesTest, ARefusedReplyReachesTheCallerAsTheTransportRefusedIt) {
  struct Case {
    const char* endpoint;
    std::function<void(Network::ReplyHandler)> op;
  };
  const std::vector<Case> table = {
      {"api/mail.php?act=check", [](auto cb) { Network::instance.GetMail("9", cb); }},
      {"api/mail.php?act=gonggao", [](auto cb) { Network::instance.GetNotice("5", cb); }}};
  for (const Case& c : table) {
    server.On("api.kv", c.endpoint, [](const BackendServer::Request&) { return Json{{"code", 1}}; });
    server.AddFault(c.endpoint, {.rawPayload = "{\"code\":", .times = -1});
    auto [ok, reply] = Call(c.op);
    EXPECT_FALSE(ok) << c.endpoint;
    // A request that finds no usable server gives NoNetwork instead, so callers can tell the two
    // apart.
    EXPECT_EQ(reply["errorcode"], QuarnelFW::ErrorCode::Fail) << c.endpoint;
  }
}

TEST_F(MessagesTest, ActivitiesSayWhenThereIsNothingNew) {
  server.On("member.kv", "servers.html?act=huodongv3", [](const BackendServer::Request&) {
    return Json{{"code", -1}};
  });
  // Code -1 is a normal answer here: ok stays true and the client adds the info text itself.
  auto [ok, reply] = Call([](auto cb) { Network::instance.GetHuodong("0", cb); });
  EXPECT_TRUE(ok);
  EXPECT_EQ(reply["info"], "没有新的活动数据");
}

TEST_F(MessagesTest, FeedbackSendsItsAttachmentsInTheBodyAndTheActionLogNeedsALogin) {
  int code = 1;
  server.On("api.kv", "api/feedback.php?act=feedback", [&](const BackendServer::Request&) {
    return Json{{"code", code}};
  });
  server.On("api.kv", "api/vrop.php?act=uploadlog", [&](const BackendServer::Request&) {
    return Json{{"code", 1}};
  });
  EXPECT_TRUE(Call([](auto cb) { Network::instance.Feedback("ad", "hi", "m@x", "A1", "A2", cb); }).first);
  auto request = server.LogOf("api/feedback.php?act=feedback").at(0);
  EXPECT_EQ(request.body,
            (std::vector<std::pair<std::string, std::string>>{{"data1", "A1"}, {"data2", "A2"}}));
  EXPECT_EQ(request.Value("msg"), "hi");
  code = 0;
  EXPECT_EQ(Call([](auto cb) { Network::instance.Feedback("ad", "hi", cb); }).second["error"], "上传失败");

  std::vector<Network::ActionLog> entries = {{"level", 5, "pass", "x"}};
  // No uid is set yet, so UploadLog answers with false and null without sending anything; null
  // instead of "no callback" proves that the handler did run.
  auto [ok, none] = Call([&](auto cb) { Network::instance.UploadLog(entries, cb); });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(none.is_null());
  EXPECT_EQ(server.CountOf("api/vrop.php?act=uploadlog"), 0u);
  Network::instance.userdata.uid = "s1u";
  EXPECT_TRUE(Call([&](auto cb) { Network::instance.UploadLog(entries, cb); }).first);
  Json data = Json::parse(server.LogOf("api/vrop.php?act=uploadlog").at(0).Value("data"));
  // The entry {"level", 5, "pass", "x"} maps in order to actionType, time, action and data, and
  // the list is wrapped in an object under target.
  EXPECT_EQ(data, Json::parse(R"({"target":[{"actionType":"level","time":5,"action":"pass","data":"x"}]})"));
}

TEST_F(MessagesTest, FeedbackAndTheActionLogSayWhoSendsThem) {
  for (const char* path : {"api/feedback.php?act=feedback", "api/vrop.php?act=uploadlog"})
    server.On("api.kv", path, [](const BackendServer::Request&) { return Json{{"code", 1}}; });
  auto& u = Network::instance.userdata;
  u.nickname = "Nick";
  u.scode = "s1";
  u.uid = "s1u";
  u.country = "AT";
  u.continent = "EU";
  u.channel = "organic";
  std::vector<Network::ActionLog> entries = {{"level", 5, "pass", "x"}};
  struct Case {
    const char* path;
    std::function<void(Network::ReplyHandler)> op;
    // Values that this endpoint sends in addition to the sender details shared by both.
    std::vector<std::pair<std::string, std::string>> own;
  };
  const Case cases[] = {
      {"api/feedback.php?act=feedback",
       [](auto cb) { Network::instance.Feedback("ad", "hi", "m@x", "A1", "A2", cb); },
       {{"adid", "ad"}, {"msg", "hi"}, {"mail", "m@x"}}},
      {"api/vrop.php?act=uploadlog",
       [&](auto cb) { Network::instance.UploadLog(entries, cb); },
       {{"channel", "organic"}}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Call(c.op).first) << c.path;
    auto request = server.LogOf(c.path).at(0);
    EXPECT_TRUE(request.signatureValid) << c.path;
    std::vector<std::pair<std::string, std::string>> values = {
        {"nickname", "Nick"}, {"scode", "s1"}, {"sid", "s1u"}, {"country", "AT"}, {"continent", "EU"}};
    values.insert(values.end(), c.own.begin(), c.own.end());
    // These three keys must be present, but their values are not compared.
    std::vector<std::string> expected = {"time", "pkg", "ver"};
    for (const auto& [key, value] : values) {
      expected.push_back(key);
      EXPECT_EQ(request.Value(key), value) << c.path << " " << key;
    }
    // Query keys go out in alphabetical order with sign behind them, so sign is added after the
    // sort. For the action log that gives channel, continent, country, nickname, pkg, scode, sid,
    // time, ver, sign. The log entries are not among them: data travels outside the query.
    std::sort(expected.begin(), expected.end());
    expected.push_back("sign");
    EXPECT_EQ(request.QueryKeys(), expected) << c.path;
  }
}

}  // namespace
