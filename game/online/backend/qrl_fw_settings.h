#pragma once
// The backend's settings: server name and domain (for the live and the development backend),
// the timeout, and the values shared with the backend that must not live in the program: the
// signing key, the login-check text and the request-time offset. Read from the resource
// "Settings/QrlFWSettings"; without it, a settings object with the defaults serves.
#include <memory>
#include <string>

namespace QuarnelFW {

class QrlFWSettings {
 public:
  std::string devServerDomain = kDefaultDomain;  // read by nothing
  std::string devServerName = "kvdev";           // read by nothing
  std::string serverDomain = kDefaultDomain;     // domain of every built host
  std::string serverName = "kv";                 // server name of every built host
  int defaultTimeoutSeconds = 8;                 // request timeout, and the wait after a failure

  std::string scheme = "https";                                              // of every built host
  std::string sdkHost = "https://sdk." + std::string(kDefaultDomain) + "/";  // the SDK host's base
  std::string signingKey;                                                    // shared with the backend
  std::string loginCheck;                                                    // shared with the backend
  long long timeOffsetSeconds = 0;  // added to the device clock in every request time
  std::string extraCaFile;          // PEM file trusted besides the system's roots

  static constexpr const char* kDefaultDomain = "quarnel.example";
  static constexpr const char* kResource = "Settings/QrlFWSettings";

  static std::shared_ptr<QrlFWSettings> instance;
  // The cached settings, loading the resource when there are none; null when it is missing.
  static QrlFWSettings* NullableInstance();
  // NullableInstance, or a new settings object with the defaults, which serves from then on.
  static QrlFWSettings& Instance();

  // Points every host at another backend: "http://localhost:8080" gives the hosts
  // "api.kv.localhost:8080" and so on, and the SDK host "sdk.localhost:8080". A numeric address
  // ("http://127.0.0.1:8080") gives the hosts "api.kv.127.0.0.1:8080", each of which connects
  // to that address and port. False (and nothing changed) for text that is not
  // scheme://host[:port].
  static bool UseBackend(const std::string& baseUrl);
};

}  // namespace QuarnelFW
