/*
 * Drives the start-up report and the GM code check through Network against a test backend. Each
 * fixture registers a handler for one path, a test starts the request, and Settle() or RunUntil()
 * runs before the request log and the callback results are read. The handlers read fixture members
 * when a request comes in, so a test changes the answer by assigning the member before it sends.
 */
#include <gtest/gtest.h>

#include "backend_fixture.h"
#include "engine/platform/application.h"

using testing_support::BackendServer;
using Json = nlohmann::json;

namespace {

class GameInitTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    server.On("sdk", "api/gameinit.php?act=init", [this](const BackendServer::Request&) { return reply; });
  }
  Json reply = {{"code", 1}};
};

TEST_F(GameInitTest, TheReportCarriesTheAppsFactsInItsOrder) {
  Network::onAfterSceneLoad();
  Settle();
  auto log = server.LogOf("api/gameinit.php?act=init");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].signatureValid);
  EXPECT_EQ(log[0].host, "sdk");
  // The keys come in byte order except sign, which is appended last; sorted, it would stand before
  // time.
  EXPECT_EQ(log[0].QueryKeys(),
            (std::vector<std::string>{"device", "locale", "os", "pid", "pkg", "sdk", "time", "ver", "sign"}));
  EXPECT_EQ(log[0].Value("pkg"), engine::Application::identifier());
  // Going through a number and back keeps the text unchanged only for a plain decimal integer:
  // 0100 or 1.5 would come back as 100 or 1.
  EXPECT_EQ(log[0].Value("time"), std::to_string(std::stoll(log[0].Value("time"))));
  EXPECT_NEAR(std::stoll(log[0].Value("time")), static_cast<double>(Network::GetCurTime()), 5);
  EXPECT_TRUE(Network::instance.gameInitState);
}

TEST_F(GameInitTest, ACallbackWaitsForTheReplyAndOnlyTheLastOneRuns) {
  reply = {{"code", 1}, {"otpion1", 1}};
  std::vector<std::string> got;
  Network::instance.GetGameInitState([&](const Network::GameInitState&) { got.push_back("first"); });
  // This replaces the callback registered above, so got ends up with one entry and "first" is
  // missing from it.
  Network::instance.GetGameInitState(
      [&](const Network::GameInitState& s) { got.push_back(s.options1 ? "off" : "on"); });
  Network::instance.GameInit();
  EXPECT_TRUE(got.empty());
  ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
  EXPECT_EQ(got, (std::vector<std::string>{"off"}));
  // With a verdict in hand the callback runs inside the call itself, so no frame is needed before
  // the check.
  Network::instance.GetGameInitState([&](const Network::GameInitState&) { got.push_back("at once"); });
  EXPECT_EQ(got.back(), "at once");
}

TEST_F(GameInitTest, TheVerdictsMembersAreReadWhereTheyCanBe) {
  struct Case {
    Json reply;
    bool delivered;
    Network::GameInitState expected;
  };
  // Numbers may come as text: code "1" passes and otpion1 "1" switches, while "x" leaves options1
  // false. A code of 0 or no code delivers nothing, whatever the other members say. The text level
  // "3" is read as 3, but the numeric 3 in the row without a storeid is expected to give 0.
  const std::vector<Case> cases = {
      {{{"code", 1}}, true, {}},
      {{{"code", "1"}, {"options1", 1}}, true, {}},  // only "otpion1" switches
      {{{"code", 1}, {"otpion1", "1"}}, true, {true, false, "", 0}},
      {{{"code", 1}, {"otpion1", "x"}}, true, {}},
      {{{"code", 1}, {"update", 1}, {"storeid", "com.new"}, {"level", "3"}},
       true,
       {false, true, "com.new", 3}},
      {{{"code", 1}, {"update", 1}, {"level", 3}}, true, {false, true, "", 0}},
      {{{"code", 0}, {"otpion1", 1}}, false, {}},
      {{{"otpion1", 1}}, false, {}},
  };
  for (const Case& c : cases) {
    // A verdict left from the previous row would answer the new callback at once with old values.
    Network::instance.ResetGameInit();
    reply = c.reply;
    std::optional<Network::GameInitState> got;
    Network::instance.GetGameInitState([&](const Network::GameInitState& s) { got = s; });
    Network::instance.GameInit();
    Settle();
    ASSERT_EQ(got.has_value(), c.delivered) << c.reply.dump();
    if (!got) continue;
    EXPECT_EQ(got->options1, c.expected.options1) << c.reply.dump();
    EXPECT_EQ(got->needUpdate, c.expected.needUpdate) << c.reply.dump();
    EXPECT_EQ(got->storeid, c.expected.storeid) << c.reply.dump();
    EXPECT_EQ(got->updatelevel, c.expected.updatelevel) << c.reply.dump();
  }
}

TEST_F(GameInitTest, AFailingReportNeverDeliversAVerdict) {
  server.AddFault("api/gameinit.php?act=init", {.status = 500, .times = -1});
  bool called = false;
  Network::instance.GetGameInitState([&](const Network::GameInitState&) { called = true; });
  Network::instance.GameInit();
  Settle();
  // The first attempt and five retries make 6.
  EXPECT_EQ(server.CountOf("api/gameinit.php?act=init"), 6u);
  EXPECT_FALSE(called);
  EXPECT_FALSE(Network::instance.gameInitState);
}

TEST_F(GameInitTest, TheUpdateJumpOpensTheStorePageOnlyWithAStoreId) {
  // The list of opened URLs is global, so it is emptied before the test and again at its end.
  engine::Application::Reset();
  Network::instance.JumpToUpdate();
  EXPECT_TRUE(engine::Application::openedUrls().empty());
  Network::instance.storeid = "com.new";
  Network::instance.JumpToUpdate();
  ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
  EXPECT_EQ(engine::Application::openedUrls()[0], "market://details?id=com.new");
  engine::Application::Reset();
}

class GMEntryTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    server.On("sdk", "api/gm.php?act=entry", [this](const BackendServer::Request& r) {
      return Json{{"code", r.Value("code") == "open" ? 1 : codeForOthers}, {"t", r.Value("t")}};
    });
  }
  // Collects each callback, which tells three outcomes apart: {true}, {false}, and an empty vector
  // when the caller gets no answer.
  std::vector<bool> Check(const std::string& code) {
    std::vector<bool> got;
    Network::instance.GMEntry(code, [&](bool ok) { got.push_back(ok); });
    Settle();
    return got;
  }
  int codeForOthers = -1;
};

TEST_F(GMEntryTest, TheBackendsAnswerReachesTheCallerWhenItEchoesTheRequestTime) {
  EXPECT_EQ(Check("open"), std::vector<bool>{true});
  EXPECT_EQ(Check("nope"), std::vector<bool>{false});
  auto request = server.LogOf("api/gm.php?act=entry").front();
  EXPECT_EQ(request.Value("t"), request.Value("time"));
  EXPECT_EQ(request.QueryKeys(), (std::vector<std::string>{"code", "device", "locale", "os", "pid", "pkg",
                                                           "sdk", "t", "time", "ver", "sign"}));
  // A reply whose t differs from the request time is dropped without a callback, even with code 1.
  // Code 0 and a server error stay silent too, unlike the -1 above, which gives false.
  server.AddFault("api/gm.php?act=entry", {.wrongEcho = true});
  EXPECT_TRUE(Check("open").empty());
  codeForOthers = 0;
  EXPECT_TRUE(Check("nope").empty());
  server.AddFault("api/gm.php?act=entry", {.status = 500, .times = -1});
  EXPECT_TRUE(Check("open").empty());
}

}  // namespace
