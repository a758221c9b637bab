/*
 * Drives Network's account, server-list, cloud-save, clock and order calls against a loopback
 * backend whose handlers answer from fixture fields, then checks both the reply handed to the
 * callback and the request the server logged. Most tests go through Call, which starts one
 * operation and runs frames until the network is quiet. State builds up in Network::instance: the
 * member login supplies the default server code, the server list supplies the hosts that may be
 * entered, and the server login supplies the identity that saves and loads are sent with. Tests
 * that touch a game server therefore begin with LogInToServer, which makes those three calls in
 * that order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "backend_fixture.h"
#include "engine/platform/base64.h"
#include "engine/platform/gzip.h"
#include "game/online/backend/config.h"

using testing_support::BackendServer;
using Json = nlohmann::json;

namespace {

struct Save {
  int coins = 0;
  std::string name;
  // The generated reader requires both keys and throws when one is missing or the value is not an
  // object, so a load has to turn that exception into a failed reply.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Save, coins, name)
};

// A cloud save of a few hundred Base64 bytes whose document nests 100,000 arrays deep.
std::string DeepSave() {
  // The text is 200,018 characters long, but its two long runs compress to very little. The depth
  // therefore appears only after decompression, where a parser or destructor that recurses once
  // per level could exhaust the stack.
  std::string text = "{\"gamedata_data\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  return engine::Base64::Encode(engine::Gzip::Compress(std::vector<uint8_t>(text.begin(), text.end())));
}

// Takes its argument by value so the caller's list keeps its order. Tests append "sign" after
// sorting because it is expected last in the query, while alphabetical order would put it before
// "sub" and "time".
std::vector<std::string> Sorted(std::vector<std::string> keys) {
  std::sort(keys.begin(), keys.end());
  return keys;
}

// A server with accounts, a server list and one game server "s7" that keeps one save.
class AccountsTest : public BackendTest {
 protected:
  // The base SetUp must run first: it installs the fresh settings object that loginCheck is then
  // written to, and TearDown puts the earlier settings back.
  void SetUp() override {
    BackendTest::SetUp();
    QuarnelFW::QrlFWSettings::Instance().loginCheck = "check-123";
    server.On("member.kv", "user.html?act=login", [](const BackendServer::Request& r) {
      if (r.Value("pass") != "pw") return Json{{"code", -1}};
      // The sid is sent as a number although the account keeps it as text, so the login has to
      // convert it. lverOk reports whether the client sent the MD5 of the login check instead of
      // the check itself.
      return Json{{"code", 1},       {"t", "tok"},
                  {"sid", 77},       {"scode", "s7"},
                  {"country", "AT"}, {"continent", "EU"},
                  {"qq", "help@x"},  {"lverOk", r.Value("lver") == BackendServer::Md5("check-123")}};
    });
    // Handlers that capture the fixture read its fields when a request arrives, so a test can
    // change regCode or serverLoginCode between calls without registering the handler again.
    server.On("member.kv", "user.html?act=reg", [this](const BackendServer::Request&) {
      return Json{{"code", regCode}, {"t", "t2"}};
    });
    server.On("member.kv", "servers.html?act=serlist2", [](const BackendServer::Request&) {
      return Json{{"code", 1}, {"list", Json::array({{{"code", "s7"}, {"ip", "10.0.0.7&x"}, {"id", 7}}})}};
    });
    server.On("s7.kv", "server.html?act=login", [this](const BackendServer::Request& r) {
      sip = r.Value("sip");
      return Json{{"code", serverLoginCode}, {"uid", "123"}, {"secret", "sec"}, {"nickname", "Nick"}};
    });
    // The upload is kept before the reply is built, whatever saveCode says, so a later load can
    // return exactly what the client sent.
    server.On("s7.kv", "data.html?act=save4",
              [this](const BackendServer::Request& r) {
                stored = r.Value("gamedata_data");
                storedVer = r.Value("gamedata_savever");
                return Json{{"code", saveCode}, {"ver", saveVer}};
              },
              BackendServer::Signing::RequestTime, {"gamedata_data"});
    server.On("s7.kv", "data.html?act=load3", [this](const BackendServer::Request&) {
      // An account without a save still receives its save password; only the code tells the two
      // replies apart.
      if (stored.empty()) return Json{{"code", -1}, {"gamedata_pwd", "pw2"}};
      return Json{
          {"code", 1}, {"gamedata_data", stored}, {"gamedata_savever", storedVer}, {"gamedata_pwd", "pw2"}};
    });
  }
  // Runs one operation to its end and returns what its callback received. If the callback never
  // ran, the result is false with the text "no callback", which lets tests tell a silent refusal
  // from a reported error. Should the callback run twice, the last reply wins.
  std::pair<bool, Json> Call(const std::function<void(Network::ReplyHandler)>& op) {
    std::optional<std::pair<bool, Json>> got;
    op([&](bool ok, const Json& reply) { got.emplace(ok, reply); });
    Settle();
    return got.value_or(std::pair<bool, Json>{false, "no callback"});
  }
  // The order matters. Login stores the scode "s7", the list makes that server known, and the
  // empty code given to Login_Server then falls back to the stored scode.
  void LogInToServer() {
    Call([](auto cb) { Network::instance.Login("ann", "pw", cb); });
    Call([](auto cb) { Network::instance.GetServerList(cb); });
    Call([](auto cb) { Network::instance.Login_Server("", cb); });
  }

  int regCode = 1, serverLoginCode = 1, saveCode = 1;
  std::string saveVer = "2";
  std::string sip, stored, storedVer;
};

// The exact key list is compared, so adding, dropping or reordering a login parameter fails here
// even while the signature remains valid.
TEST_F(AccountsTest, LoginFillsTheMemberAccountAndSendsTheLoginCheck) {
  auto [ok, reply] = Call([](auto cb) { Network::instance.Login("ann", "pw", cb); });
  EXPECT_TRUE(ok);
  EXPECT_EQ(reply["lverOk"], true);
  auto& u = Network::instance.userdata;
  EXPECT_EQ(Network::instance.token, "tok");
  EXPECT_EQ(u.sid, "77");
  EXPECT_EQ(u.scode, "s7");
  EXPECT_EQ(u.kf, "help@x");
  EXPECT_EQ(u.username, "ann");
  auto request = server.LogOf("user.html?act=login").at(0);
  EXPECT_TRUE(request.signatureValid);
  auto expected = Sorted({"time", "mname", "pass", "macode", "apkname", "sdk", "sub", "ver", "lver",
                          "gamecode", "token", "openid"});
  expected.push_back("sign");
  EXPECT_EQ(request.QueryKeys(), expected);
  EXPECT_EQ(request.Value("gamecode"), "kestrove");
  EXPECT_EQ(request.Value("sub"), "123");
}

TEST_F(AccountsTest, AWrongPasswordKeepsTheAccountAndAnEmptyOneSendsNothing) {
  auto [ok, reply] = Call([](auto cb) { Network::instance.Login("ann", "bad", cb); });
  // ok says only that a properly signed reply arrived. The refusal is in the reply's code, so
  // callers of Login have to look at both.
  EXPECT_TRUE(ok);
  EXPECT_EQ(reply["code"], -1);
  EXPECT_EQ(Network::instance.userdata.username, "");
  auto [ok2, none] = Call([](auto cb) { Network::instance.Login("ann", "", cb); });
  EXPECT_EQ(none, "no callback");
  EXPECT_EQ(server.CountOf("user.html?act=login"), 1u);
}

TEST_F(AccountsTest, RegisterCodes) {
  for (int code : {-2, -1, 1}) {
    regCode = code;
    // Clears the account so that a name seen after this round can only come from this round's
    // code.
    Network::instance.userdata = {};
    auto [ok, reply] = Call([](auto cb) { Network::instance.Register("bob", "pw", cb); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Network::instance.userdata.username, code == 1 ? "bob" : "") << code;
  }
}

TEST_F(AccountsTest, RegistrationAndTheServerListSendTheMemberServersKeys) {
  struct Case {
    const char* path;
    std::function<void(Network::ReplyHandler)> op;
    std::vector<std::string> keys;
    std::string macode;
  };
  // The order of the cases matters: the server list's macode is "bob" only because the
  // registration before it stored that username.
  const Case cases[] = {
      {"user.html?act=reg",
       [](auto cb) { Network::instance.Register("bob", "pw", cb); },
       {"time", "mname", "pass", "macode", "apkname", "sdk", "sub", "ver", "gamecode", "token", "openid"},
       "bob"},
      {"servers.html?act=serlist2",
       [](auto cb) { Network::instance.GetServerList(cb); },
       {"time", "macode", "apkname", "sdk", "sub", "ver", "gamecode", "pid", "pkgver"},
       "bob"},
  };
  for (const Case& c : cases) {
    Call(c.op);
    auto request = server.LogOf(c.path).at(0);
    EXPECT_TRUE(request.signatureValid) << c.path;
    auto expected = Sorted(c.keys);
    expected.push_back("sign");
    EXPECT_EQ(request.QueryKeys(), expected) << c.path;
    EXPECT_EQ(request.Value("macode"), c.macode) << c.path;
    EXPECT_EQ(request.Value("gamecode"), "kestrove") << c.path;
    EXPECT_EQ(request.Value("sub"), "123") << c.path;
    EXPECT_EQ(request.Value("sdk"), "2") << c.path;
  }
  auto registration = server.LogOf("user.html?act=reg").at(0);
  EXPECT_EQ(registration.Value("openid"), "bob");
  EXPECT_EQ(registration.Value("token"), "");
}

TEST_F(AccountsTest, TheServerLoginPicksTheServersHostAndEscapesItsAddress) {
  LogInToServer();
  auto& u = Network::instance.userdata;
  EXPECT_EQ(u.uid, "s7123");
  EXPECT_EQ(u.secret, "sec");
  EXPECT_EQ(u.nickname, "Nick");
  EXPECT_EQ(u.serip, "10.0.0.7&x");
  EXPECT_EQ(sip, "10.0.0.7&x");  // escaped in the query, so it arrives whole
  EXPECT_EQ(QuarnelFW::ServerConfig::cur_serverurl,
            "http://s7.kv.localhost:" + std::to_string(server.port()) + "/");
}

TEST_F(AccountsTest, TheServerLoginRefusesCodesThatAreNoLabelOrNotListed) {
  // Before any list has been fetched the error is Empty, even for a code that would be valid
  // later; once a list is there, an unknown code gives NotExist.
  auto [early, empty] = Call([](auto cb) { Network::instance.Login_Server("s7", cb); });
  EXPECT_FALSE(early);
  EXPECT_EQ(empty["errorcode"], QuarnelFW::ErrorCode::Empty);
  Call([](auto cb) { Network::instance.GetServerList(cb); });
  // The empty code fails as well, because no member login has stored an scode to fall back on. All
  // five are refused before anything is sent, hence the count of zero below.
  for (std::string code : {"s9", "evil.com/", "a.b", "-x", ""}) {
    auto [ok, reply] = Call([&](auto cb) { Network::instance.Login_Server(code, cb); });
    EXPECT_FALSE(ok) << code;
    EXPECT_EQ(reply["errorcode"], QuarnelFW::ErrorCode::NotExist) << code;
  }
  EXPECT_EQ(server.CountOf("server.html?act=login"), 0u);
}

// A refused server login, unsent or refused by the server, leaves the logged-in server's
// address and identity: the next save still goes to that server with its own secret.
TEST_F(AccountsTest, ARefusedServerLoginLeavesTheServerAddress) {
  // Replaces the fixture's list before LogInToServer fetches it, so that s8 is listed and its
  // login really goes out, while s9 is refused locally.
  server.On("member.kv", "servers.html?act=serlist2", [](const BackendServer::Request&) {
    return Json{{"code", 1},
                {"list", Json::array({{{"code", "s7"}, {"ip", "10.0.0.7&x"}, {"id", 7}},
                                      {{"code", "s8"}, {"ip", "10.0.0.8"}, {"id", 8}}})}};
  });
  server.On("s8.kv", "server.html?act=login", [](const BackendServer::Request&) {
    return Json{{"code", -3}};
  });
  LogInToServer();
  const std::string url = QuarnelFW::ServerConfig::cur_serverurl;
  const Network::UserData before = Network::instance.userdata;
  for (std::string code : {"s9", "s8"}) {
    auto [ok, reply] = Call([&](auto cb) { Network::instance.Login_Server(code, cb); });
    EXPECT_FALSE(ok) << code;
    EXPECT_EQ(QuarnelFW::ServerConfig::cur_serverurl, url) << code;
    const Network::UserData& after = Network::instance.userdata;
    // Comparing the JSON forms covers all serialized account fields at once, so a partly applied
    // login shows up whichever field it touched.
    EXPECT_EQ(Json(after), Json(before)) << code;
  }
  EXPECT_EQ(server.CountOf("server.html?act=login"), 2u);  // s7, then the refusing s8
  Call([](auto cb) { Network::instance.SaveData(Save{1, "x"}, cb); });
  auto saves = server.LogOf("data.html?act=save4");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].host, "s7.kv");
  EXPECT_EQ(saves[0].Value("secret"), "sec");
}

TEST_F(AccountsTest, TheServerLoginsCodesMapToErrors) {
  Call([](auto cb) { Network::instance.Login("ann", "pw", cb); });
  Call([](auto cb) { Network::instance.GetServerList(cb); });
  const std::vector<std::pair<int, int>> table = {{-1, QuarnelFW::ErrorCode::Busy},
                                                  {-2, QuarnelFW::ErrorCode::Fail},
                                                  {-3, QuarnelFW::ErrorCode::Ban},
                                                  {-4, QuarnelFW::ErrorCode::NotExist}};
  for (auto [code, error] : table) {
    serverLoginCode = code;
    auto [ok, reply] = Call([](auto cb) { Network::instance.Login_Server("s7", cb); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(reply["errorcode"], error) << code;
  }
  // A code outside the table produces neither success nor error: the callback is not run at all.
  serverLoginCode = 5;
  EXPECT_EQ(Call([](auto cb) { Network::instance.Login_Server("s7", cb); }).second, "no callback");
}

TEST_F(AccountsTest, ACloudSaveRoundTripsThroughGzipAndBase64) {
  Save saved{42, "a+b 中"};
  EXPECT_EQ(Call([&](auto cb) { Network::instance.SaveData(saved, cb); }).second,
            "no callback");  // not logged in
  LogInToServer();
  // The extra pair must travel as a request parameter of its own next to the save, and the
  // signature has to hold with it present.
  auto [ok, reply] = Call([&](auto cb) { Network::instance.SaveData(saved, cb, {{"extra", "1"}}); });
  EXPECT_TRUE(ok);
  auto request = server.LogOf("data.html?act=save4").at(0);
  EXPECT_TRUE(request.signatureValid);
  auto keys = request.QueryKeys();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "gamedata_data"), 0);  // in the body only
  EXPECT_EQ(request.Value("extra"), "1");
  EXPECT_EQ(storedVer, "1");
  auto bytes = engine::Base64::Decode(stored);
  ASSERT_TRUE(bytes);
  // The last argument caps the decompressed size at 1,048,576 bytes, far above what this small
  // save needs.
  auto text = engine::Gzip::Decompress(*bytes, 1 << 20);
  ASSERT_TRUE(text);
  EXPECT_EQ(Json::parse(text->begin(), text->end())["gamedata_data"]["coins"], 42);

  std::optional<Save> loaded;
  bool loadOk = false;
  // The typed callback takes three arguments and does not fit Call, so the test runs Settle itself
  // before reading the captured variables.
  Network::instance.LoadData<Save>([&](bool ok2, const Json&, std::optional<Save> s) {
    loadOk = ok2;
    loaded = s;
  });
  Settle();
  EXPECT_TRUE(loadOk);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->coins, 42);
  EXPECT_EQ(loaded->name, "a+b 中");
  EXPECT_EQ(Network::instance.userdata.savepwd, "pw2");
}

// The version in the reply matters only with code -2: "1" or an empty version means Resubmit,
// while "2" is a plain failure. A zero in the last column means that no errorcode is checked.
TEST_F(AccountsTest, ASaveIsReportedStoredOnlyForCodeOne) {
  LogInToServer();
  const std::vector<std::tuple<int, std::string, bool, int>> table = {
      {1, "2", true, 0},
      {-2, "1", false, QuarnelFW::ErrorCode::Resubmit},
      {-2, "", false, QuarnelFW::ErrorCode::Resubmit},
      {-2, "2", false, 0},
      {0, "2", false, 0}};
  for (auto [code, ver, expectOk, error] : table) {
    saveCode = code;
    saveVer = ver;
    auto [ok, reply] = Call([](auto cb) { Network::instance.SaveData(Save{}, cb); });
    EXPECT_EQ(ok, expectOk) << code << " " << ver;
    if (error) {
      EXPECT_EQ(reply["errorcode"], error);
    }
  }
  // The version rises by one for each attempt, refused ones included: five saves from a fresh
  // account end at 5.
  EXPECT_EQ(Network::instance.userdata.savever, 5);
}

TEST_F(AccountsTest, AnUndecodableCloudSaveIsAnErrorNotACrash) {
  LogInToServer();
  // Each value fails at a later stage: Base64 decoding, then gzip, then a document that is an
  // array instead of an object, and last a well-formed save nested too deep.
  for (std::string bad :
       {std::string("not base64!"), engine::Base64::Encode(std::vector<uint8_t>{1, 2, 3}),
        engine::Base64::Encode(engine::Gzip::Compress(std::vector<uint8_t>{'[', '1', ']'})), DeepSave()}) {
    stored = bad;
    bool called = false, okGot = true;
    Network::instance.LoadData<Save>([&](bool ok, const Json& reply, std::optional<Save> s) {
      called = true;
      okGot = ok;
      EXPECT_FALSE(s);
      EXPECT_EQ(reply["errorcode"], QuarnelFW::ErrorCode::Fail);
    });
    Settle();
    EXPECT_TRUE(called);
    EXPECT_FALSE(okGot);
  }
  // With nothing stored the server answers -1, which counts as a successful load: ok is true, the
  // reply is null and there is no save. Callers can thus tell a new player from a damaged save.
  stored.clear();
  bool nothing = false;
  Network::instance.LoadData<Save>(
      [&](bool ok, const Json& reply, std::optional<Save> s) { nothing = ok && reply.is_null() && !s; });
  Settle();
  EXPECT_TRUE(nothing);
}

// The load reply itself nested as deep: the load's failure callback, no crash.
TEST_F(AccountsTest, ADeepLoadReplyGivesTheLoadsFailure) {
  LogInToServer();
  // The raw payload replaces the handler's reply, so here the nesting meets the parser of the
  // reply itself, before any save is unpacked.
  server.AddFault("data.html?act=load3", {.rawPayload = "{\"code\":1,\"x\":" + std::string(100000, '[') +
                                                        std::string(100000, ']') + "}"});
  std::optional<bool> okGot;
  Network::instance.LoadData<Save>([&](bool ok, const Json& reply, std::optional<Save> s) {
    okGot = ok;
    EXPECT_EQ(reply["errorcode"], QuarnelFW::ErrorCode::Fail);
    EXPECT_FALSE(s);
  });
  Settle();
  ASSERT_TRUE(okGot.has_value());
  EXPECT_FALSE(*okGot);
}

TEST_F(AccountsTest, TheServerClockAndItsPeriodResets) {
  // The reply gives the ends of the day and the week but nothing for the month, which is why
  // isMonthReset must be absent instead of false.
  server.On("api.kv", "api/date.php?", [](const BackendServer::Request&) {
    return Json{{"code", 1}, {"systime", 5000}, {"dend", 6000}, {"wend", 9000}};
  });
  auto [ok, first] = Call([](auto cb) { Network::instance.GetServerTime(cb); });
  EXPECT_TRUE(ok);
  EXPECT_EQ(first["isDayReset"], true);
  EXPECT_EQ(first["isWeekReset"], true);
  EXPECT_FALSE(first.contains("isMonthReset"));
  EXPECT_GE(Network::instance.cursertime, 5000);  // and the host's clock runs on from there
  EXPECT_LE(Network::instance.cursertime, 5010);
  // What is remembered is the start of the current day, its end less 86,400 seconds: 6000 - 86400
  // = -80400. The second call brings the same ends, so neither period counts as reset again.
  EXPECT_EQ(Network::instance.day_end_last, 6000 - 86400);
  auto [ok2, second] = Call([](auto cb) { Network::instance.GetServerTime(cb); });
  EXPECT_EQ(second["isDayReset"], false);
  EXPECT_EQ(second["isWeekReset"], false);
}

// The server clock and the level settings say in their own words that the server was lost;
// an unreadable signed reply still reaches them as the transport refused it.
TEST_F(AccountsTest, TheClockAndLevelSettingsSayTheServerWasLost) {
  struct Case {
    const char* endpoint;
    std::function<void(Network::ReplyHandler)> op;
  };
  const std::vector<Case> table = {
      {"api/date.php?", [](auto cb) { Network::instance.GetServerTime(cb); }},
      {"api/vrop.php?act=levelconfig", [](auto cb) { Network::instance.GetLevelConfig(cb); }}};
  for (const Case& c : table) {
    server.On("api.kv", c.endpoint, [](const BackendServer::Request&) { return Json{{"code", 1}}; });
    // This fault stays until ClearFaults, which has to run before the truncated reply is tried;
    // otherwise the second half would still meet the status 500.
    server.AddFault(c.endpoint, {.status = 500, .times = -1});
    auto [lostOk, lost] = Call(c.op);
    EXPECT_FALSE(lostOk) << c.endpoint;
    EXPECT_EQ(lost["errorcode"], QuarnelFW::ErrorCode::NoNetwork) << c.endpoint;
    EXPECT_EQ(lost["error"], "您的网络不稳定，与服务器断开连接") << c.endpoint;
    server.ClearFaults();
    server.AddFault(c.endpoint, {.rawPayload = "{\"code\":", .times = -1});
    auto [refusedOk, refused] = Call(c.op);
    EXPECT_FALSE(refusedOk) << c.endpoint;
    EXPECT_EQ(refused["errorcode"], QuarnelFW::ErrorCode::Fail) << c.endpoint;
    server.ClearFaults();
  }
}

TEST_F(AccountsTest, OrdersAndTheirTextForm) {
  // Fields are joined by double bars and an empty field keeps its place, as in the four bars after
  // the order number, so positions stay fixed for whoever splits the text.
  EXPECT_EQ(Network::Order{}.ToString(), "2||scode||username||0||channel||1.0.0||订单号||||0||");
  server.On("kv", "order.html?act=add", [](const BackendServer::Request& r) {
    // The order's text travels in ext, so setting the order number to "dup" is enough to make the
    // server treat it as a repeat.
    return Json{{"code", r.Value("ext").find("dup") != std::string::npos ? -1 : 1}};
  });
  Network::Order order;
  EXPECT_TRUE(Call([&](auto cb) { Network::instance.NewPayOrder(order, cb); }).first);
  order.order = "dup";
  auto [ok, reply] = Call([&](auto cb) { Network::instance.NewPayOrder(order, cb); });
  EXPECT_FALSE(ok);
  EXPECT_EQ(reply["error"], "重复提交订单  请重新生成订单号再试");
}

}  // namespace
