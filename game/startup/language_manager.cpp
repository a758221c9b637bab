#include "game/startup/language_manager.h"

#include <array>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/online/quarnel_app.h"
#include "game/online/sdk_custom_event_name.h"

namespace {

struct LocaleTag {
  std::string_view tag;
  DomainAbbreviation language;
};

using enum DomainAbbreviation;

// Device locale tags and the interface language each one selects.
// clang-format off
constexpr std::array<LocaleTag, 92> kLocaleTags = {{
    {"zh", CN}, {"zh-CN", CN}, {"zh-Hans", CN}, {"zh-Hans-CN", CN}, {"zh-Hans-HK", CN}, {"zh-Hans-MO", CN},
    {"zh-Hans-SG", CN},
    {"zh-Hant", TW}, {"zh-Hant-CN", TW}, {"zh-Hant-HK", TW}, {"zh-Hant-MO", TW}, {"zh-Hant-TW", TW},
    {"en-CN", EN},
    {"ko", KR}, {"ko-KR", KR},
    {"id", ID}, {"id-ID", ID},
    {"ru", RU}, {"ru-MD", RU}, {"ru-RU", RU}, {"ru-UA", RU},
    {"vi", VN}, {"vi-VN", VN},
    {"es", ES}, {"es-419", ES}, {"es-AR", ES}, {"es-EC", ES}, {"es-BO", ES}, {"es-CL", ES}, {"es-CO", ES},
    {"es-CR", ES}, {"es-DO", ES}, {"es-SV", ES}, {"es-GQ", ES}, {"es-GT", ES}, {"es-HN", ES}, {"es-MX", ES},
    {"es-NI", ES}, {"es-PA", ES}, {"es-PY", ES}, {"es-PE", ES}, {"es-PR", ES}, {"es-ES", ES}, {"es-US", ES},
    {"es-UY", ES}, {"es-VE", ES},
    {"de", DE}, {"de-AT", DE}, {"de-BE", DE}, {"de-DE", DE}, {"de-LI", DE}, {"de-LU", DE}, {"de-CH", DE},
    {"th", TH}, {"th-TH", TH},
    {"ja", JP}, {"ja-JP", JP},
    {"fr", FR}, {"fr-BE", FR}, {"fr-BJ", FR}, {"fr-BF", FR}, {"fr-BI", FR}, {"fr-CM", FR}, {"fr-CA", FR},
    {"fr-CF", FR}, {"fr-TD", FR}, {"fr-KM", FR}, {"fr-CG", FR}, {"fr-CD", FR}, {"fr-CI", FR}, {"fr-DJ", FR},
    {"fr-GQ", FR}, {"fr-FR", FR}, {"fr-GA", FR}, {"fr-GP", FR}, {"fr-GN", FR}, {"fr-LU", FR}, {"fr-MG", FR},
    {"fr-ML", FR}, {"fr-MQ", FR}, {"fr-MC", FR}, {"fr-NE", FR}, {"fr-RW", FR}, {"fr-RE", FR}, {"fr-BL", FR},
    {"fr-MF", FR}, {"fr-SN", FR}, {"fr-CH", FR}, {"fr-TG", FR},
    {"it", Ita}, {"it-IT", Ita}, {"it-CH", Ita},
}};
// clang-format on
static_assert(kLocaleTags.back().tag == "it-CH", "the locale table lists 92 tags");

// The device's tag, or "" when the platform cannot tell: an unknown tag, so English.
std::string DeviceLocaleTag() {
  try {
    return GetSystemLanguageWrapper::GetSystemLanguage_STCN();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("device locale unavailable, using English: ") + e.what());
    return "";
  }
}

// A record that LoadPlayerData made because there was no readable save.
bool IsFreshRecord() {
  return !DataMgr::playerDataFromSave;
}

// Analytics are fire-and-forget: an SDK that cannot take the event costs the event, not the
// start-up. The level editor, a designer's tool, sends none.
void SendAutoLanguage(int language) {
  if (DataMgr::isEditorLevel) return;
  try {
    QuarnelApp::CustomEvent(SDKCustomEventName::AutoLanguage, engine::ToText(language));
  } catch (const engine::java::JavaException& e) {
    engine::Log::Warning(std::string("the AutoLanguage event was not sent: ") + e.what());
  }
}

}  // namespace

DomainAbbreviation LanguageManager::LanguageOfLocaleTag(std::string_view tag) {
  for (const LocaleTag& entry : kLocaleTags) {
    if (entry.tag == tag) return entry.language;
  }
  return tag.starts_with("zh") ? CN : EN;
}

std::size_t LanguageManager::LocaleTagCount() {
  return kLocaleTags.size();
}

void LanguageManager::ReadLanguage() {
  PlayerData& record = DataMgr::playerData;
  if (IsFreshRecord()) {
    record.curLanguage = static_cast<int>(LanguageOfLocaleTag(DeviceLocaleTag()));
  }
  EventManager::DispatchEvent(EventName::OnLanguageChange);
  SendAutoLanguage(record.curLanguage);
}

// The host activity is read from the player class at each query rather than once for good: a
// host that replaces its player class (a new simulated device) would otherwise leave us talking
// to an activity that no longer exists.
const engine::java::JavaObject& GetSystemLanguageWrapper::Activity() {
  using engine::java::JavaObject;
  try {
    currentActivity =
        engine::java::JavaClass(engine::java::kPlayerClass).GetStatic<JavaObject>("currentActivity");
  } catch (...) {
    currentActivity = JavaObject();
    throw;
  }
  if (currentActivity.IsNull()) throw engine::java::JavaException("the host activity is null");
  return currentActivity;
}

std::string GetSystemLanguageWrapper::GetSystemLanguage_STCN() {
  using engine::java::JavaObject;
  JavaObject configuration = Activity().Call<JavaObject>("getResources").Call<JavaObject>("getConfiguration");
  return configuration.Get<JavaObject>("locale").Call<std::string>("toLanguageTag");
}

std::string GetSystemLanguageWrapper::GetSystemLanguage() {
  using engine::java::JavaObject;
  engine::java::JavaClass locale("java.util.Locale");
  JavaObject defaultLocale = locale.CallStatic<JavaObject>("getDefault");
  return defaultLocale.Call<std::string>("getDisplayLanguage", {locale.GetStatic<JavaObject>("US")});
}
