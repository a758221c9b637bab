/*
 * Pins down how the static QuarnelApp operations reach the Java side. A simulated SDK stands in
 * for the real class and logs what it receives, so a test makes a call and then compares the
 * logged method, argument text and Java types. The simulator has to exist before an operation
 * runs, because without it the call throws. Order numbers and the locale are checked apart: the
 * former depend on the engine's clock and random generator, the latter is not logged as an SDK
 * call.
 */
#include "game/online/quarnel_app.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "sdk/simulated_sdk.h"

namespace {

using engine::java::ArgumentTypesText;

struct OperationCase {
  const char* what;
  std::function<void()> call;
  std::string line;   // method and boxed arguments, as the SDK logged them
  std::string types;  // the Java types of the arguments
};

TEST(QuarnelAppTest, EveryOperationCallsItsMethodWithItsArgumentsInOrder) {
  sdk_sim::SimulatedSdk sdk;
  using namespace QuarnelSDK;
  // These values come back in the JSON of the Cashout row, which also passes 100, 7 and 3 again as
  // separate ints. The row's lambda holds a reference, so the object has to outlive the table.
  CashOutData option{"US", "USD", 1.5, 100, 7, 3};
  // Several operations share one Java method. Custom and level events all become Event with three
  // strings, where level data is packed with bars: LevelEnter("12", true) gives 12|0|1 and
  // LevelPass("L7", 3) gives L7|3. The Safe variants reuse the plain ad methods with an extra
  // true, and the three Init forms all call init. Enums travel as ints, such as Paypal as 1 and
  // Ironsource as 0. A listener created with a null callback is still passed as a proxy.
  const std::vector<OperationCase> cases = {
      {"GetInitState", [] { QuarnelApp::GetInitState(SDKCallbackListener::Create(nullptr)); },
       "GetInitState proxy(QuarnelBridgeListener)", "(proxy)"},
      {"CustomEvent", [] { QuarnelApp::CustomEvent("OpenGame", "1"); }, R"(Event "CUSTOM" "OpenGame" "1")",
       "(String, String, String)"},
      {"CustomEvent empty value", [] { QuarnelApp::CustomEvent("Feedback", ""); },
       R"(Event "CUSTOM" "Feedback" "")", "(String, String, String)"},
      {"LevelEnter first", [] { QuarnelApp::LevelEnter("12", true); }, R"(Event "LEVEL" "12|0|1" "ENTER")",
       "(String, String, String)"},
      {"LevelEnter again", [] { QuarnelApp::LevelEnter("L7", false); }, R"(Event "LEVEL" "L7|0|0" "ENTER")",
       "(String, String, String)"},
      {"LevelPass", [] { QuarnelApp::LevelPass("L7"); }, R"(Event "LEVEL" "L7" "PASS")",
       "(String, String, String)"},
      {"LevelPass with data", [] { QuarnelApp::LevelPass("L7", 3); }, R"(Event "LEVEL" "L7|3" "PASS")",
       "(String, String, String)"},
      {"ShowRewardVideoAd", [] { QuarnelApp::ShowRewardVideoAd("key", OnRewardListener::Create(nullptr)); },
       R"(ShowRewardVideoAd "key" proxy(OnRewardRevListener))", "(String, proxy)"},
      {"RewardAdIsReady", [] { QuarnelApp::RewardAdIsReady("key"); }, R"(RewardAdIsReady "key")", "(String)"},
      {"ShowInterstitialAd", [] { QuarnelApp::ShowInterstitialAd("key", OnIntersListener::Create(nullptr)); },
       R"(ShowInterstitialAd "key" proxy(OnInterstitialListener))", "(String, proxy)"},
      {"InterstitialIsReady", [] { QuarnelApp::InterstitialIsReady("key"); }, R"(InterstitialIsReady "key")",
       "(String)"},
      {"ShowInterstitialSafeAd",
       [] { QuarnelApp::ShowInterstitialSafeAd("key", OnIntersListener::Create(nullptr)); },
       R"(ShowInterstitialAd "key" true proxy(OnInterstitialListener))", "(String, boolean, proxy)"},
      {"InterstitialSafeIsReady", [] { QuarnelApp::InterstitialSafeIsReady("key"); },
       R"(InterstitialIsReady "key" true)", "(String, boolean)"},
      {"ShowOpenAd", [] { QuarnelApp::ShowOpenAd(); }, "ShowOpenAd", "()"},
      {"LoadOpenAd", [] { QuarnelApp::LoadOpenAd(); }, "LoadOpenAd", "()"},
      {"CreateBanner", [] { QuarnelApp::CreateBanner(320, 50, false, 0, 0); },
       "CreateBanner 320 50 false 0 0", "(int, int, boolean, int, int)"},
      {"ClearBanner", [] { QuarnelApp::ClearBanner(); }, "ClearBanner", "()"},
      {"AppReview", [] { QuarnelApp::AppReview(); }, "GGAppReview", "()"},
      {"Pay",
       [] {
         // The order crosses as a single JSON string, so the expected line shows its quotes
         // escaped. Fields left blank keep their keys.
         QuarnelApp::Pay(Order("com.and.mopsel.noads", "123", "", "ann", ""),
                         OnPayListener::Create(nullptr, nullptr));
       },
       R"(Pay "{\"productId\":\"com.and.mopsel.noads\",\"devOrderCode\":\"123\",\"serverName\":\"\",\"user\":\"ann\",\"devParams\":\"\"}" proxy(OnPayListener))",
       "(String, proxy)"},
      {"Init",
       [] {
         // Nine arguments fill ten keys: tapjoy_offerwall takes none of them, so the last argument
         // lands in ironsource_appkey.
         QuarnelApp::Init(QuarnelConfig("a", "b", "c", "d", "e", "f", "g", "h", "i"),
                          SDKCallbackListener::Create(nullptr));
       },
       R"(init "{\"adjust_token\":\"a\",\"event_adv_token\":\"b\",\"event_active_token\":\"c\",\"topon_appid\":\"d\",\"topon_appkey\":\"e\",\"topon_rewordvideo\":\"f\",\"topon_interstitial\":\"g\",\"tapjoy_sdkkey\":\"h\",\"tapjoy_offerwall\":\"\",\"ironsource_appkey\":\"i\"}" proxy(QuarnelBridgeListener))",
       "(String, proxy)"},
      {"InitByMAX",
       [] {
         // The same shift applies here: g goes to tapjoy_sdkkey and h skips tapjoy_offerwall to
         // reach ironsource_appkey. The ad keys have no topon_ prefix in this form.
         QuarnelApp::InitByMAX(QuarnelConfigMAX("a", "b", "c", "d", "e", "f", "g", "h"),
                               SDKCallbackListener::Create(nullptr));
       },
       R"(init "{\"adjust_token\":\"a\",\"event_adv_token\":\"b\",\"event_active_token\":\"c\",\"appkey\":\"d\",\"rewordvideo\":\"e\",\"interstitial\":\"f\",\"tapjoy_sdkkey\":\"g\",\"tapjoy_offerwall\":\"\",\"ironsource_appkey\":\"h\"}" proxy(QuarnelBridgeListener))",
       "(String, proxy)"},
      {"InitByIS",
       [] {
         // Five arguments cover only the first five keys; the other six are sent with defaults.
         // Among them isAutoOpenAd is a JSON boolean and not a string.
         QuarnelApp::InitByIS(QuarnelConfigIS("a", "b", "c", "d", "e"), SDKCallbackListener::Create(nullptr));
       },
       R"(init "{\"adjust_token\":\"a\",\"event_adv_token\":\"b\",\"event_active_token\":\"c\",\"appkey\":\"d\",\"tapjoy_sdkkey\":\"e\",\"tapjoy_offerwall\":\"\",\"admob_openadid\":\"\",\"isAutoOpenAd\":false,\"rewordvideo\":\"\",\"interstitial\":\"\",\"banner\":\"\"}" proxy(QuarnelBridgeListener))",
       "(String, proxy)"},
      {"Cashout",
       [&option] { QuarnelApp::Cashout(option, 100, 7, 3, 2.5, CashoutCallbackListener::Create(nullptr)); },
       R"(CashOut "{\"country\":\"US\",\"abbr\":\"USD\",\"amount\":1.5,\"gold\":100,\"days\":7,\"watch\":3}" 100 7 3 2.5 proxy(QuarnelCashoutListener))",
       "(String, int, int, int, double, proxy)"},
      {"GetGoldCashOut", [] { QuarnelApp::GetGoldCashOut(GetGoldCashOutListener::Create(nullptr)); },
       "GetGoldCashOut proxy(OnGetGoldCashOutListener)", "(proxy)"},
      {"PostCashOut", [] { QuarnelApp::PostCashOut("acc", "Ann", "a@b.c", CashoutType::Paypal, 5.0); },
       R"(PostCashOut "acc" "Ann" "a@b.c" 1 5)", "(String, String, String, int, double)"},
      {"ShowOfferwall",
       [] { QuarnelApp::ShowOfferwall(OfferWallType::Tapjoy, OnOfferwallListener::Create(nullptr)); },
       "ShowOfferwall 1 proxy(OnOfferwallListener)", "(int, proxy)"},
      {"GetOfferwall",
       [] { QuarnelApp::GetOfferwall(OfferWallType::Ironsource, OnGetOfferwallListener::Create(nullptr)); },
       "GetOfferwall 0 proxy(OnGetOfferwallListener)", "(int, proxy)"},
      {"showMediationDebugger", [] { QuarnelApp::showMediationDebugger(); }, "showMediationDebugger", "()"},
      {"Vibrator",
       [] {
         // The three numbers must arrive as one long[] argument, not as three separate ones.
         QuarnelApp::Vibrator({100, 200, 300});
       },
       "Vibrator [100,200,300]", "(long[])"},
      {"CheckLogin", [] { QuarnelApp::CheckLogin(); }, "CheckLogin", "()"},
      {"Login", [] { QuarnelApp::Login(true, OnLoginListener::Create(nullptr, nullptr)); },
       "Login true proxy(OnLoginCallback)", "(boolean, proxy)"},
      {"GuestLogin", [] { QuarnelApp::GuestLogin(OnLoginListener::Create(nullptr, nullptr)); },
       "GuestLogin proxy(OnLoginCallback)", "(proxy)"},
      {"Logout", [] { QuarnelApp::Logout(); }, "Logout", "()"},
  };
  for (const auto& c : cases) {
    // The log is emptied for each row so that the count below covers this call alone.
    sdk.ClearLogs();
    EXPECT_NO_THROW(c.call()) << c.what;
    auto calls = sdk.Calls();
    // Stops the whole test on a mismatch, since the next lines index the first call.
    ASSERT_EQ(calls.size(), 1u) << c.what;
    EXPECT_EQ(calls[0].Line(), c.line) << c.what;
    EXPECT_EQ(ArgumentTypesText(calls[0].args), c.types) << c.what;
  }
}

TEST(QuarnelAppTest, ReadinessChecksReturnWhatTheSdkSays) {
  sdk_sim::Settings settings;
  // Readiness is set per key for interstitials, and a key without an entry counts as ready, as
  // "on" shows. The rewarded flag is separate, so the same "on" is not ready there.
  settings.ready["off"] = false;
  settings.rewardedReady = false;
  sdk_sim::SimulatedSdk sdk(settings);
  EXPECT_TRUE(QuarnelApp::InterstitialIsReady("on"));
  EXPECT_FALSE(QuarnelApp::InterstitialIsReady("off"));
  EXPECT_FALSE(QuarnelApp::InterstitialSafeIsReady("off"));
  EXPECT_FALSE(QuarnelApp::RewardAdIsReady("on"));
  EXPECT_FALSE(QuarnelApp::CheckLogin());
}

// The Java exception is passed on to the caller and not turned into a default value, whether the
// operation returns something or not.
TEST(QuarnelAppTest, WithoutTheSdkEveryOperationFailsToTheCaller) {
  EXPECT_THROW(QuarnelApp::CustomEvent("OpenGame", "1"), engine::java::JavaException);
  EXPECT_THROW(QuarnelApp::InterstitialIsReady("key"), engine::java::JavaException);
  EXPECT_THROW(QuarnelApp::GetLocale(), engine::java::JavaException);
}

TEST(QuarnelAppTest, AnOrderMadeEmptyIsSentWithAllFiveKeys) {
  EXPECT_EQ(Order().ToJson(),
            R"({"productId":"","devOrderCode":"","serverName":"","user":"","devParams":""})");
}

TEST(QuarnelAppTest, GenerateOrderNoIsLocalTicksFollowedByTheDrawnNumber) {
  // 2024-01-02 03:04:05 UTC, one hour east: local 04:04:05.
  engine::Clock::Set(1704164645, 3600);
  // The clock stands still, so the two numbers can differ only in the drawn part. The fixed seed
  // makes that difference repeatable.
  engine::Random::Seed(7);
  std::string first = QuarnelApp::GenerateOrderNo();
  std::string second = QuarnelApp::GenerateOrderNo();
  // The real clock comes back before the first assertion, because a failing ASSERT leaves the test
  // at once and would keep the fixed time for later tests.
  engine::Clock::UseSystemClock();
  const std::string ticks = "638397650450000000";  // (1704164645 + 3600 + 62135596800) * 10^7
  ASSERT_EQ(first.substr(0, ticks.size()), ticks);
  // The drawn number has no fixed width, so it is found by cutting off the 18 digits of the ticks.
  std::string drawn = first.substr(ticks.size());
  ASSERT_FALSE(drawn.empty());
  EXPECT_LE(std::stoi(drawn), 9998);
  // No zero padding: a drawn 7 must appear as 7, not as 0007.
  EXPECT_TRUE(drawn == "0" || drawn[0] != '0') << drawn;
  EXPECT_NE(first, second);
}

// The script part is passed over, so zh-Hant-TW gives TW; a locale with a language alone gives an
// empty text, and a numeric region such as 419 is kept. The setting is changed on the running
// simulator, which shows that the value is read anew at each call.
TEST(QuarnelAppTest, GetLocaleIsTheActivitysCountry) {
  sdk_sim::Settings settings;
  settings.locale = "zh-Hant-TW";
  sdk_sim::SimulatedSdk sdk(settings);
  EXPECT_EQ(QuarnelApp::GetLocale(), "TW");
  sdk.SetSetting("locale", "de");
  EXPECT_EQ(QuarnelApp::GetLocale(), "");
  sdk.SetSetting("locale", "es-419");
  EXPECT_EQ(QuarnelApp::GetLocale(), "419");
  EXPECT_TRUE(sdk.Calls().empty());  // not a call on the SDK's class
}

}  // namespace
