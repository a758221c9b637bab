/*
 * Loads the settings once from a JSON resource and keeps them in a shared static instance.
 * NullableInstance does the loading, Instance falls back to defaults, and UseBackend edits the
 * same object in place, so later readers of the instance see the new hosts.
 */
#include "game/online/backend/qrl_fw_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/net/http.h"

namespace QuarnelFW {

std::shared_ptr<QrlFWSettings> QrlFWSettings::instance;

namespace {

// An absent key leaves the default in place; a value of the wrong kind throws, which LoadResource
// catches.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& into) {
  if (j.contains(key)) into = j.at(key).get<T>();
}

std::shared_ptr<QrlFWSettings> LoadResource() {
  auto file = engine::Resources::FindFile(QrlFWSettings::kResource, {".json"});
  if (!file) return nullptr;
  std::ifstream in(*file);
  // With exceptions turned off, malformed text yields a discarded value, which fails the is_object
  // test below like any other non-object.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) {
    engine::Log::Error(file->string() + ": not a settings object");
    return nullptr;
  }
  auto settings = std::make_shared<QrlFWSettings>();
  try {
    Read(j, "devServerDomain", settings->devServerDomain);
    Read(j, "devServerName", settings->devServerName);
    Read(j, "serverDomain", settings->serverDomain);
    Read(j, "serverName", settings->serverName);
    Read(j, "defaultTimeoutSeconds", settings->defaultTimeoutSeconds);
    Read(j, "scheme", settings->scheme);
    Read(j, "sdkHost", settings->sdkHost);
    Read(j, "signingKey", settings->signingKey);
    Read(j, "loginCheck", settings->loginCheck);
    Read(j, "timeOffsetSeconds", settings->timeOffsetSeconds);
    Read(j, "extraCaFile", settings->extraCaFile);
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error(file->string() + ": " + e.what());
    // One bad member rejects the whole object, so half-read settings never become the instance.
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
  // Tested before Instance is called, so refused text neither loads nor changes settings.
  if (!std::regex_match(baseUrl, m, form)) return false;
  QrlFWSettings& settings = Instance();
  settings.scheme = m[1];
  settings.serverDomain = m[2];
  settings.sdkHost = settings.scheme + "://sdk." + std::string(m[2]) + "/";
  return true;
}

}  // namespace QuarnelFW
