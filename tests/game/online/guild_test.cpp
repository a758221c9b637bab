/*
 * Checks the guild operations of Network against a loopback backend: which server codes reach the
 * callback, what is sent, and how replies are turned into records. Each operation's route answers
 * with the fixture's `reply`, which a test sets before it makes a call. Codes runs one operation
 * until the network is quiet and returns what the callback received, so an empty result means that
 * the callback did not run.
 */
#include <gtest/gtest.h>

#include "backend_fixture.h"
#include "game/online/backend/config.h"

using testing_support::BackendServer;
using Json = nlohmann::json;

namespace {

class GuildTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // Guild calls go to the player's current server, not to the general backend address. The host
    // label s1.kv leads to the handlers registered under that name below.
    QuarnelFW::ServerConfig::cur_serverurl = "http://s1.kv.localhost:" + std::to_string(server.port()) + "/";
    Network::instance.userdata.uid = "s1me";
    // A ready-made piece of query text; the server sees it as the parameter sip.
    Network::instance.userdata.paramsip = "&sip=1.2.3.4";
    for (const char* act : {"getghlist", "getghpm", "getgh", "creategh", "ghappay", "ghexit", "ghgonggao",
                            "ghrenming", "ghmsg", "ghmsglist", "ghhelp", "ghhelplist", "ghhelpget"})
      server.On("s1.kv", std::string("gh.html?act=") + act,
                [this](const BackendServer::Request&) { return reply; });
  }
  // Runs one operation; returns the codes its callback got.
  std::vector<int> Codes(const std::function<void(std::function<void(int)>)>& op) {
    // The callback writes into this local by reference, so Settle has to finish before the
    // function returns.
    std::vector<int> codes;
    op([&](int code) { codes.push_back(code); });
    Settle();
    return codes;
  }
  Json reply = {{"code", 1}};
};

// A list operation's code, or 99 for a failure that carried records.
int ListCode(int code, size_t records) {
  // For example, -1 with two records gives 99 and fails the comparison, -1 with none stays -1, and
  // 1 passes whatever the count.
  return code != 1 && records > 0 ? 99 : code;
}

TEST_F(GuildTest, ResultCodesFollowTheTableAndUnknownCodesGiveNoCallback) {
  auto sendMsg = [](auto done) {
    Network::instance.GHSendMsg("1", "hi", QuarnelFW::GuildMessageType::PlayerChat, 5,
                                [done](int c, const Json&) { done(c); });
  };
  auto sendHelp = [](auto done) {
    Network::instance.GHSendHelp(3, QuarnelFW::GuildHelpType::Stamina, [done](int c, auto) { done(c); });
  };
  auto apply = [](auto done) { Network::instance.GHApply(3, 1, [done](int c, const Json&) { done(c); }); };
  // The list operations: an empty list with -1, the records with 1.
  auto guilds = [](auto done) {
    Network::instance.GetGHList(
        "", "", [done](int c, auto list) { done(ListCode(c, list.size())); }, 50, 0, 50);
  };
  auto messages = [](auto done) {
    Network::instance.GHMsgList("1", [done](int c, auto list) { done(ListCode(c, list.size())); });
  };
  auto helps = [](auto done) {
    Network::instance.GHHelpList(QuarnelFW::GuildHelpType::Stamina,
                                 [done](int c, auto list) { done(ListCode(c, list.size())); });
  };
  struct Case {
    std::function<void(std::function<void(int)>)> op;
    int serverCode;
    std::vector<int> expected;
  };
  // Some codes are merged: sendMsg reports -2 as -1, and sendHelp reports -3 as -2. Others pass
  // unchanged, such as -7 for apply. A code outside an operation's table, such as -8 for apply or
  // 0 for helps, gives no callback, written here as {}.
  const std::vector<Case> cases = {
      {sendMsg, -2, {-1}}, {sendMsg, -1, {-1}}, {sendMsg, -3, {}}, {sendHelp, -3, {-2}}, {sendHelp, -2, {-2}},
      {sendHelp, -4, {}},  {apply, -7, {-7}},   {apply, -8, {}},   {apply, 1, {1}},      {apply, 0, {}},
      {guilds, -1, {-1}},  {guilds, -2, {}},    {guilds, 1, {1}},  {messages, -1, {-1}}, {messages, -3, {}},
      {messages, 1, {1}},  {helps, -1, {-1}},   {helps, 0, {}},    {helps, 1, {1}},
  };
  for (const Case& c : cases) {
    reply = {{"code", c.serverCode}};
    EXPECT_EQ(Codes(c.op), c.expected) << c.serverCode;
  }
  // An answer without a body becomes -9, which differs from the -99 of a request that failed
  // altogether.
  server.AddFault("gh.html?act=ghappay", {.noBody = true});
  EXPECT_EQ(Codes(apply), std::vector<int>{-9});
  // times = -1 keeps the fault in place for every try, so a retry cannot succeed.
  server.AddFault("gh.html?act=ghappay", {.status = 500, .times = -1});
  EXPECT_EQ(Codes(apply), std::vector<int>{-99});
}

TEST_F(GuildTest, LeavingOrRemovingSendsTheRightIdsOnTheServersAddress) {
  Codes([](auto done) { Network::instance.GHExit([done](int c, const Json&) { done(c); }); });
  // sid names who leaves and actuid who asks for it. Without a second argument both are the
  // player's own uid; with one, only sid changes.
  Codes([](auto done) { Network::instance.GHExit([done](int c, const Json&) { done(c); }, "s1other"); });
  auto log = server.LogOf("gh.html?act=ghexit");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].Value("sid"), "s1me");
  EXPECT_EQ(log[0].Value("actuid"), "s1me");
  EXPECT_EQ(log[1].Value("sid"), "s1other");
  EXPECT_EQ(log[1].Value("actuid"), "s1me");
  EXPECT_EQ(log[0].Value("sip"), "1.2.3.4");
  EXPECT_TRUE(log[0].signatureValid);
  Network::instance.userdata.uid.clear();
  EXPECT_TRUE(
      Codes([](auto done) { Network::instance.GHExit([done](int c, const Json&) { done(c); }); }).empty());
  EXPECT_EQ(server.CountOf("gh.html?act=ghexit"), 2u);  // nothing sent without an account
}

TEST_F(GuildTest, RecordsAreReadFromTheirReplies) {
  reply = {{"code", -1}};
  // Optional, so that an empty list can be told from a callback that did not run.
  std::optional<size_t> listed;
  Network::instance.GetGHList(
      "", "AT",
      [&](int c, std::vector<QuarnelFW::GuildData> l) {
        EXPECT_EQ(c, -1);
        listed = l.size();
      },
      10, 0, 50);
  Settle();
  EXPECT_EQ(listed, 0u);
  // The id arrives as text and the score as a number; the id has to be read as the number 7 all
  // the same.
  reply = {{"code", 1},
           {"data", {{"gonghui_id", "7"}, {"gonghui_name", "G"}}},
           {"member", Json::array({{{"ghmember_user", "u1"}, {"ghmember_score", 9}}})}};
  std::optional<QuarnelFW::GuildData> guild;
  Network::instance.GetGHInfo(7, [&](int, std::optional<QuarnelFW::GuildData> g) { guild = g; });
  Settle();
  ASSERT_TRUE(guild);
  EXPECT_EQ(guild->id, 7);
  ASSERT_EQ(guild->players.size(), 1u);
  EXPECT_EQ(guild->players[0].score, 9);
  // Splitting at commas keeps the empty middle part, so "a,,b" gives three entries and later ones
  // do not move up.
  QuarnelFW::GuildMessage message(Json{{"ghmsg_sender", "a,,b"}});
  EXPECT_EQ(message.sender, (std::vector<std::string>{"a", "", "b"}));
  // The reply names no guild of the player's own, so myGuild stays empty and myPaiming is 0.
  QuarnelFW::GuildPM ranking(Json{{"list", Json::array({{{"gonghui_id", 1}}})}});
  EXPECT_EQ(ranking.list.size(), 1u);
  EXPECT_FALSE(ranking.myGuild);
  EXPECT_EQ(ranking.myPaiming, 0);
}

}  // namespace
