/*
 * Answers the first HTTP request it reads with a keep-alive 200, and closes the connection on any
 * later one without a reply. An acceptor thread gives each connection its own thread, and all of
 * them share answered_, so one request in the server's lifetime is answered. Sockets are polled in
 * short waits so that the loops notice stopping_ and the destructor can join them.
 */
#include "support/dropping_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace testing_support {

namespace {

// Waits up to 20 ms for the socket to be readable.
bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  // A hang-up or error also counts as readable; the following recv reports it.
  return poll(&p, 1, 20) > 0;
}

}  // namespace

DroppingServer::DroppingServer() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // Port 0 lets the kernel choose a free port, which getsockname reads back.
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener_, 64) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("the dropping server cannot listen");
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { Accept(); });
}

DroppingServer::~DroppingServer() {
  stopping_ = true;
  // Joined first, so that connections_ can no longer grow while it is walked.
  acceptor_.join();
  for (std::thread& t : connections_) t.join();
  close(listener_);
}

void DroppingServer::Accept() {
  while (!stopping_) {
    if (!Readable(listener_)) continue;
    int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, connection] { Serve(connection); });
  }
}

void DroppingServer::Serve(int connection) {
  std::string pending;
  while (ReadRequest(connection, pending)) {
    ++requestsRead_;
    // The exchange is atomic: of two simultaneous requests, exactly one sees false.
    if (answered_.exchange(true)) break;  // every later request: close without an answer
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok";
    // MSG_NOSIGNAL makes a closed peer an error here instead of a SIGPIPE that ends the process.
    if (send(connection, reply.data(), reply.size(), MSG_NOSIGNAL) < 0) break;
  }
  close(connection);
}

// Removes one whole request from pending and keeps the bytes after it for the next call. False
// means the peer closed, recv failed or the server is stopping.
bool DroppingServer::ReadRequest(int connection, std::string& pending) {
  char buffer[4096];
  while (!stopping_) {
    size_t headerEnd = pending.find("\r\n\r\n");
    if (headerEnd != std::string::npos) {
      size_t length = 0;
      size_t at = pending.find("Content-Length:");
      if (at != std::string::npos && at < headerEnd)
        length = std::strtoul(pending.c_str() + at + 15, nullptr, 10);
      // With the blank line at 60 and a length of 5, the request is complete at 69 bytes.
      if (pending.size() >= headerEnd + 4 + length) {
        pending.erase(0, headerEnd + 4 + length);
        return true;
      }
    }
    if (!Readable(connection)) continue;
    ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    pending.append(buffer, static_cast<size_t>(got));
  }
  return false;
}

}  // namespace testing_support
