// The framework host and the error-log upload.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/net/outside_json.h"
#include "engine/platform/application.h"
#include "game/online/backend/config.h"
#include "game/online/backend/qrl_fw.h"
#include "game/online/network.h"

namespace {
engine::Ref<QuarnelFW::QrlFW> host;
}

// Makes the host on the first call made while the engine exists and gives the same one back later.
// Before the engine exists it returns null and creates nothing, so a later call can still succeed.
QuarnelFW::QrlFW* Network::GetQrlFW() {
  if (!host && engine::Engine::Exists()) {
    engine::GameObject* object = engine::GameObject::Create("QrlFW");
    host = object->AddComponent<QuarnelFW::QrlFW>();
    // Without this a scene change would destroy the object, and the framework component with it.
    engine::DontDestroyOnLoad(object);
  }
  return host.get();
}

std::string Network::PlatformCode() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
      return "11";
    case engine::RuntimePlatform::IPhonePlayer:
      return "8";
    case engine::RuntimePlatform::LinuxPlayer:
      break;
  }
  return "13";
}

void Network::SendErrorLog(const std::string& log) {
  int64_t time = RequestTime();
  Form form = PackageForm(time);
  form.Set("log", log);
  form.Set("scode", userdata.scode);
  form.Set("sid", userdata.uid);
  form.Set("adid", userdata.username);
  // The reply is dropped, so a report that fails to send is not reported in turn.
  Post(QuarnelFW::Config::log() + Form_to_Http(form), time, 5, std::nullopt, [](bool, const Json&) {});
}

std::string Network::PlatformName() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
      return "Android";
    case engine::RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
    case engine::RuntimePlatform::LinuxPlayer:
      break;
  }
  return "LinuxPlayer";
}

std::string Network::PackSave(const Json& document) {
  std::string text = document.dump();
  return engine::Base64::Encode(
      engine::Gzip::Compress(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
}

// Undoes PackSave in reverse order: Base64, gzip, JSON. Null stands for any failure, so a packed
// document that is itself JSON null can't be told from one.
Network::Json Network::UnpackSave(const std::string& packed) {
  auto bytes = engine::Base64::Decode(packed);
  if (!bytes) return nullptr;
  auto text = engine::Gzip::Decompress(*bytes, kMaxSaveBytes);
  if (!text) return nullptr;
  engine::OutsideJson<Json> document = engine::ParseOutsideJson<Json>(
      std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
  // Only this last step logs. Text that is not Base64 or gzip fails quietly above, which matters
  // because EncodesSecret tries this method on ordinary reply strings.
  if (!document.ok()) {
    engine::Log::Warning("unreadable cloud save: " + document.error);
    return nullptr;
  }
  return std::move(document.value);
}
