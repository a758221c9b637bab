/*
 * Runs HTTP requests against a backend server on the loopback address and checks how they finish.
 * Starting a request returns at once; HttpClient::Poll must then be called repeatedly until done()
 * holds, after which status, headers, body and error text are read. Each test gets its own server,
 * while running transfers are counted through static HttpClient calls.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/backend_server.h"

using engine::HttpClient;
using engine::HttpRequest;
using testing_support::BackendServer;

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

}  // namespace
