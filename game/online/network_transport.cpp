// The backend transport: request forms, signatures, the reply check and the retry chain.
#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "engine/core/log.h"
#include "engine/net/outside_json.h"
#include "engine/platform/clock.h"
#include "engine/platform/digest.h"
#include "game/core/event_manager.h"
#include "game/online/backend/config.h"
#include "game/online/backend/json_read.h"
#include "game/online/backend/qrl_fw.h"
#include "game/online/backend/qrl_fw_settings.h"
#include "game/online/backend/url_codec.h"
#include "game/online/network.h"

using QuarnelFW::Config;
using QuarnelFW::ErrorCode;

namespace {

// Stands between the payload and its MD5 in a reply. A payload that holds this sequence itself
// splits into more than two pieces and is not accepted.
constexpr const char* kSeparator = "|&&|";
// Goes out with errorcode NoNetwork from PostOnce and PostCached; FailureSaying lets a caller put
// other words in its place.
constexpr const char* kUnstable = "您的网络不稳定";
// Replies hold counts, codes and times: nothing nests deep, and no number outgrows 64 bits.
constexpr engine::OutsideJsonRules kReplyRules{.maxDepth = 64, .refuseHugeNumbers = true};

// UTF-8 text in the order of its UTF-16 code units: the same as byte order, except that
// characters beyond the basic plane (surrogates, D800-DFFF) sort before E000-FFFF.
std::u16string Utf16(const std::string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    uint32_t cp = c;
    // The lead byte tells how many continuation bytes follow, and the mask keeps its payload bits.
    // E6 82 A8 has extra = 2 and mask 0F: 6, then 182, then 60A8 (hex).
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) cp = c & (0x3F >> extra);
    // A sequence cut off by the end of the text stops here; i then passes size() and the outer
    // loop ends.
    for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    i += 1 + extra;
    // Above FFFF a character takes two units: 1F600 less 10000 is F600, giving D83D and DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

// Empty pieces do not count, so a leading, trailing or doubled separator changes nothing:
// "a|&&|b|&&|" gives a and b.
std::vector<std::string> SplitDroppingEmpty(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
    if (!piece.empty()) pieces.push_back(piece);
    if (at == std::string::npos) break;
    start = at + separator.size();
  }
  return pieces;
}

}  // namespace

void Network::Form::Set(const std::string& key, std::string value) {
  (*this)[key] = std::move(value);
}

// A missing key is added at the end with an empty value, so even reading through this operator can
// grow the form, and with it the signed text if a value is then set.
std::string& Network::Form::operator[](const std::string& key) {
  for (auto& [k, v] : entries_)
    if (k == key) return v;
  entries_.emplace_back(key, "");
  return entries_.back().second;
}

int Network::Timeout() {
  return QuarnelFW::QrlFWSettings::Instance().defaultTimeoutSeconds;
}

int64_t Network::GetCurTime() {
  return engine::Clock::UnixSeconds();
}

int64_t Network::RequestTime() {
  return GetCurTime() + QuarnelFW::QrlFWSettings::Instance().timeOffsetSeconds;
}

std::string Network::md5(const std::string& text) {
  return engine::Digest::Md5Hex(text);
}

void Network::DictionarySort(Form& form) {
  if (form.empty()) return;
  // Form_to_Http joins the values in this order before hashing, so a change of order changes the
  // signature.
  std::stable_sort(form.entries().begin(), form.entries().end(),
                   [](const auto& a, const auto& b) { return Utf16(a.first) < Utf16(b.first); });
}

// The form comes by value, so sorting leaves the caller's copy alone. Keys in the filter are left
// out of the query but their values are still signed, and values are signed raw, not escaped. For
// b=2, a=1 with b filtered, the result is "&a=1&sign=" plus the MD5 of "12" and the key.
std::string Network::Form_to_Http(Form form, const std::vector<std::string>& filter) {
  DictionarySort(form);
  std::string query, signText;
  for (const auto& [key, value] : form.entries()) {
    if (std::find(filter.begin(), filter.end(), key) == filter.end())
      query += "&" + key + "=" + QuarnelFW::UrlEscape(value);
    signText += value;
  }
  return query + "&sign=" + md5(signText + Config::Key());
}

// Drops the refusal text, which CheckReply has already logged; the caller sees only a null object.
Network::Json Network::Http_to_Json(const std::string& result, int64_t time, bool needUrlDecode) {
  return CheckReply(result, time, needUrlDecode, nullptr);
}

Network::Json Network::CheckReply(const std::string& result, int64_t time, bool needUrlDecode,
                                  std::string* refused) {
  CheckedReply checked = CheckReplyText(result, time, needUrlDecode, Config::Key());
  if (!checked.refused.empty()) engine::Log::Warning(checked.refused);
  if (refused) *refused = checked.refused;
  return std::move(checked.object);
}

// Works on its arguments alone and does no logging, because CheckReplyApart runs it on a worker
// thread. A filled `refused` means the signature matched but the JSON could not be read. A null
// object with `refused` empty means there was no valid signature, or the JSON was neither object
// nor list.
Network::CheckedReply Network::CheckReplyText(const std::string& result, int64_t time, bool needUrlDecode,
                                              const std::string& key) {
  CheckedReply checked;
  if (result.empty()) return checked;
  std::vector<std::string> pieces = SplitDroppingEmpty(result, kSeparator);
  if (pieces.size() != 2) return checked;
  // The signature covers the payload as received, before URL decoding, then the time in decimal,
  // then the key. Decoding first would break the match.
  if (pieces[1] != md5(pieces[0] + std::to_string(time) + key)) return checked;
  std::string payload = needUrlDecode ? QuarnelFW::UrlUnescape(pieces[0]) : pieces[0];
  engine::OutsideJson<Json> read = engine::ParseOutsideJson<Json>(payload, kReplyRules);
  if (!read.ok()) {
    checked.refused = "bad reply: " + read.error;
    return checked;
  }
  Json& parsed = read.value;
  // Callers expect an object, so [1,2] becomes {"list":[1,2]}. A bare number or string leaves the
  // object null.
  if (parsed.is_array() && !payload.empty() && payload[0] == '[')
    checked.object = Json{{"list", std::move(parsed)}};
  else if (parsed.is_object())
    checked.object = std::move(parsed);
  return checked;
}

namespace {

// Checks handed to a thread whose result has not yet been passed on; the waiting sequence lowers
// it just before the callback.
std::atomic<int> checksApart{0};

// A reply check running on a thread of its own; the thread keeps its share until it is done.
struct ApartCheck {
  // Stored with release after `checked` is written and read with acquire, so whoever sees true
  // also sees the finished result.
  std::atomic<bool> done{false};
  Network::CheckedReply checked;
};

}  // namespace

int Network::ChecksApart() {
  return checksApart.load();
}

// `done` can run before this call returns: a text below kCheckInFrameBytes, or any text without a
// host, is checked on the spot. Only larger texts go to a thread, so callers must be ready for
// both orders.
void Network::CheckReplyApart(std::string text, int64_t time, bool needUrlDecode,
                              std::function<void(CheckedReply)> done) {
  QuarnelFW::QrlFW* host = GetQrlFW();
  if (text.size() < kCheckInFrameBytes || !host) {
    CheckedReply checked;
    checked.object = CheckReply(text, time, needUrlDecode, &checked.refused);
    return done(std::move(checked));
  }
  auto check = std::make_shared<ApartCheck>();
  ++checksApart;
  // The detached thread owns all it touches: the text, its share of the check and a copy of the
  // key taken on the calling thread. It therefore needs neither the Network object nor Config.
  std::thread([check, text = std::move(text), time, needUrlDecode, key = Config::Key()] {
    check->checked = CheckReplyText(text, time, needUrlDecode, key);
    check->done.store(true, std::memory_order_release);
  }).detach();
  // State is passed as parameters, not captures: the coroutine keeps its parameters in its own
  // frame, while the lambda object is gone once this function returns.
  auto wait = [](std::shared_ptr<ApartCheck> check,
                 std::function<void(CheckedReply)> done) -> engine::Sequence {
    ApartCheck* pending = check.get();  // no owning capture in an awaited temporary (GCC)
    co_await engine::WaitUntil([pending] { return pending->done.load(std::memory_order_acquire); });
    --checksApart;
    if (!check->checked.refused.empty()) engine::Log::Warning(check->checked.refused);
    done(std::move(check->checked));
  };
  engine::StartSequence(*host, "", wait(std::move(check), std::move(done)));
}

Network::Json Network::error_msg(int code, const std::string& msg) {
  return Json{{"errorcode", code}, {"error", msg}};
}

// Only a NoNetwork failure gets the new text; other failures pass through with their own message.
Network::Json Network::FailureSaying(const Json& failure, const std::string& noNetworkText) {
  if (QuarnelFW::JsonInt(failure, "errorcode") != ErrorCode::NoNetwork) return failure;
  return error_msg(ErrorCode::NoNetwork, noNetworkText);
}

// Cuts at the first '&' so that the log line in PostCached leaves out the parameters:
// "login&user=a" gives "login", and a url without '&' stays whole.
std::string Network::EndpointOf(const std::string& url) {
  return url.substr(0, url.find('&'));
}

// One send of a request in its retry chain.
struct Network::RetryRecord {
  ReplyHandler callback;
  // Resends still allowed after the current send; Send counts it down.
  int retry = 0;
  std::string url;
  // Checked against the reply's signature, so it stays the same for each resend of the form. The
  // cached path does not use it.
  int64_t time = 0;
  Body form;
  // Empty selects PostOnce, anything else PostCached.
  std::string cachekey;
  bool isComplete = false;
};

void Network::Post(const std::string& url, int64_t time, int retry, Body form, ReplyHandler callback) {
  Post(url, time, retry, std::move(form), "", std::move(callback));
}

void Network::Post(const std::string& url, int64_t time, int retry, Body form, const std::string& cachekey,
                   ReplyHandler callback) {
  auto record = std::make_shared<RetryRecord>();
  record->callback = std::move(callback);
  record->retry = retry;
  record->url = url;
  record->time = time;
  record->form = std::move(form);
  record->cachekey = cachekey;
  Send(record);
}

// A failure sends the same record again while its count allows: retry + 1 sends at most.
void Network::Send(const std::shared_ptr<RetryRecord>& record) {
  // The handler holds the record, but the record does not hold the handler, so no ownership cycle
  // keeps a finished request alive.
  auto handler = [this, record](bool ok, const Json& reply) {
    if (record->isComplete) return;
    // A signed reply that cannot be read would read the same when sent again.
    bool unreadable = !ok && QuarnelFW::JsonInt(reply, "errorcode") == ErrorCode::Fail;
    // In effect only NoNetwork failures are resent. A reply whose signature does not match arrives
    // with ok true and a null object, so it ends the chain too.
    if (!ok && !unreadable && record->retry > 0) {
      --record->retry;
      Send(record);
      return;
    }
    record->isComplete = true;
    if (record->callback) record->callback(ok, reply);
  };
  // The form is copied into each send, not moved, so that a resend still has it.
  if (record->cachekey.empty())
    PostOnce(record->url, record->time, record->form, handler);
  else
    PostCached(record->url, record->form, record->cachekey, handler);
}

// The callback can get ok true with a null object when the reply is not verifiable, so it must
// test for null.
void Network::PostOnce(const std::string& url, int64_t time, Body form, ReplyHandler callback) {
  PostText(url, std::move(form), [this, time, callback](bool ok, const std::string& text) {
    if (!ok) return callback(false, error_msg(ErrorCode::NoNetwork, kUnstable));
    CheckReplyApart(text, time, false, [callback](CheckedReply checked) {
      if (!checked.refused.empty()) return callback(false, error_msg(ErrorCode::Fail, checked.refused));
      callback(true, checked.object);
    });
  });
}

void Network::PostCached(const std::string& url, Body form, const std::string& cachekey,
                         ReplyHandler callback) {
  PostText(url, std::move(form), [this, url, cachekey, callback](bool ok, const std::string& text) {
    if (!ok) {
      callback(false, error_msg(ErrorCode::NoNetwork, kUnstable));
      return;
    }
    // This path expects replies signed with time 0 and URL-encoded payloads, unlike PostOnce.
    CheckReplyApart(text, 0, true, [this, url, cachekey, callback, text](CheckedReply checked) {
      if (!checked.refused.empty()) return callback(false, error_msg(ErrorCode::Fail, checked.refused));
      const Json& object = checked.object;
      if (object.is_null()) {
        // Unverifiable: nothing is cached; the cached copy, when there is one, answers instead.
        engine::Log::Error("请求结果异常: " + EndpointOf(url));
        callback(true, GetCacheData(cachekey));
        return;
      }
      if (QuarnelFW::JsonInt(object, "code") == 1) {
        // Stores the raw text with its signature, not the parsed object.
        SaveCache(cachekey, text, false);
        callback(true, object);
        return;
      }
      // For any code but 1 the cached copy wins, so the caller sees the server's own answer only
      // when nothing is cached.
      Json cached = GetCacheData(cachekey);
      callback(true, cached.is_null() ? object : cached);
    });
  });
}

void Network::PostText(const std::string& url, Body form, TextHandler callback) {
  QuarnelFW::QrlFW* host = GetQrlFW();
  // The callback is never called in this case.
  if (!host) return;  // no engine: nothing can run the task
  engine::StartSequence(*host, "", CorPost(url, std::move(form), std::move(callback)));
}

// Parameters are taken by value because the coroutine outlives the call that started it.
engine::Sequence Network::CorPost(std::string url, Body form, TextHandler callback) {
  while (IsPauseRequest) co_await engine::NextFrame();
  auto request = engine::HttpRequest::Post(url, form.value_or(engine::HttpForm{}), Timeout());
  // The condition captures no owning handle: GCC destroys captures of temporaries in an
  // awaited expression twice.
  engine::HttpRequest* sent = request.get();
  co_await engine::WaitUntil([sent] { return sent->done(); });
  if (request->failed()) {
    std::string why = request->errorText();
    // The failure is held back for another timeout, which spaces out the resends. With a 10 second
    // timeout and retry 2, the three waits alone take 30 seconds before the caller hears of it.
    co_await engine::Wait(static_cast<float>(Timeout()));
    callback(false, why);
    co_return;
  }
  callback(true, request->body());  // an empty body reads as no reply
}
