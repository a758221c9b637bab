/*
 * Checks how Network stores and reuses replies, first by calling the cache methods directly and
 * looking at the files they leave, then through Post with the cache key sheet1. The tests share
 * Network::instance and a cache folder under the test directory. In CachedRequestTest the server
 * answers with whatever the reply field holds when the request arrives, so a test sets that field
 * before it calls Fetch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend_fixture.h"
#include "game/online/backend/config.h"

using testing_support::BackendServer;
using Json = nlohmann::json;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(BackendTest, ALocallyWrittenCacheFileHoldsTheEscapedPayloadSignedWithTimeZero) {
  Json o = {{"updtime", 42}, {"text", "a+b 100% [x]"}};
  ASSERT_TRUE(Network::instance.SaveCache("lv/../1", o));
  const std::string payload = BackendServer::Escape(o.dump());
  std::string path = Network::CachePath("lv/../1");
  EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(dir.path()) / "cache");
  // Layout on disk: the escaped JSON, the separator |&&|, then the MD5 of that escaped text
  // followed by 0 and the key. The digest covers the escaped form, so escaping has to come before
  // signing.
  EXPECT_EQ(ReadFile(path), payload + "|&&|" + BackendServer::Md5(payload + "0" + kKey));
  EXPECT_EQ(Network::instance.GetCacheData("lv/../1"), o);  // "+" and "%" read back unchanged
  EXPECT_EQ(Network::instance.GetCacheTime("lv/../1"), 42);
  Network::instance.ClearCache("lv/../1");
  EXPECT_TRUE(Network::instance.GetCacheData("lv/../1").is_null());
  EXPECT_EQ(Network::instance.GetCacheTime("lv/../1"), 0);
}

TEST_F(BackendTest, CacheKeysBecomePlainFileNamesAndTheEmptyKeyIsRefused) {
  // The absolute key matters because joining an absolute path onto a std::filesystem::path
  // replaces the left side, which would drop the cache folder.
  for (std::string key : {".", "..", "a/b", "/etc/passwd", "x\\y", "%41"}) {
    std::filesystem::path path = Network::CachePath(key);
    EXPECT_EQ(path.parent_path(), std::filesystem::path(dir.path()) / "cache") << key;
    EXPECT_NE(path.filename(), ".");
    EXPECT_NE(path.filename(), "..");
  }
  // %41 is the percent-encoding of A, so a key that got decoded on its way to a file name would
  // share A's file.
  EXPECT_NE(Network::CachePath("%41"), Network::CachePath("A"));
  EXPECT_FALSE(Network::instance.SaveCache("", Json{{"a", 1}}));
  EXPECT_TRUE(Network::instance.GetCacheData("").is_null());
}

TEST_F(BackendTest, ATamperedCacheFileCountsAsMissing) {
  ASSERT_TRUE(Network::instance.SaveCache("k", Json{{"a", 1}}));
  std::string path = Network::CachePath("k");
  std::string text = ReadFile(path);
  // The second byte belongs to the payload, so the digest behind the separator no longer matches
  // it.
  text[1] = 'X';
  // The temporary stream closes at the end of the statement, so the change is on disk before the
  // cache reads it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  EXPECT_TRUE(Network::instance.GetCacheData("k").is_null());
}

// Temporaries that interrupted cache writes left go before the first cache write of the run; the
// cache files stay.
TEST_F(BackendTest, StaleCacheTemporariesGoBeforeTheFirstWrite) {
  const std::filesystem::path cache = std::filesystem::path(dir.path()) / "cache";
  std::filesystem::create_directories(cache);
  for (const char* name : {"old.tmp-12-1", "lv%2F1.tmp", "kept"}) std::ofstream(cache / name) << "x";
  ASSERT_TRUE(Network::instance.SaveCache("k", Json{{"a", 1}}));
  EXPECT_FALSE(std::filesystem::exists(cache / "old.tmp-12-1"));
  EXPECT_FALSE(std::filesystem::exists(cache / "lv%2F1.tmp"));
  EXPECT_TRUE(std::filesystem::exists(cache / "kept"));
  EXPECT_TRUE(std::filesystem::exists(Network::CachePath("k")));
}

class CachedRequestTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    server.On(
        "member.kv", "servers.html?act=gameexcel", [this](const BackendServer::Request&) { return reply; },
        BackendServer::Signing::Cached);
  }
  // One cached request with no retries; returns (ok, reply).
  std::pair<bool, Json> Fetch() {
    int64_t time = 0;
    Network::Form form;
    form.Set("time", "0");
    std::optional<std::pair<bool, Json>> got;
    Network::instance.Post(QuarnelFW::Config::gameexcelurl() + Network::Form_to_Http(form), time, 0,
                           std::nullopt, "sheet1", [&](bool ok, const Json& r) { got.emplace(ok, r); });
    EXPECT_TRUE(RunUntil([&] { return got.has_value(); }));
    return got.value_or(std::pair<bool, Json>{});
  }
  Json reply;
};

TEST_F(CachedRequestTest, CodeOneReplacesTheCacheAndOtherCodesAreAnsweredFromIt) {
  reply = {{"code", 1}, {"data", "a+b%"}};
  auto [ok1, first] = Fetch();
  EXPECT_TRUE(ok1);
  EXPECT_EQ(first, reply);
  EXPECT_EQ(Network::instance.GetCacheData("sheet1"), reply);
  // With a stored copy, code -1 gives the caller that copy; once ClearCache has removed it, the
  // same answer reaches the caller as it came.
  reply = {{"code", -1}};
  auto [ok2, second] = Fetch();
  EXPECT_TRUE(ok2);
  EXPECT_EQ(second["data"], "a+b%");  // the cached copy
  Network::instance.ClearCache("sheet1");
  auto [ok3, third] = Fetch();
  EXPECT_EQ(third, reply);  // no cached copy: the reply itself
}

TEST_F(CachedRequestTest, AFailedRequestDoesNotFallBackToTheCache) {
  reply = {{"code", 1}};
  // Fills the cache, so there is a copy that the failed request could have returned.
  Fetch();
  server.AddFault("servers.html?act=gameexcel", {.status = 503});
  auto [ok, got] = Fetch();
  EXPECT_FALSE(ok);
  EXPECT_EQ(got["errorcode"], QuarnelFW::ErrorCode::NoNetwork);
}

TEST_F(CachedRequestTest, AnUnverifiableReplyIsNotCachedAndLogsOnlyTheEndpoint) {
  std::vector<std::string> errors;
  int hook = engine::Log::AddHook([&](engine::LogType type, const std::string& message, const std::string&) {
    if (type == engine::LogType::Error) errors.push_back(message);
  });
  reply = {{"code", 1}};
  server.AddFault("servers.html?act=gameexcel", {.badDigest = true});
  auto [ok, got] = Fetch();
  // Must come before the ASSERT below, which can leave the function while the hook still refers to
  // errors.
  engine::Log::RemoveHook(hook);
  // The request itself counts as successful; the null reply is what tells the caller that the
  // digest did not match.
  EXPECT_TRUE(ok);
  EXPECT_TRUE(got.is_null());
  EXPECT_TRUE(Network::instance.GetCacheData("sheet1").is_null());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "请求结果异常: " + QuarnelFW::Config::gameexcelurl());
  EXPECT_EQ(errors[0].find("sign="), std::string::npos);
}

}  // namespace
