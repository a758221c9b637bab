#pragma once
// A loopback HTTP server that answers the first request it reads and keeps that connection
// open, then reads every later request whole and closes its connection without a byte of
// answer: a server that drops after reading. It counts the requests it has read, so a test
// sees every send, including any that the HTTP client would make on its own.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class DroppingServer {
 public:
  DroppingServer();
  ~DroppingServer();
  DroppingServer(const DroppingServer&) = delete;
  DroppingServer& operator=(const DroppingServer&) = delete;

  int port() const { return port_; }
  int requestsRead() const { return requestsRead_; }

 private:
  void Accept();
  void Serve(int connection);
  // One whole request (headers and Content-Length body); false when the peer closed or we stop.
  bool ReadRequest(int connection, std::string& pending);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> answered_{false};
  std::atomic<int> requestsRead_{0};
  std::mutex mutex_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace testing_support
