/*
 * Level lists, level data, sheets, version checks and bundle downloads are tested by looking at
 * both what the client asks for and what it keeps. Level windows live in dicLevelData and in the
 * cache; level data and sheets use cached requests that tell the server how new the held copy is.
 * The sheet reply can also be a list of bundles, which DownloadUpdate then fetches one after
 * another into the fixture's directory. Tests that need earlier data put it in place before the
 * call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "backend_fixture.h"
#include "engine/platform/application.h"

using testing_support::BackendServer;
using Json = nlohmann::json;

namespace {

Json Level(int num, int updtime) {
  return Json{{"levelnum", num}, {"updtime", updtime}};
}

class ContentTest : public BackendTest {};

// Levels 1 to 20 are held with updtime 101 to 120. Asking for level 10 with 5 prunes them to 8 to
// 14, and the request reports the newest updtime among those, 100 + 14 = 114.
TEST_F(ContentTest, ALevelWindowIsPrunedToTheRangeAndMergedBack) {
  Json window = {{"list", Json::array()}};
  for (int i = 1; i <= 20; ++i) window["list"].push_back(Level(i, 100 + i));
  Network::instance.dicLevelData["m"] = window;
  server.On("api.kv", "api/level.php?act=getlevel", [](const BackendServer::Request&) {
    // Level 9 is already held and gets replaced, which its updtime of 500 shows. Level 30 is new
    // and is added although it lies outside the pruned range.
    return Json{{"code", 1}, {"list", Json::array({Level(9, 500), Level(30, 1)})}};
  });
  Json got;
  Network::instance.GetLevelConfig("m", 10, 5, 0, [&](bool, const Json& r) { got = r; });
  Settle();
  auto request = server.LogOf("api/level.php?act=getlevel").at(0);
  EXPECT_EQ(request.Value("lastend"), "14");
  EXPECT_EQ(request.Value("laststart"), "8");
  EXPECT_EQ(request.Value("updtime"), "114");
  std::vector<int64_t> nums;
  for (const Json& l : got["list"]) nums.push_back(l["levelnum"]);
  EXPECT_EQ(nums, (std::vector<int64_t>{8, 9, 10, 11, 12, 13, 14, 30}));
  EXPECT_EQ(Network::instance.GetLevelByNum("m", 9)["updtime"], 500);
  EXPECT_TRUE(Network::instance.GetLevelByNum("m", 1).is_null());
  // The cache key is the window's name m followed by levelDataV1, and it holds the merged list,
  // not the server's shorter reply.
  EXPECT_EQ(Network::instance.GetCacheData("mlevelDataV1"), got);  // kept across runs
}

// Level 50 is far from the range asked for, but pruning stops short of emptying the window, so the
// one entry survives. The server's -1 adds the info text and leaves the list as it was.
TEST_F(ContentTest, AWindowOfOneLevelOutsideTheRangeKeepsIt) {
  Network::instance.dicLevelData["m"] = Json{{"list", Json::array({Level(50, 1)})}};
  server.On("api.kv", "api/level.php?act=getlevel", [](const BackendServer::Request&) {
    return Json{{"code", -1}};
  });
  Json got;
  Network::instance.GetLevelConfig("m", 1, 5, 0, [&](bool, const Json& r) { got = r; });
  Settle();
  EXPECT_EQ(got["info"], "无数据");
  EXPECT_EQ(got["list"].size(), 1u);
}

TEST_F(ContentTest, LevelDataIsAnsweredFromTheCacheWithinItsTime) {
  server.On(
      "sdk", "api/level.php?act=getpass",
      [](const BackendServer::Request& r) {
        return Json{{"code", 1}, {"updtime", 7}, {"code_", r.Value("code")}};
      },
      BackendServer::Signing::Cached);
  int calls = 0;
  for (int i = 0; i < 2; ++i) {
    // The first pass fetches and stores the reply. The second falls within the time of 60 and is
    // answered from the cache, so both callbacks see updtime 7 while the server counts one
    // request.
    Network::instance.GetLevelData("L1", 60,
                                   [&](bool ok, const Json& r) { calls += ok && r["updtime"] == 7; });
    Settle();
  }
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(server.CountOf("api/level.php?act=getpass"), 1u);
  EXPECT_EQ(server.LogOf("api/level.php?act=getpass").at(0).Value("time"), "0");
}

TEST_F(ContentTest, LevelDataAndSheetsAskWithTheCopyTheyHold) {
  // Both requests send the username as macode, so it has to be set before they run.
  Network::instance.userdata.username = "ann";
  struct Case {
    const char* host;
    const char* path;
    std::function<void()> op;
    // The two endpoints take the same keys except for the package name, which one calls app and
    // the other apkname.
    const char* packageKey;
  };
  const Case cases[] = {
      {"sdk", "api/level.php?act=getpass", [] { Network::instance.GetLevelData("L2", 60, nullptr); }, "app"},
      {"member.kv", "servers.html?act=gameexcel", [] { Network::instance.GetExcel("sheet1", nullptr); },
       "apkname"},
  };
  for (const Case& c : cases) {
    server.On(
        c.host, c.path,
        [](const BackendServer::Request&) {
          return Json{{"code", 1}, {"updtime", 7}};
        },
        BackendServer::Signing::Cached);
    c.op();
    Settle();
    auto request = server.LogOf(c.path).at(0);
    EXPECT_TRUE(request.signatureValid) << c.path;
    std::vector<std::string> expected = {"time", "macode", c.packageKey, "code",
                                         "ver",  "pid",    "pkgver",     "updtime"};
    std::sort(expected.begin(), expected.end());
    expected.push_back("sign");
    EXPECT_EQ(request.QueryKeys(), expected) << c.path;
    EXPECT_EQ(request.Value("time"), "0") << c.path;
    EXPECT_EQ(request.Value("macode"), "ann") << c.path;
    EXPECT_EQ(request.Value("updtime"), "0") << c.path;  // nothing cached yet
  }
}

TEST_F(ContentTest, VersionsAndSheets) {
  server.On("api.kv", "api/vrop.php?act=verlist", [](const BackendServer::Request&) {
    // An empty version list is a valid answer: ok is true and the version is 0, not a failure.
    return Json{{"list", Json::array()}};
  });
  std::optional<std::pair<bool, int>> version;
  Network::instance.CheckVersion(3, [&](bool ok, int n) { version.emplace(ok, n); });
  Settle();
  EXPECT_EQ(version, (std::pair<bool, int>{true, 0}));
  server.On(
      "member.kv", "servers.html?act=gameexcel",
      [](const BackendServer::Request&) {
        return Json{{"code", 1},
                    {"data", Json::array({{{"ver", 1}, {"abname", "a.ab"}},
                                          {{"ver", "2"}, {"abname", "b.ab"}, {"size", 3}}})}};
      },
      BackendServer::Signing::Cached);
  std::optional<std::vector<Network::UpdateList>> list;
  Network::instance.CheckUpdate("bundles", [&](bool ok, std::optional<std::vector<Network::UpdateList>> l) {
    EXPECT_TRUE(ok);
    list = l;
  });
  Settle();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[1].ver, 2);
  EXPECT_EQ((*list)[1].size, 3);
}

class UpdateDownloadTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    server.ServeFile("kv", "uploadfiles/" + engine::Application::identifier() + "/a.ab", "AAAA");
    server.ServeFile("kv", "uploadfiles/" + engine::Application::identifier() + "/b.ab", "BBBBBB");
  }
  // Runs one update to its end and returns its progress reports. Failures collect in the member
  // instead, so a test that runs twice has to clear them in between.
  std::vector<Network::DownloadData> Run(std::vector<Network::UpdateList> list) {
    std::vector<Network::DownloadData> reports;
    Network::instance.DownloadUpdate(
        list, [&](const Network::DownloadData& d) { reports.push_back(d); }, 0,
        [&](const std::string& why) { failures.push_back(why); });
    Settle();
    return reports;
  }
  std::vector<std::string> failures;
};

TEST_F(UpdateDownloadTest, MissingBundlesAreFetchedInTurnThroughTempFiles) {
  // a.ab is already there, so it is skipped and the first report is for b.ab, with index 2 because
  // the index counts from 1 over the whole list.
  std::ofstream(dir / "a.ab") << "AAAA";
  auto reports = Run({{1, "a.ab"}, {1, "b.ab"}});
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports.front().index, 2);
  EXPECT_EQ(reports.front().ABName, "b.ab");
  // The closing report has Total 0 and the index of the last entry; it marks the end of the
  // update, not the progress of a file.
  EXPECT_EQ(reports.back().Total, 0);
  EXPECT_EQ(reports.back().index, 2);
  EXPECT_TRUE(std::filesystem::exists(dir / "b.ab"));
  EXPECT_FALSE(std::filesystem::exists(dir / "b.ab.temp"));
  // Both files exist now, so nothing is fetched and the closing report is the single one.
  auto again = Run({{1, "a.ab"}, {1, "b.ab"}});
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].index, 2);
  EXPECT_EQ(again[0].Total, 0);
}

TEST_F(UpdateDownloadTest, NamesThatAreNoPlainFileNameAndFailedDownloadsAreReported) {
  // The name is refused before a request goes out, as the empty server log shows; joined to the
  // directory it would climb out of it.
  auto reports = Run({{1, "../evil"}});
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_EQ(server.Log().size(), 0u);
  failures.clear();
  // The first failure ends the update: b.ab could be served, but it is not fetched and no closing
  // report comes.
  reports = Run({{1, "missing.ab"}, {1, "b.ab"}});
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir / "b.ab"));
}

}  // namespace
