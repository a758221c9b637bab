/*
 * Checks how the game chooses its language at start-up, announces it and reads texts in it. Fake
 * Java classes stand for the host activity and the SDK bridge, so a locale tag travels the same
 * path as on a device: from the activity through its configuration to ReadLanguage, and from there
 * into the player record, the change event and an analytics line. A record marked as read from the
 * save keeps its language; a fresh one takes the device's. The player record, the listeners and
 * the Java class registry are shared by the process, so tests must restore them. The last tests
 * use the simulated SDK in place of the hand-made classes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/java_bridge.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/online/quarnel_app.h"
#include "game/startup/language_manager.h"
#include "game/tables/table.h"
#include "sdk/simulated_sdk.h"

namespace java = engine::java;

namespace {

// Plays the host activity whose configuration reports `tag` as its locale.
void RegisterDevice(const std::string& tag) {
  // The chain is built from the inside out, since each outer object captures the finished inner
  // one: activity, resources, configuration, locale, tag.
  java::JavaMethods localeMethods;
  // The tag is captured by value because the lambda outlives this function's argument.
  localeMethods.Add<>("toLanguageTag", [tag] { return tag; });
  java::JavaObject locale = java::JavaObject::Create("java.util.Locale", localeMethods);
  java::JavaObject configuration = java::JavaObject::Create("android.content.res.Configuration",
                                                            java::JavaMethods(), {{"locale", locale}});
  java::JavaMethods resourceMethods;
  resourceMethods.Add<>("getConfiguration", [configuration] { return configuration; });
  java::JavaObject resources = java::JavaObject::Create("android.content.res.Resources", resourceMethods);
  java::JavaMethods activityMethods;
  activityMethods.Add<>("getResources", [resources] { return resources; });
  java::JavaObject activity = java::JavaObject::Create("android.app.Activity", activityMethods);

  java::JavaClassDefinition player;
  player.name = java::kPlayerClass;
  player.staticFields["currentActivity"] = activity;
  // Registering again replaces the earlier host, which lets one test change devices midway.
  java::RegisterClass(std::move(player));
}

// Counts through a global because the listener is a plain function without state of its own.
int g_languageChanges = 0;
void CountLanguageChange() {
  ++g_languageChanges;
}

// Analytics events the game sent, as "name=value".
std::vector<std::string> g_events;

// Plays the SDK's bridge class, keeping the analytics events.
void RegisterSdk() {
  java::JavaClassDefinition sdk;
  sdk.name = QuarnelApp::kBridgeClass;
  sdk.statics.Add<std::string, std::string, std::string>(
      "Event",
      [](std::string, std::string name, std::string value) { g_events.push_back(name + "=" + value); });
  java::RegisterClass(std::move(sdk));
}

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    // Reset registers the bridge again, so the class has to be removed after it; the other way
    // round it would stay registered for later tests.
    Reset();
    java::UnregisterClass(QuarnelApp::kBridgeClass);
  }

  static void Reset() {
    RegisterSdk();
    g_events.clear();
    // Every test starts without a host activity, so a locale query fails until RegisterDevice is
    // called.
    java::UnregisterClass(java::kPlayerClass);
    EventManager::RemoveAllEvents();
    DataMgr::playerData = PlayerData{};
    // False marks the record as fresh, which is what makes ReadLanguage ask the device.
    DataMgr::playerDataFromSave = false;
    g_languageChanges = 0;
  }

  // Start-up with a fresh record on a device reporting `tag`.
  static int FirstStartOn(const std::string& tag) {
    // Without this, the language chosen for the previous tag would still be in the record.
    Reset();
    RegisterDevice(tag);
    LanguageManager::ReadLanguage();
    return DataMgr::playerData.curLanguage;
  }
};

}  // namespace

TEST_F(LanguageTest, FirstStartPicksTheDeviceLanguage) {
  struct Case {
    const char* tag;
    int language;
  };
  // The script decides for Chinese: zh-Hans-SG gives 0 and zh-Hant-TW gives 2. Otherwise regions
  // of one language share its number, as de-AT and de both give 6.
  for (Case c : {Case{"de-AT", 6},      Case{"de", 6},      Case{"fr-CA", 11}, Case{"fr-TG", 11},
                 Case{"it-CH", 12},     Case{"it", 12},     Case{"zh", 0},     Case{"zh-Hans-SG", 0},
                 Case{"zh-Hant-TW", 2}, Case{"zh-Hant", 2}, Case{"en-CN", 1},  Case{"ko-KR", 5},
                 Case{"id", 9},         Case{"ru-UA", 4},   Case{"vi-VN", 3},  Case{"es-419", 10},
                 Case{"es-AR", 10},     Case{"es-VE", 10},  Case{"es-GQ", 10}, Case{"fr-GQ", 11},
                 Case{"th-TH", 7},      Case{"ja-JP", 8},   Case{"ja", 8}}) {
    EXPECT_EQ(FirstStartOn(c.tag), c.language) << c.tag;
  }
}

TEST_F(LanguageTest, UnlistedTagsFallBackToChineseOrEnglish) {
  struct Case {
    const char* tag;
    int language;
  };
  // Tags must match exactly. zh-TW lacks the script part and falls back to 0 by its zh prefix,
  // while ZH, de_AT and de-at match nothing and end at 1.
  for (Case c : {Case{"zh-TW", 0}, Case{"zh-HK", 0}, Case{"pt-BR", 1}, Case{"en-US", 1}, Case{"en", 1},
                 Case{"DE-AT", 1}, Case{"de_AT", 1}, Case{"de-at", 1}, Case{"ZH", 1}, Case{"es-BR", 1},
                 Case{"English", 1}, Case{"", 1}}) {
    EXPECT_EQ(FirstStartOn(c.tag), c.language) << c.tag;
  }
  // Pins the size of the tag list, so an entry added or dropped by accident shows up here.
  EXPECT_EQ(LanguageManager::LocaleTagCount(), 92u);
}

TEST_F(LanguageTest, SavedLanguageSurvivesADifferentDevice) {
  RegisterDevice("de-AT");
  // The device would give 6, so a 3 that survives proves the device was not followed.
  DataMgr::playerData.curLanguage = 3;
  DataMgr::playerData.isFirstLoading = false;
  DataMgr::playerDataFromSave = true;  // a record read back from the save
  PlayerData loaded = DataMgr::playerData;
  LanguageManager::ReadLanguage();
  // Compares the whole record, not just the language: reading a saved language must not change
  // anything else in it.
  EXPECT_EQ(DataMgr::playerData, loaded);
}

TEST_F(LanguageTest, SavedRecordThatStillHoldsTheDefaultsKeepsItsLanguage) {
  RegisterDevice("de-AT");
  DataMgr::playerData = PlayerData{};
  // The record equals a new one in every field, so only this flag tells it from a first start.
  // Without it de-AT would turn the language into 6.
  DataMgr::playerDataFromSave = true;
  LanguageManager::ReadLanguage();
  EXPECT_EQ(DataMgr::playerData.curLanguage, 1);
}

TEST_F(LanguageTest, FailingLocaleQueryMeansEnglish) {
  // No host activity registered at all.
  EXPECT_NO_THROW(LanguageManager::ReadLanguage());
  EXPECT_EQ(DataMgr::playerData.curLanguage, 1);

  // A host whose activity is null.
  Reset();
  java::JavaClassDefinition player;
  player.name = java::kPlayerClass;
  // A default JavaValue plays the null activity: the class exists, but the chain breaks at its
  // first step.
  player.staticFields["currentActivity"] = java::JavaValue();
  java::RegisterClass(std::move(player));
  EXPECT_NO_THROW(LanguageManager::ReadLanguage());
  EXPECT_EQ(DataMgr::playerData.curLanguage, 1);
  // The wrapper itself throws; ReadLanguage is the one that turns the failure into English.
  EXPECT_THROW(GetSystemLanguageWrapper::GetSystemLanguage_STCN(), java::JavaException);
}

TEST_F(LanguageTest, FollowsAHostThatReplacesItsActivity) {
  RegisterDevice("ja-JP");
  EXPECT_EQ(GetSystemLanguageWrapper::GetSystemLanguage_STCN(), "ja-JP");
  RegisterDevice("ko");
  // The second answer shows that the activity is looked up on each call and not kept from the
  // first.
  EXPECT_EQ(GetSystemLanguageWrapper::GetSystemLanguage_STCN(), "ko");
  java::UnregisterClass(java::kPlayerClass);
  EXPECT_THROW(GetSystemLanguageWrapper::GetSystemLanguage_STCN(), java::JavaException);
}

TEST_F(LanguageTest, ReadLanguageAnnouncesTheLanguage) {
  EventManager::AddEvent(EventName::OnLanguageChange, &CountLanguageChange);
  RegisterDevice("de-AT");
  LanguageManager::ReadLanguage();
  EXPECT_EQ(g_languageChanges, 1);
  // Comparing the whole list also proves that nothing else was sent.
  EXPECT_EQ(g_events, std::vector<std::string>{"AutoLanguage=6"});

  // A later start announces the saved language.
  g_events.clear();
  // The device still reports de-AT, so an event with 12 can only come from the saved record.
  DataMgr::playerData.curLanguage = 12;
  DataMgr::playerDataFromSave = true;
  LanguageManager::ReadLanguage();
  // The counter was not cleared with the events, so this second announcement brings it to 2.
  EXPECT_EQ(g_languageChanges, 2);
  EXPECT_EQ(g_events, std::vector<std::string>{"AutoLanguage=12"});
}

TEST_F(LanguageTest, FailingLocaleQueryStillAnnouncesEnglish) {
  // No host is registered, so the locale query fails, but the choice is still reported.
  LanguageManager::ReadLanguage();
  EXPECT_EQ(g_events, std::vector<std::string>{"AutoLanguage=1"});
}

TEST_F(LanguageTest, GetLanguageReadsThePlayersColumn) {
  // Row 50 is the one row whose simplified-Chinese text differs from the others.
  struct Case {
    int language;
    const char* text;
  };
  // Only language 0 reads the differing text. Numbers outside the list, such as -1 and 99, do not
  // fail but get the text the other columns share.
  for (Case c : {Case{0, "Deutsch"}, Case{1, "Deutsche"}, Case{2, "Deutsche"}, Case{6, "Deutsche"},
                 Case{11, "Deutsche"}, Case{12, "Deutsche"}, Case{13, "Deutsche"}, Case{-1, "Deutsche"},
                 Case{99, "Deutsche"}}) {
    DataMgr::playerData.curLanguage = c.language;
    EXPECT_EQ(DataMgr::GetLanguage(50), c.text) << c.language;
  }
  // Row 10 differs in every column, so it shows which column each language reads.
  const char* settings[] = {"设置",    "SETTINGS",      "設定",     "CÀI ĐẶT", "НАСТРОЙКИ",
                            "설정",    "EINSTELLUNGEN", "ตั้งค่า",     "設定",    "PENGATURAN",
                            "AJUSTES", "PARAMÈTRES",    "SETTINGS", "SETTINGS"};
  // Languages 12 and 13 expect the English text, the same as language 1.
  for (int language = 0; language < 14; ++language) {
    DataMgr::playerData.curLanguage = language;
    EXPECT_EQ(DataMgr::GetLanguage(10), settings[language]) << language;
  }
  DataMgr::playerData.curLanguage = 12;
  // The comma is the full-width one, written as an escape so that it is not mistaken for the ASCII
  // comma.
  EXPECT_EQ(DataMgr::GetLanguage(24), "NO\uFF0CTHANKS");
  // A missing row throws instead of giving an empty text, unlike a language number out of range.
  EXPECT_THROW(DataMgr::GetLanguage(64), TableKeyError);
  EXPECT_THROW(DataMgr::GetLanguage(0), TableKeyError);
}

TEST(DomainAbbreviationTest, NamesAsTheSettingsScreenSendsThem) {
  EXPECT_STREQ(DomainAbbreviationName(0), "CN");
  EXPECT_STREQ(DomainAbbreviationName(6), "DE");
  EXPECT_STREQ(DomainAbbreviationName(12), "Ita");
  EXPECT_STREQ(DomainAbbreviationName(13), "PT");
  // Numbers outside 0 to 13 give an empty string, not null; the comparison would fail on null.
  EXPECT_STREQ(DomainAbbreviationName(14), "");
  EXPECT_STREQ(DomainAbbreviationName(-1), "");
}

TEST_F(LanguageTest, SystemLanguageIsTheDefaultLocalesEnglishName) {
  java::JavaObject us = java::JavaObject::Create("java.util.Locale", java::JavaMethods(), {{"tag", "en-US"}});
  java::JavaMethods defaultMethods;
  defaultMethods.Add<java::JavaObject>("getDisplayLanguage", [us](java::JavaObject in) {
    // The fake says "German" only when it is handed the US locale, so the expected name proves
    // which locale the wrapper passes.
    return std::string(in == us ? "German" : "Deutsch");
  });
  java::JavaClassDefinition locale;
  locale.name = "java.util.Locale";
  locale.staticFields["US"] = us;
  java::JavaObject germany = java::JavaObject::Create("java.util.Locale", defaultMethods);
  locale.statics.Add<>("getDefault", [germany] { return germany; });
  java::RegisterClass(std::move(locale));
  EXPECT_EQ(GetSystemLanguageWrapper::GetSystemLanguage(), "German");
  // Reset does not remove this class, so the test must do it itself. Left registered, it would
  // also break the later check that the class is gone with the simulated device.
  java::UnregisterClass("java.util.Locale");
  EXPECT_THROW(GetSystemLanguageWrapper::GetSystemLanguage(), java::JavaException);
}

TEST(LanguageOnSimulatedDevice, SystemLanguageIsTheDeviceLanguagesEnglishName) {
  for (auto [tag, name] : {std::pair{"de-AT", "German"}, std::pair{"pt-BR", "Portuguese"},
                           std::pair{"zh-Hant-TW", "Chinese"}, std::pair{"en-CN", "English"}}) {
    sdk_sim::Settings settings;
    settings.locale = tag;
    // The simulated device lives for one pass of the loop; its end removes its classes before the
    // next locale is set up.
    sdk_sim::SimulatedSdk sdk(settings);
    EXPECT_EQ(GetSystemLanguageWrapper::GetSystemLanguage(), name) << tag;
  }
  EXPECT_FALSE(java::IsClassRegistered("java.util.Locale"));  // gone with the device
}

TEST_F(LanguageTest, MissingSdkCostsOnlyTheAnalyticsEvent) {
  // SetUp registered the bridge, so it has to be taken away here for the event to fail.
  java::UnregisterClass(QuarnelApp::kBridgeClass);
  RegisterDevice("th");
  EXPECT_NO_THROW(LanguageManager::ReadLanguage());
  EXPECT_EQ(DataMgr::playerData.curLanguage, 7);
}

TEST(LanguageOnSimulatedDevice, FirstStartTakesTheDeviceLocale) {
  java::UnregisterClass(QuarnelApp::kBridgeClass);
  struct Case {
    const char* locale;
    int language;
  };
  for (Case c : {Case{"de-AT", 6}, Case{"fr-CA", 11}, Case{"zh-Hant-TW", 2}, Case{"pt-BR", 1}}) {
    sdk_sim::Settings settings;
    settings.locale = c.locale;
    sdk_sim::SimulatedSdk sdk(settings);
    // Only the record is renewed here. The device is asked only while playerDataFromSave is false,
    // the value the fixture's Reset leaves behind.
    DataMgr::playerData = PlayerData{};
    LanguageManager::ReadLanguage();
    EXPECT_EQ(DataMgr::playerData.curLanguage, c.language) << c.locale;
    // Each pass has its own SDK, so exactly one event is expected. pt-BR is unlisted and reports
    // the fallback 1.
    EXPECT_EQ(sdk.EventLines(), std::vector<std::string>{"AutoLanguage=" + std::to_string(c.language)})
        << c.locale;
  }
  // This test has no fixture to clean up after it, so it restores the shared record and listeners
  // by hand.
  DataMgr::playerData = PlayerData{};
  EventManager::RemoveAllEvents();
}
