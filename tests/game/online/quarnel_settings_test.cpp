/*
 * Checks how the SDK settings are found, read and changed. They are reached through static
 * functions over one shared instance, which takes its values from the text resource
 * "QuarnelSettings" when that is usable and from defaults otherwise. The instance and the
 * registered resources outlive a test, so the fixture drops both before and after each one. The
 * later tests count change callbacks to tell the setters that notify from those that only store.
 */
#include "game/online/quarnel_settings.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "game/online/quarnel_configs.h"

namespace QuarnelSDK {
namespace {

class QuarnelSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoEnabled(false);
    engine::Resources::Clear();
    QuarnelSettings::Reset();
  }
  void TearDown() override {
    engine::Resources::Clear();
    QuarnelSettings::Reset();
    engine::Log::SetEchoEnabled(true);
  }
};

TEST_F(QuarnelSettingsTest, WithoutTheResourceTheDefaultsServe) {
  // A missing resource shows as null only here; Instance falls back to a default object and must
  // give the same address again, or values set through it would be lost.
  EXPECT_EQ(QuarnelSettings::NullableInstance(), nullptr);
  QuarnelSettings& s = QuarnelSettings::Instance();
  EXPECT_EQ(&s, &QuarnelSettings::Instance());
  EXPECT_EQ(s.appIds, (std::vector<std::string>{"0"}));
  EXPECT_EQ(s.appLabels, (std::vector<std::string>{"App Name"}));
  EXPECT_TRUE(s.frictionlessRequests);
  EXPECT_FALSE(s.xfbml);
  EXPECT_TRUE(s.andAdmobIsAutoOpenAd);
  // The default id list holds "0", which does not count as a valid app id.
  EXPECT_FALSE(QuarnelSettings::IsValidAppId());
  EXPECT_EQ(QuarnelSettings::ChannelUrl(), "/channel.html");
}

TEST_F(QuarnelSettingsTest, TheResourceIsReadAndAMalformedOneGivesTheDefaults) {
  engine::Resources::RegisterText("QuarnelSettings",
                                  R"({"andAppkey": "key-1", "appIds": [" 42 "], "andFCM": true})");
  ASSERT_NE(QuarnelSettings::NullableInstance(), nullptr);
  EXPECT_EQ(QuarnelSettings::AndAppkey(), "key-1");
  EXPECT_TRUE(QuarnelSettings::Instance().andFCM);
  // The spaces around the id in the JSON are trimmed: " 42 " comes back as "42".
  EXPECT_EQ(QuarnelSettings::AppId(), "42");
  EXPECT_TRUE(QuarnelSettings::IsValidAppId());
  QuarnelConfigIS config;  // reads the Android fields
  EXPECT_EQ(config.appkey, "key-1");
  EXPECT_TRUE(config.isAutoOpenAd);

  QuarnelSettings::Reset();
  // One value of the wrong type, a number where a string belongs, makes the whole resource
  // unusable.
  engine::Resources::RegisterText("QuarnelSettings", R"({"andAppkey": 5})");
  EXPECT_EQ(QuarnelSettings::NullableInstance(), nullptr);
  EXPECT_EQ(QuarnelSettings::AndAppkey(), "");
}

TEST_F(QuarnelSettingsTest, SettersTellTheChangeCallbacksButForTheAdAndEventKeys) {
  int changes = 0;
  int id = QuarnelSettings::RegisterChangeEventCallback([&] { ++changes; });
  QuarnelSettings::SetAndAppkey("k");
  QuarnelSettings::SetAndBanner("b");
  QuarnelSettings::SetAndEventAdvToken("t");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(QuarnelSettings::AndAppkey(), "k");
  QuarnelSettings::SetAndAdjustToken("a");
  QuarnelSettings::SetAndAdjustToken("a");  // unchanged: nothing to tell
  QuarnelSettings::SetCookie(false);
  // Two of the three calls count: the first token and the cookie, whose default is true, so false
  // is a change.
  EXPECT_EQ(changes, 2);
  QuarnelSettings::UnregisterChangeEventCallback(id);
  QuarnelSettings::SetCookie(true);
  EXPECT_EQ(changes, 2);
}

TEST_F(QuarnelSettingsTest, EveryFieldHasItsPropertyOverTheInstance) {
  int changes = 0;
  int id = QuarnelSettings::RegisterChangeEventCallback([&] { ++changes; });
  // Taken before the setters run: they write into this same object, so the new values show through
  // the reference.
  QuarnelSettings& s = QuarnelSettings::Instance();
  // One of each kind of field among those of the login block and of both platforms.
  QuarnelSettings::SetAndfacebookappId("fb");
  QuarnelSettings::SetIosURLSuffix("suffix");
  QuarnelSettings::SetAppLinkSchemes({UrlSchemes{{"lunchbox"}}});
  QuarnelSettings::SetAdvertiserIDCollectionEnabled(false);
  QuarnelSettings::SetAndMaxBannerAdId("banner");
  QuarnelSettings::SetAndPayJson("{}");
  QuarnelSettings::SetIosEventAdvToken("adv");
  QuarnelSettings::SetIosMaxInterstitialAdId("inter");
  QuarnelSettings::SetIosSignInWithApple(true);
  EXPECT_EQ(changes, 9);  // none of these is an ad or event key of Android: all tell
  EXPECT_EQ(s.andfacebookappId, "fb");
  EXPECT_EQ(s.iosURLSuffix, "suffix");
  EXPECT_EQ(QuarnelSettings::AppLinkSchemes().at(0).list, std::vector<std::string>{"lunchbox"});
  EXPECT_FALSE(s.advertiserIDCollectionEnabled);
  EXPECT_EQ(QuarnelSettings::AndMaxBannerAdId(), "banner");
  EXPECT_EQ(s.andPayJson, "{}");
  EXPECT_EQ(QuarnelSettings::IosEventAdvToken(), "adv");
  EXPECT_EQ(s.iosMaxInterstitialAdId, "inter");
  EXPECT_TRUE(QuarnelSettings::IosSignInWithApple());
  // Lists are compared by content, so a newly built list with equal schemes is no change.
  QuarnelSettings::SetAppLinkSchemes({UrlSchemes{{"lunchbox"}}});  // the same: nothing to tell
  EXPECT_EQ(changes, 9);
  QuarnelSettings::UnregisterChangeEventCallback(id);
}

}  // namespace
}  // namespace QuarnelSDK
