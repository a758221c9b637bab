#pragma once
// The interface language. PlayerData::curLanguage holds a DomainAbbreviation index, which picks
// the column of the localised text table that DataMgr::GetLanguage reads. The first start picks
// it from the device's locale tag; later starts keep the saved one; the settings screen changes
// it. Screens showing localised texts refresh them on EventName::OnLanguageChange.
//
// Main thread only.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/platform/java_bridge.h"
#include "game/core/interface_language.h"

class LanguageManager {
 public:
  // Start-up, right after DataMgr::LoadPlayerData(): a record read from the save keeps its
  // language; a fresh record takes the device's (nothing is saved here). Then dispatches
  // OnLanguageChange and sends the analytics event AutoLanguage with the index.
  static void ReadLanguage();

  // The language of a device locale tag: an exact, case-sensitive match in the table of 92
  // tags; any other tag gives CN when it begins with "zh", else EN.
  static DomainAbbreviation LanguageOfLocaleTag(std::string_view tag);

  // The number of tags the locale table knows.
  static std::size_t LocaleTagCount();
};

// The device's language as the host platform reports it. Used only through its static
// operations.
class GetSystemLanguageWrapper : public engine::Component {
 public:
  // The host activity's locale as a BCP 47 tag ("fr-FR", "zh-Hant-TW"). An error of the Java
  // side (no activity, no configuration) reaches the caller.
  static std::string GetSystemLanguage_STCN();
  // The default locale's language, named in English ("English"). Nothing calls it.
  static std::string GetSystemLanguage();

 private:
  static const engine::java::JavaObject& Activity();

  // The host activity, as the engine's player class last reported it.
  inline static engine::java::JavaObject currentActivity;
};
