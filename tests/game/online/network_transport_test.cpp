/*
 * Exercises the request layer against a local test server, together with the text steps around it:
 * building a signed query, escaping it, and checking a reply's digest. A typical network test
 * registers an answer with server.On, may add a fault, sends through SendLog or Post, and runs
 * frames until the handler has reported. The request time ties both directions together, since it
 * is part of the signed query and of the text the reply digest covers. Where the number of reports
 * or sends matters, Settle runs after the first report, so that a surplus one has a chance to
 * show.
 */
#include <gtest/gtest.h>

#include "backend_fixture.h"
#include "game/online/backend/config.h"
#include "game/online/backend/json_read.h"
#include "game/online/backend/url_codec.h"
#include "support/dropping_server.h"

using testing_support::BackendServer;
using Json = nlohmann::json;

namespace {

std::string Md5(const std::string& text) {
  return BackendServer::Md5(text);  // OpenSSL directly, not the client's helper
}

// Sends the log request, signed for the time now, with `retry` sends more after a failure.
void SendLog(int retry, Network::ReplyHandler handler) {
  // One value serves both the form and Post. The query signature covers it, and a reply's digest
  // is taken over payload, time and key, so two different readings of the clock could make a good
  // reply fail its check.
  int64_t time = Network::RequestTime();
  Network::Form form{{"time", std::to_string(time)}};
  // No body form is given: everything this request says is in its signed query.
  Network::instance.Post(QuarnelFW::Config::log() + Network::Form_to_Http(form), time, retry, std::nullopt,
                         std::move(handler));
}

TEST_F(BackendTest, QueriesAreSortedEscapedAndSigned) {
  const std::string key = kKey;
  struct Case {
    std::vector<std::pair<std::string, std::string>> form;
    // Names left out of the query. Their values still count in the signature.
    std::vector<std::string> filter;
    std::string query;  // without "&sign=…"
    // The values alone, unescaped and joined in the order of their names. The key is appended
    // before digesting.
    std::string signText;
  };
  // In the second case time, b, a sort to a, b, time. The query carries the escaped values, while
  // the signature is taken over the raw ones: "中" + "x y" + "100". In the third, the filtered
  // PAYLOAD is missing from the query yet leads the signed text, as gamedata_data sorts before
  // mname. The last case pins byte order, with upper case before the underscore and the underscore
  // before lower case: Z, _, a gives "132".
  const std::vector<Case> cases = {
      {{}, {}, "", ""},
      {{{"time", "100"}, {"b", "x y"}, {"a", "中"}}, {}, "&a=%e4%b8%ad&b=x+y&time=100", "中x y100"},
      {{{"time", "7"}, {"gamedata_data", "PAYLOAD"}, {"mname", "m"}},
       {"gamedata_data"},
       "&mname=m&time=7",
       "PAYLOADm7"},
      {{{"gamedata_data", "3"}, {"gamedata_bag2", "2"}, {"gamedata_bag", "1"}},
       {},
       "&gamedata_bag=1&gamedata_bag2=2&gamedata_data=3",
       "123"},
      {{{"Z", "1"}, {"a", "2"}, {"_", "3"}}, {}, "&Z=1&_=3&a=2", "132"},
  };
  for (const Case& c : cases) {
    Network::Form form;
    for (auto& [k, v] : c.form) form.Set(k, v);
    EXPECT_EQ(Network::Form_to_Http(form, c.filter), c.query + "&sign=" + Md5(c.signText + key));
  }
}

TEST(BackendUrlEscape, EscapesTheBackendsSetInLowerCaseHex) {
  EXPECT_EQ(QuarnelFW::UrlEscape("a b"), "a+b");
  EXPECT_EQ(QuarnelFW::UrlEscape("&;:<>=?'/\\!#%+$,{}|^[]@\"`"),
            "%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%40%22%60");
  // These marks pass through unchanged, so escaping them would alter the query text.
  EXPECT_EQ(QuarnelFW::UrlEscape("Az09-_.()*~"), "Az09-_.()*~");
  // Bytes near both ends of ASCII: tab is 0x09, which needs its leading zero, and 0x7f is the last
  // one.
  EXPECT_EQ(QuarnelFW::UrlEscape(std::string("\t\x7f", 2)), "%09%7f");
  // Escaping works on bytes, not characters: "é" is two bytes in UTF-8 and becomes two escapes.
  EXPECT_EQ(QuarnelFW::UrlEscape("é"), "%c3%a9");
  // Reading is more lenient than writing. Upper-case hex is accepted, and a percent sign without
  // two hex digits after it, as in "%zz" or the cut-off "%4", stays as plain text.
  EXPECT_EQ(QuarnelFW::UrlUnescape("a+b%2B%25%zz%4"), "a b+%%zz%4");
}

TEST_F(BackendTest, TheReplyCheckTakesTwoPiecesWithTheExactLowerCaseDigest) {
  const std::string payload = R"({"code":1,"v":"x"})";
  // The digest covers payload, request time in decimal and key, joined without separators.
  const std::string digest = Md5(payload + "55" + kKey);
  std::string upper = digest;
  // The cast to unsigned char matters: std::toupper is undefined for a negative char value.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(Network::Http_to_Json(payload + "|&&|" + digest, 55)["v"], "x");
  // Empty pieces are dropped before counting, so leading, doubled and trailing separators still
  // leave exactly payload and digest.
  EXPECT_EQ(Network::Http_to_Json("|&&|" + payload + "|&&||&&|" + digest + "|&&|", 55)["v"], "x");
  EXPECT_TRUE(Network::Http_to_Json(payload + "|&&|" + upper, 55).is_null());
  // Same text, but checked against time 56 instead of 55: the digest no longer fits.
  EXPECT_TRUE(Network::Http_to_Json(payload + "|&&|" + digest, 56).is_null());
  // A third piece that is not empty refuses the reply, even though the first two would pass.
  EXPECT_TRUE(Network::Http_to_Json(payload + "|&&|" + digest + "|&&|x", 55).is_null());
  EXPECT_TRUE(Network::Http_to_Json("", 55).is_null());
  // Here the digest is right and the payload is not JSON. The result is null, not an exception.
  EXPECT_TRUE(Network::Http_to_Json("{bad|&&|" + Md5("{bad55" + std::string(kKey)), 55).is_null());
  const std::string list = R"([1,2])";
  // A bare array comes back under "list", so a caller can look fields up by name in this case too.
  EXPECT_EQ(Network::Http_to_Json(list + "|&&|" + Md5(list + "0" + kKey), 0)["list"], Json::parse("[1,2]"));
  const std::string escaped = "%7b%22a%22%3a%22x+y%22%7d";
  // With the third argument set, the payload is unescaped before parsing. The digest is still
  // taken over the escaped text as it arrived.
  EXPECT_EQ(Network::Http_to_Json(escaped + "|&&|" + Md5(escaped + "0" + kKey), 0, true)["a"], "x y");
}

// A request that keeps failing is sent retry + 1 times, each after the Timeout wait, then
// reported once.
TEST_F(BackendTest, AFailingRequestIsSentRetryPlusOneTimesThenReportedOnce) {
  server.On("api.kv", "api/vrop.php?act=log", [](const BackendServer::Request&) {
    return Json{{"code", 1}};
  });
  // A count of -1 keeps the fault in force for every send, so even the sixth one at retry 5 gets
  // the 500.
  server.AddFault("api/vrop.php?act=log", {.status = 500, .times = -1});
  for (int retry : {0, 2, 5}) {
    server.ClearLog();
    int reports = 0;
    Json got;
    bool okGot = true;
    double started = engine::Time::time();
    SendLog(retry, [&](bool ok, const Json& reply) {
      ++reports;
      okGot = ok;
      got = reply;
    });
    ASSERT_TRUE(RunUntil([&] { return reports > 0; }));
    // Stopping at the first report would hide a further send or a second report, so more time
    // passes before counting.
    Settle();
    EXPECT_EQ(server.CountOf("api/vrop.php?act=log"), static_cast<size_t>(retry + 1)) << "retry " << retry;
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(okGot);
    // The handler gets the client's own no-network error, not the server's status.
    EXPECT_EQ(got, Network::error_msg(QuarnelFW::ErrorCode::NoNetwork, "您的网络不稳定"));
    EXPECT_GE(engine::Time::time() - started, retry + 1.0);  // each failure waited the timeout
  }
}

TEST_F(BackendTest, ARetriedRequestSucceedsOnceTheServerRecovers) {
  server.On("api.kv", "api/vrop.php?act=log", [](const BackendServer::Request&) {
    return Json{{"code", 1}};
  });
  // The first two sends are dropped and the third is answered, so three requests are counted
  // although five retries were allowed.
  server.AddFault("api/vrop.php?act=log", {.drop = true, .times = 2});
  int reports = 0;
  bool okGot = false;
  SendLog(5, [&](bool ok, const Json& reply) {
    ++reports;
    okGot = ok && reply["code"] == 1;
  });
  ASSERT_TRUE(RunUntil([&] { return reports > 0; }));
  Settle();
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(okGot);
  EXPECT_EQ(server.CountOf("api/vrop.php?act=log"), 3u);
}

// Replies that fail the check, and a reply without a body, reach the handler as success
// without a reply.
TEST_F(BackendTest, UnverifiableRepliesAndEmptyBodiesArriveAsNoReply) {
  server.On("api.kv", "api/vrop.php?act=log", [](const BackendServer::Request&) {
    return Json{{"code", 1}};
  });
  const std::vector<BackendServer::Fault> faults = {
      {.noBody = true}, {.badDigest = true}, {.upperDigest = true}, {.threePieces = true}};
  for (const auto& fault : faults) {
    server.AddFault("api/vrop.php?act=log", fault);
    int reports = 0;
    bool okGot = false;
    // Starts as a string because a fresh Json is already null; the null check below then proves
    // that the handler assigned it.
    Json got = "unset";
    SendLog(3, [&](bool ok, const Json& reply) {
      ++reports;
      okGot = ok;
      got = reply;
    });
    ASSERT_TRUE(RunUntil([&] { return reports > 0; }));
    // A true ok means that the exchange finished, not that there is anything to read. A handler
    // has to check the reply for null as well.
    EXPECT_TRUE(okGot);
    EXPECT_TRUE(got.is_null());
  }
}

// Signed replies that cannot be read: nested far too deep (a few hundred thousand brackets
// that a recursive copy would overflow the stack on), or numbers no 64-bit integer holds. Each
// is refused as a bad reply with its reason, and not sent again.
TEST_F(BackendTest, DeepOrOutOfRangeRepliesAreRefusedWithTheFailureCallback) {
  server.On("api.kv", "api/vrop.php?act=log", [](const BackendServer::Request&) {
    return Json{{"code", 1}};
  });
  const int deep = 100000;
  // The first two cases nest equally deep, once as the whole reply and once inside a field. 1e19
  // lies beyond the signed 64-bit maximum of about 9.22e18, and 18446744073709551616 is 2^64, one
  // more than the unsigned maximum.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {std::string(deep, '[') + std::string(deep, ']'), "nested deeper than"},
      {"{\"code\":1,\"a\":" + std::string(deep, '[') + std::string(deep, ']') + "}", "nested deeper than"},
      {R"({"code":1e19})", "number out of range"},
      {R"({"code":18446744073709551616})", "number out of range"},
      {R"({"code":-1e300})", "number out of range"},
  };
  for (const auto& [payload, reason] : cases) {
    server.ClearLog();
    server.AddFault("api/vrop.php?act=log", {.rawPayload = payload});
    // Empty until the handler runs, which tells "not called yet" apart from a report of failure.
    std::optional<std::pair<bool, Json>> got;
    SendLog(3, [&](bool ok, const Json& reply) { got.emplace(ok, reply); });
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); })) << reason;
    EXPECT_FALSE(got->first) << reason;
    EXPECT_EQ(got->second["errorcode"], QuarnelFW::ErrorCode::Fail) << reason;
    EXPECT_NE(got->second["error"].get<std::string>().find(reason), std::string::npos) << got->second;
    // Three retries were allowed, but sending again would bring the same content, so one request
    // is counted.
    EXPECT_EQ(server.CountOf("api/vrop.php?act=log"), 1u) << reason;
    // Nothing of this fault may be left to answer the next case.
    server.ClearFaults();
  }
  // Within the limits, a reply reads as before.
  std::string nested = R"({"code":1,"a":)" + std::string(60, '[') + std::string(60, ']') + "}";
  std::string text = nested + "|&&|" + Md5(nested + "5" + kKey);
  EXPECT_EQ(Network::Http_to_Json(text, 5)["code"], 1);
  // Both ends of the signed 64-bit range and a fraction are accepted: the check concerns size, not
  // whether a number is whole.
  std::string big = R"({"code":9223372036854775807,"b":-9223372036854775808,"f":1.5})";
  EXPECT_EQ(Network::Http_to_Json(big + "|&&|" + Md5(big + "5" + kKey), 5)["f"], 1.5);
}

TEST(BackendJsonRead, NumbersBeyondSixtyFourBitsAreNoIntegers) {
  // The first three lie outside the signed 64-bit range: "b" is 2^64 - 1, which an unsigned
  // integer could hold, and "c" is below about -9.22e18. A float with a whole value and a string
  // of digits do count as integers.
  const Json reply = Json::parse(R"({"a":1e19,"b":18446744073709551615,"c":-9.3e18,"d":4.0,"e":"7"})");
  EXPECT_EQ(QuarnelFW::JsonInt(reply, "a"), std::nullopt);
  EXPECT_EQ(QuarnelFW::JsonInt(reply, "b"), std::nullopt);
  EXPECT_EQ(QuarnelFW::JsonInt(reply, "c"), std::nullopt);
  EXPECT_EQ(QuarnelFW::JsonInt(reply, "d"), 4);
  EXPECT_EQ(QuarnelFW::JsonInt(reply, "e"), 7);
}

TEST_F(BackendTest, TheBodyTravelsAsAFormAndTheRequestIsSignedForTheServer) {
  server.On("api.kv", "api/feedback.php?act=feedback", [](const BackendServer::Request& r) {
    return Json{{"code", 1}, {"echo", r.Value("data1")}};
  });
  int64_t time = Network::RequestTime();
  Network::Form form;
  form.Set("time", std::to_string(time));
  // Unescaped, the & and = would split this value into further query fields. It has to reach the
  // server in one piece.
  form.Set("msg", "a&b=c 中");
  Json got;
  // data1 travels in the body and takes no part in the query signature, which is built from time
  // and msg.
  Network::instance.Post(QuarnelFW::Config::feedback() + Network::Form_to_Http(form), time, 0,
                         engine::HttpForm{{"data1", "x+y&z"}}, [&](bool, const Json& reply) { got = reply; });
  ASSERT_TRUE(RunUntil([&] { return !got.is_null(); }));
  EXPECT_EQ(got["echo"], "x+y&z");
  auto log = server.LogOf("api/feedback.php?act=feedback");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].signatureValid);
  EXPECT_EQ(log[0].Value("msg"), "a&b=c 中");
  EXPECT_EQ(log[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(log[0].method, "POST");
}

TEST_F(BackendTest, ASuccessAfterTheChainHasReportedIsIgnoredAndRequestsWaitWhilePaused) {
  server.On("api.kv", "api/vrop.php?act=log", [](const BackendServer::Request&) {
    return Json{{"code", 1}};
  });
  // The flag sits on the shared instance, so it must be cleared again below, or the held request
  // would not go out.
  Network::instance.IsPauseRequest = true;
  int reports = 0;
  SendLog(2, [&](bool, const Json&) { ++reports; });
  // Twenty frames give a request that ignored the pause ample chance to reach the server.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(server.CountOf("api/vrop.php?act=log"), 0u);
  Network::instance.IsPauseRequest = false;
  ASSERT_TRUE(RunUntil([&] { return reports > 0; }));
  Settle();
  EXPECT_EQ(reports, 1);
}

// One send of the log request with the given retry count; the report it ends with.
std::optional<std::pair<bool, Json>> PostLog(int retry,
                                             const std::function<bool(const std::function<bool()>&)>& run) {
  std::optional<std::pair<bool, Json>> got;
  SendLog(retry, [&](bool ok, const Json& reply) { got.emplace(ok, reply); });
  // The result of run is not needed: if it gives up, got stays empty, and the callers assert on
  // that.
  run([&] { return got.has_value(); });
  return got;
}

// A server that drops every request after reading it, with a kept-alive connection from an
// earlier request: the retry chain is the only resender, so the server reads retry + 1 sends.
TEST_F(BackendTest, ADroppingServerReadsRetryPlusOneSends) {
  testing_support::DroppingServer dropping;
  QuarnelFW::QrlFWSettings::UseBackend("http://localhost:" + std::to_string(dropping.port()));
  auto earlier = engine::HttpRequest::Post(QuarnelFW::Config::log(), {}, 5);
  ASSERT_TRUE(RunUntil([&] { return earlier->done(); }));
  // This request has to succeed, since it leaves behind the open connection that the next one can
  // reuse.
  ASSERT_FALSE(earlier->failed()) << earlier->errorText();
  auto got = PostLog(3, [&](auto done) { return RunUntil(done); });
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(got->first);
  Settle();
  // The server counts on its own time, so real time passes as well as frames before the total is
  // read.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // One read for the earlier request, then retry 3 plus the first send makes four.
  EXPECT_EQ(dropping.requestsRead(), 1 + 4);
}

// A backend given by its numeric address serves every host name built on it.
TEST_F(BackendTest, ABackendGivenByAddressIsReachedUnderEveryHostName) {
  ASSERT_TRUE(QuarnelFW::QrlFWSettings::UseBackend(server.numericBaseUrl()));
  // rfind with position 0 can match at the very start alone, so a result of 0 means the address
  // begins with this prefix.
  EXPECT_EQ(
      QuarnelFW::Config::log().rfind("http://api.kv.127.0.0.1:" + std::to_string(server.port()) + "/", 0),
      0u);
  server.On("api.kv", "api/vrop.php?act=log", [](const BackendServer::Request&) {
    return Json{{"code", 1}};
  });
  auto got = PostLog(0, [&](auto done) { return RunUntil(done); });
  ASSERT_TRUE(got.has_value());
  EXPECT_TRUE(got->first);
  EXPECT_EQ(got->second["code"], 1);
  ASSERT_EQ(server.LogOf("api/vrop.php?act=log").size(), 1u);
  EXPECT_EQ(server.LogOf("api/vrop.php?act=log")[0].host, "api.kv");
}

// A large reply within the cap is checked apart from the frame and reads as any other.
TEST_F(BackendTest, ALargeReplyWithinTheCapReadsWhole) {
  // 2 << 20 is 2,097,152 bytes.
  const std::string big(2u << 20, 'b');
  server.On("api.kv", "api/vrop.php?act=log", [&](const BackendServer::Request&) {
    return Json{{"code", 1}, {"big", big}};
  });
  auto got = PostLog(0, [&](auto done) { return RunUntil(done); });
  ASSERT_TRUE(got.has_value());
  EXPECT_TRUE(got->first);
  EXPECT_EQ(got->second["big"], big);
}

// A reply far larger than any operation uses is cut off as it outgrows the cap and fails;
// no frame copies or digests it whole.
TEST_F(BackendTest, AHugeReplyIsCutOffAndFails) {
  server.ServeFile("api.kv", "api/vrop.php", std::string(100u << 20, '7'));
  std::optional<std::pair<bool, Json>> got;
  double slowest = 0;
  // Replaces RunUntil so that each frame can be timed on its own. The limit of 4000 frames turns a
  // hang into a failed assertion.
  auto run = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 4000 && !done(); ++i) {
      auto started = std::chrono::steady_clock::now();
      Frame();
      slowest = std::max(slowest,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    return done();
  };
  got = PostLog(0, run);
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(got->first);
  // Being cut off counts as a transport failure, unlike a complete reply that is refused for its
  // content, which reports Fail.
  EXPECT_EQ(got->second["errorcode"], QuarnelFW::ErrorCode::NoNetwork);
  EXPECT_LT(slowest, 0.5);  // generous: the frame-time goal itself is measured in bench/
}

}  // namespace

namespace {

// The network runs on a thread of its own, but every reply handler runs on the main thread:
// a reply, a failure after its retries, a download's progress and a download's failure.
TEST_F(BackendTest, ReplyAndDownloadHandlersRunOnTheMainThread) {
  server.On("api.kv", "api/vrop.php?act=log", [](const BackendServer::Request&) {
    return Json{{"code", 1}};
  });
  server.ServeFile("kv", "uploadfiles/f.bin", std::string(3000, 'f'));
  const std::string fileUrl = server.baseUrl() + "/uploadfiles/f.bin";
  const std::string goodFile =
      fileUrl.substr(0, fileUrl.find("localhost")) + "kv." + fileUrl.substr(fileUrl.find("localhost"));
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::thread::id> calledOn;
  SendLog(0, [&](bool ok, const Json&) {
    EXPECT_TRUE(ok);
    calledOn.push_back(std::this_thread::get_id());
  });
  const int64_t time = Network::RequestTime();
  // No answer is registered for this path, so the request fails, is retried once and then reports.
  Network::instance.Post(server.baseUrl() + "/none", time, 1, std::nullopt, [&](bool ok, const Json&) {
    EXPECT_FALSE(ok);
    calledOn.push_back(std::this_thread::get_id());
  });
  int progress = 0;
  Network::instance.DownloadFile(
      goodFile, dir.path() + "/f.bin",
      [&](int64_t, int64_t) {
        ++progress;
        calledOn.push_back(std::this_thread::get_id());
      },
      [&](const std::string&) { ADD_FAILURE() << "the download failed"; });
  bool refused = false;
  Network::instance.DownloadFile(
      goodFile + ".missing", dir.path() + "/g.bin", [&](int64_t, int64_t) {},
      [&](const std::string&) {
        refused = true;
        calledOn.push_back(std::this_thread::get_id());
      });
  // Three entries are certain: the log reply, the failed post and the refused download. Each
  // progress call adds one entry and raises progress by one, so the sum fits however many pieces
  // the file arrives in.
  ASSERT_TRUE(RunUntil([&] { return calledOn.size() >= 3 + static_cast<size_t>(progress) && refused; }));
  Settle();
  EXPECT_GE(progress, 1);
  for (std::thread::id id : calledOn) EXPECT_EQ(id, main);
}

}  // namespace
