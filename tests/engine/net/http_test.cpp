#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/net/name_lookup.h"
#include "support/backend_server.h"
#include "support/dropping_server.h"

using engine::HttpClient;
using engine::HttpRequest;
using testing_support::BackendServer;
using testing_support::DroppingServer;

namespace {

// Polls as the frame loop would, yielding between polls, until the request is done.
void PollUntilDone(const HttpRequest& request) {
  // Gives up after 5000 rounds, at least five seconds, without reporting it, so a request that
  // hangs shows up in the checks after the call.
  for (int i = 0; i < 5000 && !request.done(); ++i) {
    HttpClient::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

class HttpTest : public ::testing::Test {
 protected:
  BackendServer server{"k"};
  std::string FileUrl() const { return "http://files.localhost:" + std::to_string(server.port()) + "/f.bin"; }
};

TEST_F(HttpTest, APostSendsItsFormAsAnUrlEncodedBody) {
  server.On("api", "echo?act=x", [](const BackendServer::Request&) { return nlohmann::json{{"code", 1}}; });
  auto request = HttpRequest::Post("http://api.localhost:" + std::to_string(server.port()) + "/echo?act=x",
                                   {{"a b", "1+2&3"}, {"c", "中"}}, 5);
  EXPECT_FALSE(request->done());  // starting never waits for the network
  PollUntilDone(*request);
  ASSERT_TRUE(request->done());
  EXPECT_TRUE(request->failed());
  EXPECT_EQ(request->status(), 403);  // unsigned: the loopback backend refuses it
  // The server logs a request even when it refuses it, so the form can be compared here after
  // being decoded from the body.
  auto log = server.Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].body, (std::vector<std::pair<std::string, std::string>>{{"a b", "1+2&3"}, {"c", "中"}}));
  EXPECT_EQ(log[0].contentType, "application/x-www-form-urlencoded");
}

TEST_F(HttpTest, HeadGivesTheLengthAndARangedGetTheRest) {
  server.ServeFile("files", "f.bin", std::string(1000, 'x') + std::string(1000, 'y'));
  auto head = HttpRequest::Head(FileUrl(), 5);
  PollUntilDone(*head);
  EXPECT_EQ(head->header("content-length"), "2000");
  EXPECT_TRUE(head->body().empty());
  // The last byte has index 1999, so a range ending at 2000 is cut to the 1000 bytes that exist.
  auto get = HttpRequest::Get(FileUrl(), {"Range: bytes=1000-2000"}, 0);
  PollUntilDone(*get);
  EXPECT_EQ(get->status(), 206);
  EXPECT_EQ(get->body(), std::string(1000, 'y'));
}

TEST_F(HttpTest, ErrorStatusesAndRefusedConnectionsFail) {
  auto missing = HttpRequest::Get("http://files.localhost:" + std::to_string(server.port()) + "/none", {}, 5);
  PollUntilDone(*missing);
  EXPECT_TRUE(missing->failed());
  EXPECT_EQ(missing->errorText(), "HTTP 404");
  auto refused = HttpRequest::Post("http://localhost:9/", {}, 5);
  PollUntilDone(*refused);
  EXPECT_TRUE(refused->failed());
  EXPECT_FALSE(refused->errorText().empty());
}

TEST_F(HttpTest, AnAbortedOrDroppedRequestLeavesTheTransfers) {
  server.ServeFile("files", "f.bin", "abc");
  // The delay keeps the transfer open long enough to be aborted while it still runs.
  server.AddFault("f.bin", {.delayMs = 2000});
  // The count is not tied to one request or fixture, so the test compares with a baseline instead
  // of zero.
  size_t before = HttpClient::InFlight();
  {
    auto slow = HttpRequest::Get(FileUrl(), {}, 5);
    EXPECT_EQ(HttpClient::InFlight(), before + 1);
    HttpClient::Poll();
    slow->Abort();
    EXPECT_TRUE(slow->failed());
    EXPECT_EQ(slow->errorText(), "aborted");
    EXPECT_EQ(HttpClient::InFlight(), before);
    // Neither polled nor aborted: leaving the scope releases the handle, and that alone must end
    // the transfer.
    auto dropped = HttpRequest::Get(FileUrl(), {}, 5);
  }
  EXPECT_EQ(HttpClient::InFlight(), before);
}

TEST_F(HttpTest, NoSchemeButHttpAndHttpsIsFollowed) {
  auto file = HttpRequest::Get("file:///etc/hostname", {}, 5);
  PollUntilDone(*file);
  EXPECT_TRUE(file->failed());
}

// A server that keeps the first connection and then drops each request after reading it: a
// POST is never sent a second time by the client on its own, so the server reads each once.
TEST(HttpPostTest, APostGoesOutOnceOnAFreshConnection) {
  DroppingServer server;
  const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/op";
  auto first = HttpRequest::Post(url, {{"n", "1"}}, 5);
  PollUntilDone(*first);
  EXPECT_FALSE(first->failed()) << first->errorText();
  EXPECT_EQ(first->body(), "ok");
  auto second = HttpRequest::Post(url, {{"n", "2"}}, 5);
  PollUntilDone(*second);
  EXPECT_TRUE(second->failed());
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(server.requestsRead(), 2);
}

TEST_F(HttpTest, AReplyBeyondItsCapFailsAndKeepsNothing) {
  server.ServeFile("files", "f.bin", std::string(5000, 'z'));
  auto capped = HttpRequest::Post(FileUrl(), {}, 5, 1000);
  PollUntilDone(*capped);
  EXPECT_TRUE(capped->failed());
  EXPECT_EQ(capped->errorText(), "reply larger than 1000 bytes");
  EXPECT_TRUE(capped->body().empty());
  auto whole = HttpRequest::Post(FileUrl(), {}, 5, 5000);
  PollUntilDone(*whole);
  EXPECT_FALSE(whole->failed());
  EXPECT_EQ(whole->body().size(), 5000u);
}

// A GET streams: it never holds much more than a buffer's worth of bytes that were not taken.
TEST_F(HttpTest, AGetStreamsWhatItReceives) {
  std::string file;
  for (int i = 0; i < 3 * 1024 * 1024; ++i) file += static_cast<char>(i % 251);
  server.ServeFile("files", "f.bin", file);
  auto get = HttpRequest::Get(FileUrl(), {}, 5);
  std::string taken;
  size_t mostHeld = 0;
  for (int i = 0; i < 20000 && !get->done(); ++i) {
    HttpClient::Poll();
    mostHeld = std::max(mostHeld, get->body().size());
    taken += get->TakeReceived();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  taken += get->TakeReceived();
  EXPECT_FALSE(get->failed()) << get->errorText();
  EXPECT_EQ(taken.size(), file.size());
  EXPECT_TRUE(taken == file);
  EXPECT_LE(mostHeld, HttpRequest::kStreamBufferBytes + 256 * 1024);
}

// A server that sends part of a file and then nothing: the GET fails once no byte has moved
// for its stall time, and what came before stays readable.
TEST_F(HttpTest, AStalledGetFailsAfterItsStallTime) {
  server.ServeFile("files", "f.bin", std::string(4000, 's'));
  server.AddFault("f.bin", {.stallAfter = 1500});
  auto started = std::chrono::steady_clock::now();
  auto get = HttpRequest::Get(FileUrl(), {}, 1);
  std::string taken;
  for (int i = 0; i < 10000 && !get->done(); ++i) {
    HttpClient::Poll();
    taken += get->TakeReceived();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  taken += get->TakeReceived();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_TRUE(get->failed());
  EXPECT_EQ(taken, std::string(1500, 's'));
  EXPECT_GE(seconds, 0.9);
  EXPECT_LT(seconds, 5.0);
}

// Every host of a routed domain connects to the route's address, keeping its own name.
TEST_F(HttpTest, ARoutedDomainConnectsToItsAddressUnderItsOwnNames) {
  server.ServeFile("files", "f.bin", "routed");
  HttpClient::Route("127.0.0.1", server.port(), "127.0.0.1");
  auto get = HttpRequest::Get("http://files.127.0.0.1:" + std::to_string(server.port()) + "/f.bin", {}, 5);
  PollUntilDone(*get);
  HttpClient::Route("", 0, "");
  EXPECT_FALSE(get->failed()) << get->errorText();
  EXPECT_EQ(get->body(), "routed");
  ASSERT_EQ(server.Log().size(), 1u);
  EXPECT_EQ(server.Log()[0].host, "files");
}

// A name is in a domain when it is the domain or ends with "." and the domain; "localhost"
// and the names under it are loopback names in any case and with a closing dot.
TEST(NameLookupTest, NamesInADomainAndLoopbackNames) {
  struct Case {
    const char* host;
    const char* domain;
    bool inDomain;
  };
  const Case cases[] = {{"127.0.0.1", "127.0.0.1", true},
                        {"api.kv.127.0.0.1", "127.0.0.1", true},
                        {"x127.0.0.1", "127.0.0.1", false},
                        {"27.0.0.1", "127.0.0.1", false},
                        {"a.example.org", "example.org", true},
                        {"example.org.evil", "example.org", false},
                        {"", "example.org", false},
                        {".127.0.0.1", "127.0.0.1", false}};
  for (const Case& c : cases) EXPECT_EQ(engine::NameLookup::InDomain(c.host, c.domain), c.inDomain) << c.host;
  const std::pair<const char*, bool> loopback[] = {{"localhost", true},      {"LocalHost.", true},
                                                   {"api.localhost", true},  {"notlocalhost", false},
                                                   {"localhost.org", false}, {".localhost", false}};
  for (auto [host, expected] : loopback)
    EXPECT_EQ(engine::NameLookup::IsLoopbackName(host), expected) << host;
}

// Name lookups run apart from the frame: a request whose lookup has not answered is dropped
// at once, and one whose lookup answers goes to the address it gave.
class HttpLookupTest : public HttpTest {
 protected:
  struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
  };
  void SetUp() override {
    auto gate = gate_;
    engine::NameLookup::SetResolver([gate](const std::string& host) {
      if (host == "named.example") return engine::NameLookup::Answer{{"127.0.0.1"}, ""};
      std::unique_lock lock(gate->mutex);
      gate->opened.wait(lock, [&] { return gate->open; });  // a name server that does not answer
      return engine::NameLookup::Answer{{}, "no answer"};
    });
  }
  void TearDown() override {
    {
      std::lock_guard lock(gate_->mutex);
      gate_->open = true;
    }
    gate_->opened.notify_all();
    engine::NameLookup::ResetResolver();
  }
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

TEST_F(HttpLookupTest, RequestsDroppedWhileTheirNameIsLookedUpReturnAtOnce) {
  const size_t before = HttpClient::InFlight();
  double slowest = 0;
  for (int i = 0; i < 100; ++i) {
    auto started = std::chrono::steady_clock::now();
    {
      auto request = HttpRequest::Post("http://slow" + std::to_string(i) + ".example:81/x", {}, 5);
      HttpClient::Poll();
      EXPECT_FALSE(request->done());
    }
    slowest =
        std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
  EXPECT_LT(slowest, 0.05);
  EXPECT_EQ(HttpClient::InFlight(), before);
}

TEST_F(HttpLookupTest, ALookedUpNameIsConnectedToUnderItsOwnName) {
  server.ServeFile("named.example", "f.bin", "found");
  auto get = HttpRequest::Get("http://named.example:" + std::to_string(server.port()) + "/f.bin", {}, 5);
  PollUntilDone(*get);
  EXPECT_FALSE(get->failed()) << get->errorText();
  EXPECT_EQ(get->body(), "found");
}

}  // namespace

namespace {

// The transfers run on the network thread, but a request changes only when the main thread
// polls: a reply that has long reached the client is not seen before the poll.
TEST_F(HttpTest, ARequestChangesOnlyWhenTheMainThreadPolls) {
  server.ServeFile("files", "f.bin", "polled");
  const size_t before = HttpClient::InFlight();
  auto get = HttpRequest::Get(FileUrl(), {}, 5);
  for (int i = 0; i < 5000 && server.Log().empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(server.Log().size(), 1u);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(get->done());
  EXPECT_EQ(get->status(), 0);
  EXPECT_TRUE(get->headers().empty());
  EXPECT_TRUE(get->body().empty());
  EXPECT_EQ(HttpClient::InFlight(), before + 1);
  PollUntilDone(*get);
  EXPECT_FALSE(get->failed()) << get->errorText();
  EXPECT_EQ(get->status(), 200);
  EXPECT_EQ(get->header("content-length"), "6");
  EXPECT_EQ(get->body(), "polled");
  EXPECT_EQ(HttpClient::InFlight(), before);
}

// Transfers that finish at different times are done in that order, whatever the order they
// were started in.
TEST_F(HttpTest, RequestsAreDoneInTheOrderTheirTransfersFinish) {
  const std::vector<std::pair<std::string, int>> files = {{"late", 900}, {"first", 0}, {"middle", 450}};
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const auto& [name, delayMs] : files) {
    server.ServeFile("files", name, name);
    server.AddFault(name, {.delayMs = delayMs});
    requests.push_back(
        HttpRequest::Get("http://files.localhost:" + std::to_string(server.port()) + "/" + name, {}, 5));
  }
  std::vector<std::string> doneOrder;
  for (int i = 0; i < 10000 && doneOrder.size() < files.size(); ++i) {
    HttpClient::Poll();
    for (const auto& request : requests)
      if (request->done() &&
          std::find(doneOrder.begin(), doneOrder.end(), request->body()) == doneOrder.end())
        doneOrder.push_back(request->body());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(doneOrder, (std::vector<std::string>{"first", "middle", "late"}));
}

// Cancelling transfers that a slow server holds (or that are still connecting) returns at
// once; a reply that reached the client before the cancel, but was not yet polled, is not
// taken in afterwards; the next request goes through as usual.
TEST_F(HttpTest, CancelledTransfersReturnAtOnceAndTakeInNothingLater) {
  server.ServeFile("files", "f.bin", "reply");
  server.AddFault("f.bin", {.delayMs = 10000, .times = 20});
  const size_t before = HttpClient::InFlight();
  {
    std::vector<std::shared_ptr<HttpRequest>> aborted, dropped;
    for (int i = 0; i < 10; ++i) aborted.push_back(HttpRequest::Get(FileUrl(), {}, 30));
    for (int i = 0; i < 10; ++i) dropped.push_back(HttpRequest::Post(FileUrl(), {}, 30));
    for (int i = 0; i < 5000 && server.Log().empty(); ++i) {
      HttpClient::Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    HttpClient::Poll();
    auto started = std::chrono::steady_clock::now();
    for (auto& request : aborted) request->Abort();
    dropped.clear();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 0.05);
    EXPECT_EQ(HttpClient::InFlight(), before);
    for (const auto& request : aborted) EXPECT_EQ(request->errorText(), "aborted");
  }
  server.ClearFaults();
  const size_t seen = server.Log().size();
  auto answered = HttpRequest::Get(FileUrl(), {}, 5);
  for (int i = 0; i < 5000 && server.Log().size() == seen; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // its reply has come, unpolled
  answered->Abort();
  HttpClient::Poll();
  EXPECT_EQ(answered->errorText(), "aborted");
  EXPECT_EQ(answered->status(), 0);
  EXPECT_TRUE(answered->body().empty());
  auto next = HttpRequest::Get(FileUrl(), {}, 5);
  PollUntilDone(*next);
  EXPECT_FALSE(next->failed()) << next->errorText();
  EXPECT_EQ(next->body(), "reply");
}

// Shutting the client down while a slow server holds transfers (or they still connect)
// returns at once: a transfer that had finished keeps its result although it was not yet
// polled, the rest fail, and the next request starts the client again.
TEST_F(HttpTest, AShutdownWithTransfersInFlightIsPromptAndTheClientStartsAgain) {
  server.ServeFile("files", "quick", "quick");
  server.ServeFile("files", "f.bin", "held");
  server.AddFault("f.bin", {.delayMs = 10000, .times = 20});
  const std::string quickUrl = "http://files.localhost:" + std::to_string(server.port()) + "/quick";
  auto quick = HttpRequest::Get(quickUrl, {}, 5);
  std::vector<std::shared_ptr<HttpRequest>> held;
  for (int i = 0; i < 20; ++i) held.push_back(HttpRequest::Get(FileUrl(), {}, 30));
  // No poll: the quick reply waits as news of the network thread when the shutdown comes.
  for (int i = 0; i < 5000 && server.LogOf("quick").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  auto started = std::chrono::steady_clock::now();
  HttpClient::Shutdown();
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 1.0);
  EXPECT_EQ(HttpClient::InFlight(), 0u);
  EXPECT_TRUE(quick->done());
  EXPECT_FALSE(quick->failed()) << quick->errorText();
  EXPECT_EQ(quick->body(), "quick");
  for (const auto& request : held) EXPECT_EQ(request->errorText(), "shut down");
  held.clear();  // dropping them after the shutdown is harmless
  auto again = HttpRequest::Get(quickUrl, {}, 5);
  PollUntilDone(*again);
  EXPECT_FALSE(again->failed()) << again->errorText();
  EXPECT_EQ(again->body(), "quick");
}

}  // namespace
