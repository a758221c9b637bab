/*
 * Checks how SDK settings are read from a JSON file and from single name and value texts. Either
 * way members that are not named keep their values, and unknown names or values of the wrong type
 * are refused. Loading reports a runtime_error that names the file, Set an invalid_argument.
 */
#include "sdk/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../engine/platform/temp_folder.h"

namespace sdk_sim {
namespace {

TEST(SdkSettingsTest, AFileChangesOnlyWhatItNames) {
  TempFolder dir;
  // The stream is a temporary that closes at the end of this statement, so the text is in the file
  // before LoadSettings opens it.
  std::ofstream(dir / "sdk.json") << R"({ "organic": false, "network": "Ad Net 1", "adDuration": -1,
      "ready": { "UIGame_Next_IntAd_Success": false }, "locale": "de-AT", "payResult": "manual" })";
  Settings s = LoadSettings(dir / "sdk.json");
  EXPECT_FALSE(s.organic);
  EXPECT_EQ(s.network, "Ad Net 1");
  EXPECT_EQ(s.adDuration, -1);
  EXPECT_FALSE(s.IsReady("UIGame_Next_IntAd_Success", s.interstitialReady));
  // A key without an entry in ready takes the fallback passed in.
  EXPECT_TRUE(s.IsReady("other", s.interstitialReady));
  EXPECT_EQ(s.locale, "de-AT");
  EXPECT_EQ(s.payResult, "manual");
  EXPECT_EQ(s.attributionDelay, Settings{}.attributionDelay);
  // JSON null is a value of its own: it clears the network instead of leaving the default.
  EXPECT_TRUE(ParseSettings(R"({"network": null})").network == std::nullopt);
}

TEST(SdkSettingsTest, ABadFileIsAClearError) {
  TempFolder dir;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[1]", "not a JSON object"},
      {"{", "not a JSON object"},
      {R"({"organc": true})", "unknown SDK setting: organc"},
      {R"({"organic": "yes"})", "member \"organic\""},
      {R"({"payResult": "maybe"})", "payResult is ok, fail or manual"},
  };
  for (auto& [text, message] : cases) {
    std::ofstream(dir / "bad.json") << text;
    try {
      LoadSettings(dir / "bad.json");
      // Reached only when loading did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(LoadSettings(dir / "missing.json"), std::runtime_error);
}

TEST(SdkSettingsTest, SettingsAreSetByNameFromText) {
  Settings s;
  s.Set("organic", "false");
  s.Set("network", "Ad Net 1");
  s.Set("adid", "123");  // a text setting keeps digits as text
  s.Set("adDuration", "2.5");
  s.Set("ready.key", "false");
  s.Set("payErrorCode", "7");
  EXPECT_FALSE(s.organic);
  EXPECT_EQ(s.network, "Ad Net 1");
  EXPECT_EQ(s.adid, "123");
  EXPECT_EQ(s.adDuration, 2.5);
  EXPECT_FALSE(s.ready.at("key"));
  EXPECT_EQ(s.payErrorCode, 7);
  s.Set("network", "null");
  EXPECT_FALSE(s.network.has_value());
  EXPECT_THROW(s.Set("nope", "1"), std::invalid_argument);
  EXPECT_THROW(s.Set("organic", "maybe"), std::invalid_argument);
  // The inner quotes make this a JSON string, which an integer setting refuses.
  EXPECT_THROW(s.Set("payErrorCode", "\"x\""), std::invalid_argument);
  EXPECT_THROW(s.Set("ready.key", "1.5"), std::invalid_argument);
}

}  // namespace
}  // namespace sdk_sim
