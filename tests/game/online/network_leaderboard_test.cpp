/*
 * Checks the leaderboard calls of Network: uploads, the current board, past boards and matches. A
 * test registers or changes the server's answer, makes the call, lets Settle() run, and then looks
 * at the callback, the request log and what Network kept. A fetched current board is held twice,
 * as a merged board in memory and as a cached page, while past boards have a memory store of their
 * own. The handlers read page or a local code by reference, so changing the variable changes the
 * next answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "backend_fixture.h"
#include "engine/platform/clock.h"
#include "game/online/backend/config.h"

using testing_support::BackendServer;
using Json = nlohmann::json;

namespace {

// Builds a full row in which only sid and ceng vary; sid doubles as the nickname.
Json Row(const std::string& sid, int ceng) {
  return Json{{"pm_sid", sid},       {"pm_ceng", ceng},    {"pm_group", 0}, {"pm_icon", ""},
              {"pm_iconk", ""},      {"pm_nickname", sid}, {"pm_ext1", ""}, {"pm_ext2", ""},
              {"pm_time", 0},        {"pm_type", 1},       {"pm_end", 0},   {"pm_country", "AT"},
              {"pm_continent", "EU"}};
}

class LeaderboardTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // The board requests go to the current server, and the labels s1.kv in its URL are the host
    // the handlers are registered under. The URL is static, so it is set anew for each test.
    QuarnelFW::ServerConfig::cur_serverurl = "http://s1.kv.localhost:" + std::to_string(server.port()) + "/";
    server.On("s1.kv", "zl.html?act=getpm2", [this](const BackendServer::Request&) { return page; });
  }
  Json page = {{"code", 1}, {"data", Row("me", 50)}, {"list", Json::array({Row("a", 10), Row("me", 50)})}};
};

TEST_F(LeaderboardTest, PagesMergeIntoOneBoardOrderedAndNumbered) {
  // A row that has not been placed in a board carries 999999 as its place.
  QuarnelFW::PMRank unranked(Row("x", 1));
  EXPECT_EQ(unranked.pm, 999999);
  Network::instance.SaveTempRankData("k", page);
  // The second page updates a and me by sid rather than adding them again. Sorted by ceng from the
  // top, a 80, me 70 and b 60 take places 1, 2 and 3.
  Network::instance.SaveTempRankData(
      "k", Json{{"data", Row("me", 70)}, {"list", Json::array({Row("b", 60), Row("a", 80), Row("me", 70)})}});
  const auto& board = Network::instance.tempRankData["k"];
  ASSERT_TRUE(board.rankList);
  std::vector<std::pair<std::string, int>> rows;
  for (const auto& r : *board.rankList) rows.emplace_back(r->sid, r->pm);
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"me", 2}, {"b", 3}}));
  EXPECT_EQ(board.myRank->pm, 2);
  EXPECT_EQ(board.myRank->ceng, 70);
}

TEST_F(LeaderboardTest, ACachedPageIsDeliveredAndRefreshedOnlyWhenOld) {
  std::vector<Json> got;
  // refresh is the age limit of the cached page, on the scale of GetCurTime().
  auto fetch = [&](int refresh) {
    Network::instance.GetPMCache(refresh, 1, "AT", "EU", [&](bool ok, const Json& r) {
      if (ok) got.push_back(r);
    });
    Settle();
  };
  fetch(60);  // no cache: fetched
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(server.CountOf("zl.html?act=getpm2"), 1u);
  EXPECT_TRUE(Network::instance.GetTempRankData(1, "AT", "EU"));
  fetch(60);  // fresh cache: no request
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(server.CountOf("zl.html?act=getpm2"), 1u);
  page["list"] = Json::array({Row("new", 99)});
  // Ages the page by about 10, past the limit of 5, without waiting.
  engine::Clock::Set(Network::GetCurTime() + 10);
  fetch(5);  // old: the cached page at once, then only the file is refreshed
  // The clock is global, so the system clock has to return before another test reads it.
  engine::Clock::UseSystemClock();
  EXPECT_EQ(got.size(), 3u);
  EXPECT_EQ(server.CountOf("zl.html?act=getpm2"), 2u);
  EXPECT_EQ(Network::instance.GetCacheData("1s0c100cnATctEU")["list"][0]["pm_sid"], "new");
  // Clearing the board in memory also drops the cached page.
  EXPECT_TRUE(Network::instance.ClearTempRankData(1, "AT", "EU"));
  EXPECT_TRUE(Network::instance.GetCacheData("1s0c100cnATctEU").is_null());
}

TEST_F(LeaderboardTest, ADeadServerWithoutACacheFailsOnce) {
  server.AddFault("zl.html?act=getpm2", {.status = 500, .times = -1});
  int calls = 0;
  Json error;
  Network::instance.GetPMCache(60, 1, "AT", "EU", [&](bool ok, const Json& r) {
    ++calls;
    EXPECT_FALSE(ok);
    error = r;
  });
  Settle();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(error["errorcode"], QuarnelFW::ErrorCode::NoNetwork);
  // The first attempt and five retries, although the caller hears of the failure once.
  EXPECT_EQ(server.CountOf("zl.html?act=getpm2"), 6u);
}

TEST_F(LeaderboardTest, UploadsAndMatchesMapTheirCodes) {
  int code = 1;
  server.On("s1.kv", "zl.html?act=uploadpm3", [&](const BackendServer::Request&) {
    return Json{{"code", code}};
  });
  std::optional<bool> ok;
  Network::instance.UploadPM(1, 500, 99, [&](bool o, const Json&) { ok = o; });
  Settle();
  EXPECT_EQ(ok, true);
  auto request = server.LogOf("zl.html?act=uploadpm3").at(0);
  EXPECT_EQ(request.Value("ceng"), "500");
  // UploadPM() was given no limit here, and the key is still sent, as 0.
  EXPECT_EQ(request.Value("pmlimit"), "0");
  EXPECT_TRUE(request.signatureValid);
  code = -1;
  Json error;
  Network::instance.UploadPM(1, 500, 99, [&](bool, const Json& r) { error = r; });
  Settle();
  EXPECT_EQ(error["error"], "上传排行榜数据失败");
}

TEST_F(LeaderboardTest, EachBoardRequestNamesThePlayerTheBoardAndTheRegion) {
  auto& u = Network::instance.userdata;
  u.nickname = "Nick";
  u.scode = "s1";
  u.uid = "s1me";
  u.country = "AT";
  u.continent = "EU";
  for (const char* path : {"zl.html?act=uploadpm3", "zl.html?act=getpmhist2", "zl.html?act=getmatch"})
    server.On("s1.kv", path, [](const BackendServer::Request&) { return Json{{"code", 1}}; });
  struct Case {
    const char* path;
    std::function<void()> op;
    // What the request adds to the seven keys that all four requests share.
    std::vector<std::string> ownKeys;
    const char* country;
    const char* continent;
  };
  // An upload takes the region from userdata, while the other three send their arguments. An empty
  // region is still sent, as a key with no value.
  const Case cases[] = {
      {"zl.html?act=uploadpm3",
       [] { Network::instance.UploadPM(7, 500, 99, Network::ReplyHandler{}); },
       {"ceng", "ext1", "ext2", "icon", "iconk", "end", "pmlimit"},
       "AT",
       "EU"},
      {"zl.html?act=getpm2",
       [] { Network::instance.GetPM(7, "DE", "", Network::ReplyHandler{}, true, 20, 40); },
       {"needsum", "count", "start"},
       "DE",
       ""},
      {"zl.html?act=getpmhist2",
       [] { Network::instance.GetPMHist(7, 99, "", "AS", Network::ReplyHandler{}, 20, 40); },
       {"end", "count", "start"},
       "",
       "AS"},
      {"zl.html?act=getmatch",
       [] { Network::instance.GetMatch(7, 500, "FR", "EU", Network::ReplyHandler{}, 20); },
       {"ceng", "count"},
       "FR",
       "EU"},
  };
  for (const Case& c : cases) {
    c.op();
    Settle();
    auto request = server.LogOf(c.path).at(0);
    EXPECT_TRUE(request.signatureValid) << c.path;
    // The expected order is byte order with sign last. For getpm2 that gives continent, count,
    // country, needsum, nickname, pmtype, scode, sid, start, time, sign.
    std::vector<std::string> expected{"time", "nickname", "pmtype", "scode", "sid", "country", "continent"};
    expected.insert(expected.end(), c.ownKeys.begin(), c.ownKeys.end());
    std::sort(expected.begin(), expected.end());
    expected.push_back("sign");
    EXPECT_EQ(request.QueryKeys(), expected) << c.path;
    EXPECT_EQ(request.Value("nickname"), "Nick") << c.path;
    EXPECT_EQ(request.Value("pmtype"), "7") << c.path;
    EXPECT_EQ(request.Value("scode"), "s1") << c.path;
    EXPECT_EQ(request.Value("sid"), "s1me") << c.path;
    EXPECT_EQ(request.Value("country"), c.country) << c.path;
    EXPECT_EQ(request.Value("continent"), c.continent) << c.path;
  }
}

TEST_F(LeaderboardTest, APastBoardIsKeptInMemoryAndARefusalForgetsIt) {
  int code = 1;
  server.On("s1.kv", "zl.html?act=getpmhist2", [&](const BackendServer::Request&) {
    return code == 1 ? Json{{"code", 1}, {"data", Row("me", 5)}, {"list", Json::array({Row("a", 9)})}}
                     : Json{{"code", code}};
  });
  Network::instance.GetPMHist(1, 99, "AT", "EU", Network::ReplyHandler{});  // kept without a caller too
  Settle();
  const QuarnelFW::PMData* board = Network::instance.GetTempRankDataHist(1, "AT", "EU");
  ASSERT_TRUE(board && board->rankList);
  EXPECT_EQ(board->rankList->at(0)->sid, "a");
  EXPECT_FALSE(Network::instance.GetTempRankData(1, "AT", "EU"));  // the current board is apart

  struct Case {
    int code;
    std::optional<bool> ok;
    bool kept;
  };
  // The order matters. Code 0 runs while a board is held, to show that it neither calls back nor
  // forgets. Code -1 then reports a failure and drops the board, and code 1 has to bring it back.
  for (const Case& c : {Case{0, std::nullopt, true}, Case{-1, false, false}, Case{1, true, true}}) {
    code = c.code;
    std::optional<bool> ok;
    Json reply;
    Network::instance.GetPMHist(1, 99, "AT", "EU", [&](bool o, const Json& r) {
      ok = o;
      reply = r;
    });
    Settle();
    EXPECT_EQ(ok, c.ok) << c.code;
    EXPECT_EQ(Network::instance.GetTempRankDataHist(1, "AT", "EU") != nullptr, c.kept) << c.code;
    // An empty optional does not equal false, so this is entered for a reported refusal and not
    // for silence.
    if (c.ok == false) {
      EXPECT_EQ(reply["error"], "获取排行榜数据失败");
    }
  }
}

}  // namespace
