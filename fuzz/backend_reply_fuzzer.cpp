// The backend reply's parse and verify on any text. The input is the reply's payload, signed
// here with the signing key and the request time so that the fuzzer reaches the JSON reader;
// the text as it comes is checked too (almost always refused by its signature).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/online/backend/qrl_fw_settings.h"
#include "game/online/network.h"

namespace {

constexpr int64_t kTime = 1767225600;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoEnabled(false);
  auto settings = std::make_shared<QuarnelFW::QrlFWSettings>();
  settings->signingKey = "fuzz-signing-key";
  QuarnelFW::QrlFWSettings::instance = settings;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string payload(reinterpret_cast<const char*>(data), size);
  std::string refused;
  Network::CheckReply(payload, kTime, false, &refused);
  // The reply's form: the payload, the separator, the payload's signature for the request time.
  const std::string signedReply =
      payload + "|&&|" + Network::md5(payload + std::to_string(kTime) + "fuzz-signing-key");
  for (bool urlDecode : {false, true}) {
    Network::Json reply = Network::CheckReply(signedReply, kTime, urlDecode, &refused);
    if (!reply.is_null()) (void)reply.dump();
  }
  return 0;
}
