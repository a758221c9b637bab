/*
 * Runs HTTP transfers through libcurl's multi interface on one background thread. Add, Drop and
 * Taken queue commands through Post, and Run carries them out, lets libcurl move bytes, then ends
 * what has finished, timed out or stalled. OnBody and OnHeader write into the transfer's
 * TransferNews under mutex_, and ReadNews hands that news to the caller. transfers_ belongs to the
 * running thread and needs no lock, while the queues and each TransferNews do.
 */
#include "engine/net/transfer_thread.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include "engine/net/name_lookup.h"

namespace engine {

double TransferThread::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Transfer::Transfer() : easy(curl_easy_init()) {}

Transfer::~Transfer() {
  curl_easy_cleanup(easy);
  curl_slist_free_all(headerList);
  curl_slist_free_all(connectList);
}

size_t Transfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  const size_t bytes = size * count;
  // The cap is tested before anything is stored: with maxBody 1000 and 900 bytes received, a chunk
  // of 100 passes and one of 101 ends the transfer.
  if (transfer.maxBody > 0 && transfer.bodyTotal + bytes > transfer.maxBody) {
    transfer.tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  TransferThread& thread = TransferThread::Get();
  std::lock_guard lock(thread.mutex_);
  TransferNews& news = *transfer.news;
  // Only uncapped transfers pause. The test comes before the append, so the buffer can exceed the
  // limit by up to one chunk.
  if (transfer.maxBody == 0 && news.untaken >= HttpRequest::kStreamBufferBytes) {
    transfer.heldBack = news.heldBack = true;
    return CURL_WRITEFUNC_PAUSE;  // libcurl keeps this chunk and offers it again on resume
  }
  transfer.bodyTotal += bytes;
  news.received.append(data, bytes);
  news.untaken += bytes;
  if (bytes > 0) transfer.lastMoved = TransferThread::SteadySeconds();
  thread.Report(transfer.news);
  return bytes;
}

size_t Transfer::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  TransferThread& thread = TransferThread::Get();
  std::lock_guard lock(thread.mutex_);
  TransferNews& news = *transfer.news;
  if (line.rfind("HTTP/", 0) == 0) {
    news.headers.clear();  // a new response (after an interim one) starts
    size_t space = line.find(' ');
    // "HTTP/1.1 404 Not Found" has its first space at index 8, so atol reads from "404" and stops
    // at the next space.
    if (space != std::string::npos) news.status = std::atol(line.c_str() + space + 1);
  } else if (auto colon = line.find(':'); colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t start = line.find_first_not_of(" \t", colon + 1);
    news.headers[name] = start == std::string::npos ? "" : line.substr(start);
  } else {
    return size * count;  // the blank line that ends the headers
  }
  news.headersChanged = true;
  thread.Report(transfer.news);
  return size * count;
}

CURLcode Transfer::AddExtraCa(CURL*, void* sslContext, void* self) {
  const std::string& file = static_cast<Transfer*>(self)->extraCaFile;
  if (file.empty()) return CURLE_OK;
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  return X509_STORE_load_file(store, file.c_str()) == 1 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

TransferThread& TransferThread::Get() {
  static TransferThread* thread = new TransferThread();
  return *thread;
}

TransferThread::TransferThread() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

void TransferThread::Add(std::unique_ptr<Transfer> transfer) {
  Post({Command::Kind::Add, std::move(transfer), nullptr});
}

void TransferThread::Drop(std::shared_ptr<TransferNews> news) {
  Post({Command::Kind::Drop, nullptr, std::move(news)});
}

void TransferThread::Taken(const std::shared_ptr<TransferNews>& news, size_t bytes) {
  {
    std::lock_guard lock(mutex_);
    // Capped at untaken, since an unsigned count would wrap below zero: 100 untaken and 300 taken
    // leave 0.
    news->untaken -= std::min(bytes, news->untaken);
    if (!news->heldBack || news->untaken >= HttpRequest::kStreamBufferBytes) return;
    // Cleared under the lock, so one pause posts one Resume.
    news->heldBack = false;
  }
  Post({Command::Kind::Resume, nullptr, news});
}

void TransferThread::Post(Command command) {
  {
    std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  WakeUp();
}

void TransferThread::WakeUp() {
  // libcurl allows this call from another thread, and a wake-up sent before the poll begins makes
  // that poll return at once, so a fresh command is not left waiting.
  curl_multi_wakeup(multi_);
}

void TransferThread::Report(const std::shared_ptr<TransferNews>& news) {
  if (!news->listed) {
    news->listed = true;
    progressed_.push_back(news);
  }
  hasNews_.store(true, std::memory_order_release);
}

// `read` runs with mutex_ held, so it must not call Add, Drop, Taken or Stop, which lock it again.
void TransferThread::ReadNews(const std::function<void(TransferNews&)>& read) {
  std::lock_guard lock(mutex_);
  hasNews_.store(false, std::memory_order_relaxed);
  for (const auto& news : progressed_) {
    news->listed = false;
    // A finished transfer is also in finished_, so it is skipped here and read once, after the
    // others.
    if (!news->finished) read(*news);
  }
  for (const auto& news : finished_) read(*news);
  progressed_.clear();
  finished_.clear();
}

void TransferThread::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) return;
    stopping_ = true;
  }
  WakeUp();
  // Joined without the lock, because Run needs mutex_ to see stopping_.
  thread_.join();
  // Transfers never handed over are freed here, now that no thread runs libcurl.
  std::vector<Command> unread;
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
    unread.swap(commands_);
  }
}

void TransferThread::Run() {
  std::vector<Command> commands;
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      commands.swap(commands_);
    }
    for (Command& command : commands) Carry(command);
    // Emptied before the next swap, which would otherwise put carried-out commands back in the
    // queue.
    commands.clear();
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Finished transfers go first, so CheckWaiting cannot call one of them stalled.
    CollectFinished();
    CheckWaiting();
    curl_multi_poll(multi_, nullptr, 0, MillisecondsToWait(), nullptr);
  }
  // A handle must leave the multi handle before ~Transfer cleans it up.
  for (auto& [news, transfer] : transfers_)
    if (transfer->added) curl_multi_remove_handle(multi_, transfer->easy);
  transfers_.clear();
}

void TransferThread::Carry(Command& command) {
  if (command.kind == Command::Kind::Add) {
    Transfer& transfer = *command.transfer;
    transfers_[transfer.news.get()] = std::move(command.transfer);
    if (!transfer.lookup) Start(transfer);
    return;
  }
  auto it = transfers_.find(command.news.get());
  if (it == transfers_.end()) return;  // it has finished meanwhile
  Transfer& transfer = *it->second;
  if (command.kind == Command::Kind::Drop) {
    if (transfer.added) curl_multi_remove_handle(multi_, transfer.easy);
    transfers_.erase(it);
  } else if (transfer.heldBack) {
    // Cleared first, because curl_easy_pause may call OnBody at once with the kept chunk, and that
    // may pause again. OnBody locks mutex_, so this must run without it.
    transfer.heldBack = false;
    transfer.lastMoved = SteadySeconds();  // held back by the taker, not stalled
    curl_easy_pause(transfer.easy, CURLPAUSE_CONT);
  }
}

void TransferThread::Start(Transfer& transfer) {
  if (transfer.lookup) {
    const NameLookup::Answer& answer = transfer.lookup->answer();
    // Conclude frees the transfer, so nothing may touch it afterwards.
    if (!answer.error.empty()) return Conclude(transfer, answer.error, false);
    std::string rule = transfer.lookupHost + ":" + std::to_string(transfer.port) + ":";
    for (size_t i = 0; i < answer.addresses.size(); ++i)
      rule += (i ? "," : "") + NameLookup::AsUrlHost(answer.addresses[i]);
    transfer.connectList = curl_slist_append(nullptr, rule.c_str());
    curl_easy_setopt(transfer.easy, CURLOPT_RESOLVE, transfer.connectList);
    // CheckWaiting takes a set lookup as still waiting and would start the transfer again.
    transfer.lookup.reset();
  }
  curl_multi_add_handle(multi_, transfer.easy);
  transfer.added = true;
}

void TransferThread::CollectFinished() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* self = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &self);
    auto& transfer = *reinterpret_cast<Transfer*>(self);
    // Copied now, because Conclude removes the handle and the message does not outlive that.
    const CURLcode code = message->data.result;
    std::string error;
    // Tested first, or the refusal in OnBody would be reported as a plain write error.
    if (transfer.tooLarge)
      error = "reply larger than " + std::to_string(transfer.maxBody) + " bytes";
    else if (code != CURLE_OK)
      error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
    Conclude(transfer, std::move(error), true);
  }
}

void TransferThread::CheckWaiting() {
  const double now = SteadySeconds();
  // Gathered first, because Start and Conclude can erase from transfers_ and would break the loop.
  // No transfer is in both lists, so one freed by a failed Start is not met again.
  std::vector<Transfer*> answered;
  std::vector<std::pair<Transfer*, std::string>> ended;
  for (auto& [key, transfer] : transfers_) {
    if (transfer->lookup) {
      if (transfer->lookup->done())
        answered.push_back(transfer.get());
      else if (now >= transfer->lookupDeadline)
        ended.emplace_back(transfer.get(), "looking up " + transfer->lookupHost + " timed out");
    } else if (transfer->stallSeconds > 0 && !transfer->heldBack &&
               now - transfer->lastMoved >= transfer->stallSeconds) {
      ended.emplace_back(transfer.get(),
                         "no byte arrived for " + std::to_string(transfer->stallSeconds) + " seconds");
    }
  }
  for (Transfer* transfer : answered) Start(*transfer);
  for (auto& [transfer, why] : ended) Conclude(*transfer, std::move(why), false);
}

int TransferThread::MillisecondsToWait() const {
  const double now = SteadySeconds();
  double soonest = now + 1.0;  // libcurl's own timers wake it sooner when they are due
  for (const auto& [key, transfer] : transfers_) {
    if (transfer->lookup)
      soonest = std::min(soonest, transfer->lookupDeadline);
    else if (transfer->stallSeconds > 0 && !transfer->heldBack)
      soonest = std::min(soonest, transfer->lastMoved + transfer->stallSeconds);
  }
  // Rounded up so the poll does not end just short of the deadline: 0.2503 s gives 251 ms. A
  // deadline already past gives 0.
  return static_cast<int>(std::clamp(std::ceil((soonest - now) * 1000.0), 0.0, 1000.0));
}

void TransferThread::Conclude(Transfer& transfer, std::string error, bool withStatus) {
  long status = 0;
  if (withStatus) curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  if (transfer.added) curl_multi_remove_handle(multi_, transfer.easy);
  // Keeps the news alive, and its address usable as the key, after the transfer is erased.
  std::shared_ptr<TransferNews> news = transfer.news;
  {
    std::lock_guard lock(mutex_);
    if (withStatus) news->status = status;
    if (transfer.tooLarge) {
      news->received.clear();
      news->received.shrink_to_fit();
      news->bodyDiscarded = true;
    }
    news->error = std::move(error);
    news->finished = true;
    finished_.push_back(news);
    hasNews_.store(true, std::memory_order_release);
  }
  transfers_.erase(news.get());
}

}  // namespace engine
