#include "game/online/backend/qrl_fw_settings.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/net/name_lookup.h"
#include "engine/net/outside_json.h"

namespace QuarnelFW {

std::shared_ptr<QrlFWSettings> QrlFWSettings::instance;

namespace {

// An absent key leaves the default in place; a value of the wrong kind throws, which LoadResource
// catches.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& into) {
  if (j.contains(key)) into = j.at(key).get<T>();
}

// A whole-number setting within [low, high]; anything else is refused by name.
template <class T>
void ReadWhole(const nlohmann::json& j, const char* key, T& into, T low, T high) {
  if (!j.contains(key)) return;
  std::optional<T> value = engine::WholeNumberAs<T>(j.at(key));
  if (!value || *value < low || *value > high)
    throw std::invalid_argument(std::string(key) + " must be a whole number from " + std::to_string(low) +
                                " to " + std::to_string(high) + ", not " + j.at(key).dump());
  into = *value;
}

// The request-time offset shifts the device clock; ten years either way is more than any use.
constexpr long long kTenYears = 10LL * 366 * 24 * 3600;

std::shared_ptr<QrlFWSettings> LoadResource() {
  auto file = engine::Resources::FindFile(QrlFWSettings::kResource, {".json"});
  if (!file) return nullptr;
  std::ifstream in(*file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::OutsideJson<> read = engine::ParseOutsideJson(text);
  const nlohmann::json& j = read.value;
  if (!read.ok() || !j.is_object()) {
    engine::Log::Error(file->string() + ": not a settings object" +
                       (read.ok() ? "" : " (" + read.error + ")"));
    return nullptr;
  }
  auto settings = std::make_shared<QrlFWSettings>();
  try {
    Read(j, "devServerDomain", settings->devServerDomain);
    Read(j, "devServerName", settings->devServerName);
    Read(j, "serverDomain", settings->serverDomain);
    Read(j, "serverName", settings->serverName);
    // The timeout also paces every retry: it must be on, and short of an hour.
    ReadWhole(j, "defaultTimeoutSeconds", settings->defaultTimeoutSeconds, 1, 3600);
    Read(j, "scheme", settings->scheme);
    Read(j, "sdkHost", settings->sdkHost);
    Read(j, "signingKey", settings->signingKey);
    Read(j, "loginCheck", settings->loginCheck);
    ReadWhole(j, "timeOffsetSeconds", settings->timeOffsetSeconds, -kTenYears, kTenYears);
    Read(j, "extraCaFile", settings->extraCaFile);
  } catch (const std::exception& e) {
    engine::Log::Error(file->string() + ": " + e.what());
    return nullptr;
  }
  return settings;
}

}  // namespace

QrlFWSettings* QrlFWSettings::NullableInstance() {
  // Without the resource, instance stays null and the next call searches again, until Instance
  // installs the defaults.
  if (!instance) {
    instance = LoadResource();
    if (instance) engine::HttpClient::SetExtraCaFile(instance->extraCaFile);
  }
  return instance.get();
}

QrlFWSettings& QrlFWSettings::Instance() {
  if (!NullableInstance()) instance = std::make_shared<QrlFWSettings>();
  return *instance;
}

bool QrlFWSettings::UseBackend(const std::string& baseUrl) {
  static const std::regex form(R"(^(https?)://([A-Za-z0-9.-]+(:[0-9]{1,5})?)/?$)");
  std::smatch m;
  if (!std::regex_match(baseUrl, m, form)) return false;
  QrlFWSettings& settings = Instance();
  settings.scheme = m[1];
  settings.serverDomain = m[2];
  settings.sdkHost = settings.scheme + "://sdk." + std::string(m[2]) + "/";
  // A backend given by address: its hosts ("api.kv.127.0.0.1") are no names that a lookup
  // would find, so every one of them connects to that address, keeping its name for the Host
  // header.
  std::string authority = m[2];
  std::string host = authority.substr(0, authority.find(':'));
  long port = m[3].matched ? std::stol(std::string(m[3]).substr(1)) : (settings.scheme == "https" ? 443 : 80);
  if (engine::NameLookup::IsNumericAddress(host))
    engine::HttpClient::Route(host, port, host);
  else
    engine::HttpClient::Route("", 0, "");
  return true;
}

}  // namespace QuarnelFW
