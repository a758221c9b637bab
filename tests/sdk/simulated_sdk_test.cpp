/*
 * Drives a simulated ad, payment and login SDK the way a game does, through static calls on its
 * Java bridge class, and checks what comes back. Constructing the SDK registers that class, so it
 * must exist before the first call. A call may hand over a listener; Advance moves the SDK's
 * clock, and answers due by then reach the listener, which logs them as text. Pause and focus
 * events go to a shared queue that the fixture empties around each test.
 */
#include "sdk/simulated_sdk.h"

#include <gtest/gtest.h>

#include "engine/core/application_events.h"
#include "engine/core/engine.h"

namespace sdk_sim {
namespace {

using engine::java::JavaArgs;
using engine::java::JavaClass;
using engine::java::JavaException;
using engine::java::JavaProxy;
using engine::java::JavaValue;
using Events = std::vector<engine::ApplicationEvents::Event>;
using Kind = engine::ApplicationEvents::Kind;

// A listener that logs every call the SDK makes on it, under any of the given interface names.
class Recorder : public JavaProxy {
 public:
  // One class serves for many listener interfaces: the proxy takes the name it is given, written
  // as the bridge class, a dollar sign and the simple name, and carries the handlers for all of
  // them. Overloads of onReward and onResult are told apart by their argument types.
  explicit Recorder(const std::string& simpleName) : JavaProxy(std::string(kBridgeClass) + "$" + simpleName) {
    Implement<>("onClosed", [this] { calls.push_back("onClosed"); });
    Implement<double>("onReward",
                      [this](double r) { calls.push_back("onReward " + JavaValue(r).ToString()); });
    Implement<>("onReward", [this] { calls.push_back("onReward"); });
    Implement<std::string, std::string>("onPayed", [this](std::string code, std::string product) {
      calls.push_back("onPayed " + code + " " + product);
    });
    Implement<int32_t, std::string>("onError", [this](int32_t code, std::string message) {
      calls.push_back("onError " + std::to_string(code) + " " + message);
    });
    Implement<int32_t, std::string>("onSuccess", [this](int32_t code, std::string uid) {
      calls.push_back("onSuccess " + std::to_string(code) + " " + uid);
    });
    Implement<int32_t, std::string>("onFail", [this](int32_t code, std::string e) {
      calls.push_back("onFail " + std::to_string(code) + " " + e);
    });
    // Takes the raw values instead of std::string, because the network can be null. ToString puts
    // strings in quotes and writes null bare, so the log tells a missing network from an empty
    // text.
    Implement("onResult",
              {engine::java::JavaType::String, engine::java::JavaType::Bool, engine::java::JavaType::String,
               engine::java::JavaType::String},
              [this](const JavaArgs& a) {
                std::string line = "onResult";
                for (auto& v : a) line += " " + v.ToString();
                calls.push_back(line);
                return JavaValue();
              });
    Implement<std::string>("onResult", [this](std::string list) { calls.push_back("onResult " + list); });
    Implement<bool>("onResult",
                    [this](bool ok) { calls.push_back(ok ? "onResult true" : "onResult false"); });
    Implement<int32_t>("onCredited",
                       [this](int32_t n) { calls.push_back("onCredited " + std::to_string(n)); });
  }
  std::vector<std::string> calls;  // written on the SDK's thread, read after Advance returns
};

// The queue of platform events outlives a test. Without the emptying before and after, an event
// left by one test would turn up in the next.
class SimulatedSdkTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::ApplicationEvents::Drain(); }
  void TearDown() override { engine::ApplicationEvents::Drain(); }
  // Reading also empties the queue, so each call gives the events since the last one.
  static Events Platform() { return engine::ApplicationEvents::Drain(); }
  static JavaClass Bridge() { return JavaClass(kBridgeClass); }
};

bool Same(const Events& a, const Events& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].kind != b[i].kind || a[i].value != b[i].value) return false;
  return true;
}

// The default delay is half a second: at 0.4 the log is empty, at 0.4 + 0.1 = 0.5 the answer is
// there. The long advance after it shows that one request gets one answer.
TEST_F(SimulatedSdkTest, AnswersTheStartUpStateAfterItsDelay) {
  SimulatedSdk sdk;
  auto listener = std::make_shared<Recorder>("QuarnelBridgeListener");
  Bridge().CallStatic("GetInitState", {listener});
  sdk.Advance(0.4);
  EXPECT_TRUE(listener->calls.empty());
  sdk.Advance(0.1);
  EXPECT_EQ(
      listener->calls,
      (std::vector<std::string>{R"(onResult "a1b2c3d4-0000-4000-8000-5e1f00000001" true "Organic" "")"}));
  sdk.Advance(10);
  EXPECT_EQ(listener->calls.size(), 1u);
}

TEST_F(SimulatedSdkTest, StartUpStateFollowsTheSettingsAndCanStayAway) {
  Settings settings;
  settings.organic = false;
  // Reaches the listener as a Java null, hence the null without quotes in the expected line.
  settings.network = std::nullopt;
  settings.adid = "id-9";
  settings.adgroup = "g";
  SimulatedSdk sdk(settings);
  auto listener = std::make_shared<Recorder>("QuarnelBridgeListener");
  Bridge().CallStatic("GetInitState", {listener});
  sdk.Advance(1);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{R"(onResult "id-9" false null "g")"}));
  // A negative delay means no answer at all, so the second request leaves the log at the one line
  // from the first.
  sdk.SetSetting("attributionDelay", "-1");
  Bridge().CallStatic("GetInitState", {listener});
  sdk.Advance(100);
  EXPECT_EQ(listener->calls.size(), 1u);
}

TEST_F(SimulatedSdkTest, AnInterstitialTakesTheFocusAndClosesItselfAfterItsDuration) {
  SimulatedSdk sdk;
  auto listener = std::make_shared<Recorder>("OnInterstitialListener");
  Bridge().CallStatic("ShowInterstitialAd", {"key", listener});
  ASSERT_TRUE(sdk.CurrentAd());
  EXPECT_EQ(sdk.CurrentAd()->kind, AdKind::Interstitial);
  EXPECT_EQ(sdk.CurrentAd()->placement, "key");
  // The ad is current as soon as the call returns, but its platform events are read after the
  // SDK's pending work has run.
  sdk.RunPending();
  // The game loses the focus before it is paused. On closing the order is reversed: it is resumed
  // first and then regains the focus.
  EXPECT_TRUE(Same(Platform(), {{Kind::Focus, false}, {Kind::Pause, true}}));
  sdk.Advance(2.9);
  EXPECT_TRUE(listener->calls.empty());
  sdk.Advance(0.1);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"onClosed"}));
  EXPECT_TRUE(Same(Platform(), {{Kind::Pause, false}, {Kind::Focus, true}}));
  EXPECT_FALSE(sdk.CurrentAd());
}

TEST_F(SimulatedSdkTest, AnAdThatStaysIsClosedByTheScript) {
  Settings settings;
  // With a negative duration the ad does not close by itself: 1000 seconds leave it open, and
  // CloseAd has to end it.
  settings.adDuration = -1;
  SimulatedSdk sdk(settings);
  EXPECT_THROW(sdk.CloseAd(), std::logic_error);
  auto listener = std::make_shared<Recorder>("OnInterstitialListener");
  Bridge().CallStatic("ShowInterstitialAd", {"key", true, listener});
  sdk.Advance(1000);
  EXPECT_TRUE(listener->calls.empty());
  sdk.CloseAd();
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"onClosed"}));
  EXPECT_FALSE(sdk.CurrentAd());
}

TEST_F(SimulatedSdkTest, AnInterstitialThatIsNotReadyLetsTheGameGoOnWithoutShowing) {
  Settings settings;
  settings.ready["key"] = false;
  SimulatedSdk sdk(settings);
  auto listener = std::make_shared<Recorder>("OnInterstitialListener");
  EXPECT_FALSE(Bridge().CallStatic<bool>("InterstitialIsReady", {"key"}));
  EXPECT_TRUE(Bridge().CallStatic<bool>("InterstitialIsReady", {"other"}));
  Bridge().CallStatic("ShowInterstitialAd", {"key", listener});
  sdk.RunPending();
  // The listener hears onClosed though no ad was shown, since a game that waits for it could not
  // go on otherwise. The empty event queue shows that the game was not paused either.
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"onClosed"}));
  EXPECT_TRUE(Platform().empty());
  EXPECT_FALSE(sdk.CurrentAd());
}

// One row of the reward test: the settings made before the ad, what the script does while it
// shows, and the exact calls expected. An empty list means that the listener hears nothing,
// onClosed included.
struct RewardCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> settings;
  bool grantByScript;
  bool closeByScript;
  std::vector<std::string> calls;
};

TEST_F(SimulatedSdkTest, ARewardedVideoGrantsItsRewardOnce) {
  const std::vector<RewardCase> cases = {
      {"watched to the end", {}, false, false, {"onReward 0.01"}},
      {"closed early", {}, false, true, {}},
      {"granted, then closed", {}, true, true, {"onReward 0.01"}},
      {"granted, then runs out", {}, true, false, {"onReward 0.01"}},
      {"no reward on close", {{"rewardOnClose", "false"}}, false, false, {}},
      {"without revenue", {{"rewardWithRevenue", "false"}}, false, false, {"onReward"}},
      {"other revenue", {{"rewardRevenue", "0.5"}}, false, false, {"onReward 0.5"}},
  };
  for (auto& c : cases) {
    // Made anew in each round: a second SDK cannot be constructed while one exists, and the
    // settings of one row must not reach the next.
    SimulatedSdk sdk;
    for (auto& [name, value] : c.settings) sdk.SetSetting(name, value);
    auto listener = std::make_shared<Recorder>("OnRewardRevListener");
    Bridge().CallStatic("ShowRewardVideoAd", {"UIDiy_Claim_RewadAd_Success", listener});
    // One second in, the 3 second ad is still showing, so the script can grant or close. The later
    // 5 seconds run past its end, as 1 + 5 = 6.
    sdk.Advance(1);
    if (c.grantByScript) {
      sdk.GrantReward();
      // The ad stays open after a grant, but a second grant is refused, and running out adds no
      // second reward.
      EXPECT_THROW(sdk.GrantReward(), std::logic_error) << c.what;
    }
    if (c.closeByScript) sdk.CloseAd();
    sdk.Advance(5);
    EXPECT_EQ(listener->calls, c.calls) << c.what;
    EXPECT_FALSE(sdk.CurrentAd()) << c.what;
    Platform();
  }
}

TEST_F(SimulatedSdkTest, TheAppOpenAdShowsWithoutAListener) {
  SimulatedSdk sdk;
  Bridge().CallStatic("ShowOpenAd");
  ASSERT_TRUE(sdk.CurrentAd());
  EXPECT_EQ(sdk.CurrentAd()->kind, AdKind::AppOpen);
  // A second advertisement while one shows is not shown.
  auto listener = std::make_shared<Recorder>("OnInterstitialListener");
  Bridge().CallStatic("ShowInterstitialAd", {"key", listener});
  sdk.RunPending();
  // The refused ad answers onClosed with no time advanced, and the open one stays current.
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"onClosed"}));
  EXPECT_EQ(sdk.CurrentAd()->kind, AdKind::AppOpen);
  sdk.Advance(3);
  EXPECT_FALSE(sdk.CurrentAd());
}

TEST_F(SimulatedSdkTest, PaymentsSucceedFailOrWaitForTheScript) {
  const std::string order = R"({"productId":"com.and.mopsel.noads","devOrderCode":"77"})";
  {
    SimulatedSdk sdk;
    auto listener = std::make_shared<Recorder>("OnPayListener");
    Bridge().CallStatic("Pay", {order, listener});
    // Half of the default delay of one second, so the listener has heard nothing yet.
    sdk.Advance(0.5);
    EXPECT_TRUE(listener->calls.empty());
    sdk.Advance(0.5);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"onPayed SIM.77.1 com.and.mopsel.noads"}));
  }
  {
    SimulatedSdk sdk;
    sdk.SetSetting("payResult", "fail");
    sdk.SetSetting("payErrorCode", "6");
    auto listener = std::make_shared<Recorder>("OnPayListener");
    Bridge().CallStatic("Pay", {order, listener});
    sdk.Advance(1);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"onError 6 payment cancelled"}));
  }
  {
    SimulatedSdk sdk;
    sdk.SetSetting("payResult", "manual");
    EXPECT_THROW(sdk.PayOk("x"), std::logic_error);
    auto listener = std::make_shared<Recorder>("OnPayListener");
    Bridge().CallStatic("Pay", {order, listener});
    Bridge().CallStatic("Pay", {order, listener});
    // Manual payments do not time out: after 100 seconds both still wait. PayOk and PayFail then
    // settle one each, and a further answer throws because none is left.
    sdk.Advance(100);
    EXPECT_EQ(sdk.PendingPayments(), 2u);
    // The product given here is reported in place of the one in the order.
    sdk.PayOk("com.other");
    sdk.PayFail(-3);
    EXPECT_EQ(listener->calls,
              (std::vector<std::string>{"onPayed SIM.77.1 com.other", "onError -3 payment cancelled"}));
    EXPECT_THROW(sdk.PayFail(1), std::logic_error);
  }
}

TEST_F(SimulatedSdkTest, RejectsAWrongArgumentListButLogsTheCall) {
  SimulatedSdk sdk;
  auto reward = std::make_shared<Recorder>("OnRewardRevListener");
  // Four arguments where five are needed; the next line has five, but an integer where a boolean
  // belongs.
  EXPECT_THROW(Bridge().CallStatic("CreateBanner", {320, 50, false, 0}), JavaException);
  EXPECT_THROW(Bridge().CallStatic("CreateBanner", {320, 50, 0, 0, 0}), JavaException);
  EXPECT_THROW(Bridge().CallStatic("Event", {"CUSTOM", "OpenGame", int32_t{1}}), JavaException);
  // The types are right here; it is the event kind that is unknown.
  EXPECT_THROW(Bridge().CallStatic("Event", {"OTHER", "OpenGame", "1"}), JavaException);
  EXPECT_THROW(Bridge().CallStatic("ShowInterstitialAd", {"key", reward}), JavaException);  // wrong listener
  EXPECT_THROW(Bridge().CallStatic("Pay", {"not json", nullptr}), JavaException);
  EXPECT_THROW(Bridge().CallStatic("NoSuchMethod"), JavaException);
  // Refused calls are logged too, in call order, even the one to a method that does not exist.
  // Strings keep their quotes, which sets the text "1" apart from the number 1.
  EXPECT_EQ(sdk.CallLines(), (std::vector<std::string>{
                                 "CreateBanner 320 50 false 0",
                                 "CreateBanner 320 50 0 0 0",
                                 R"(Event "CUSTOM" "OpenGame" 1)",
                                 R"(Event "OTHER" "OpenGame" "1")",
                                 R"(ShowInterstitialAd "key" proxy(OnRewardRevListener))",
                                 R"(Pay "not json" null)",
                                 "NoSuchMethod",
                             }));
  EXPECT_TRUE(sdk.EventLines().empty());
  EXPECT_FALSE(sdk.CurrentAd());
}

TEST_F(SimulatedSdkTest, LogsAnalyticsEventsAndTheBanner) {
  SimulatedSdk sdk;
  Bridge().CallStatic("CreateBanner", {320, 50, false, 0, 0});
  Bridge().CallStatic("Event", {"CUSTOM", "OpenGame", "1"});
  Bridge().CallStatic("Event", {"LEVEL", "12|0|1", "ENTER"});
  // A CUSTOM event is written as name=value without its kind, while a LEVEL event keeps the kind
  // in front.
  EXPECT_EQ(sdk.EventLines(), (std::vector<std::string>{"OpenGame=1", "LEVEL 12|0|1=ENTER"}));
  ASSERT_TRUE(sdk.CurrentBanner());
  EXPECT_EQ(sdk.CurrentBanner()->width, 320);
  EXPECT_EQ(sdk.CurrentBanner()->height, 50);
  Bridge().CallStatic("ClearBanner");
  EXPECT_FALSE(sdk.CurrentBanner());
  sdk.ClearLogs();
  EXPECT_TRUE(sdk.CallLines().empty());
  EXPECT_TRUE(sdk.EventLines().empty());
}

TEST_F(SimulatedSdkTest, LoginsCashOutAndOfferwallAnswerAfterTheirDelays) {
  SimulatedSdk sdk;
  auto login = std::make_shared<Recorder>("OnLoginCallback");
  EXPECT_FALSE(Bridge().CallStatic<bool>("CheckLogin"));
  Bridge().CallStatic("GuestLogin", {login});
  // A login completes after half a second and CheckLogin follows it. Logout takes effect with no
  // time advanced.
  sdk.Advance(0.5);
  EXPECT_TRUE(Bridge().CallStatic<bool>("CheckLogin"));
  Bridge().CallStatic("Logout");
  EXPECT_FALSE(Bridge().CallStatic<bool>("CheckLogin"));
  sdk.SetSetting("loginOk", "false");
  Bridge().CallStatic("Login", {true, login});
  sdk.Advance(0.5);
  EXPECT_EQ(login->calls, (std::vector<std::string>{"onSuccess 1 sim-user-1", "onFail -1 login failed"}));

  sdk.SetSetting("cashOutList", R"([{"country":"US"}])");
  sdk.SetSetting("offerwallCredits", "40");
  auto gold = std::make_shared<Recorder>("OnGetGoldCashOutListener");
  auto cashout = std::make_shared<Recorder>("QuarnelCashoutListener");
  auto credits = std::make_shared<Recorder>("OnGetOfferwallListener");
  auto wall = std::make_shared<Recorder>("OnOfferwallListener");
  Bridge().CallStatic("GetGoldCashOut", {gold});
  Bridge().CallStatic("CashOut", {"{}", 1, 2, 3, 4.0, cashout});
  Bridge().CallStatic("GetOfferwall", {1, credits});
  Bridge().CallStatic("ShowOfferwall", {0, wall});
  // Refused for its first argument, as 0 is accepted just above with the same listener. The single
  // onClosed expected below belongs to that accepted call.
  EXPECT_THROW(Bridge().CallStatic("ShowOfferwall", {5, wall}), JavaException);
  // One advance of 3 seconds covers the four answers. Each has its own recorder, so their order
  // among themselves is not checked.
  sdk.Advance(3);
  EXPECT_EQ(gold->calls, (std::vector<std::string>{R"(onResult [{"country":"US"}])"}));
  EXPECT_EQ(cashout->calls, (std::vector<std::string>{"onResult true"}));
  EXPECT_EQ(credits->calls, (std::vector<std::string>{"onCredited 40"}));
  EXPECT_EQ(wall->calls, (std::vector<std::string>{"onClosed"}));
}

TEST_F(SimulatedSdkTest, TheActivityReportsTheDeviceLocale) {
  Settings settings;
  settings.locale = "de-AT";
  SimulatedSdk sdk(settings);
  auto locale = JavaClass(engine::java::kPlayerClass)
                    .GetStatic<engine::java::JavaObject>("currentActivity")
                    .Call<engine::java::JavaObject>("getResources")
                    .Call<engine::java::JavaObject>("getConfiguration")
                    .Get<engine::java::JavaObject>("locale");
  EXPECT_EQ(locale.Call<std::string>("toLanguageTag"), "de-AT");
  EXPECT_EQ(locale.Call<std::string>("getCountry"), "AT");
  // The locale object fetched earlier reads the setting at each call, so it shows the change
  // without being fetched again.
  sdk.SetSetting("locale", "fr-CA");
  EXPECT_EQ(locale.Call<std::string>("toLanguageTag"), "fr-CA");
}

// The inner braces end the first SDK's life. Its destructor has to clear the current instance and
// unregister both the bridge and the player class, or later calls would still find them.
TEST_F(SimulatedSdkTest, GoesAwayWithItsClassesAndOnlyOneExistsAtATime) {
  {
    SimulatedSdk sdk;
    EXPECT_EQ(SimulatedSdk::Current(), &sdk);
    EXPECT_THROW(SimulatedSdk second, std::logic_error);
    EXPECT_TRUE(engine::java::IsClassRegistered(kBridgeClass));
  }
  EXPECT_EQ(SimulatedSdk::Current(), nullptr);
  EXPECT_FALSE(engine::java::IsClassRegistered(kBridgeClass));
  EXPECT_FALSE(engine::java::IsClassRegistered(engine::java::kPlayerClass));
}

TEST_F(SimulatedSdkTest, FollowingTheEngineAnAdPausesTheGameUntilItCloses) {
  // The SDK follows this engine, so the engine is declared first and thus destroyed last.
  engine::Engine engine;
  SimulatedSdk sdk;
  sdk.FollowEngine(engine);
  auto listener = std::make_shared<Recorder>("OnInterstitialListener");
  Bridge().CallStatic("ShowInterstitialAd", {"key", listener});
  engine.Tick(1.0f / 60);  // the SDK posts the focus loss
  engine.Tick(1.0f / 60);  // the engine delivers it
  EXPECT_TRUE(engine.paused());
  double gameTime = engine::Time::time();
  // 180 ticks of 1/60 make up the 3 seconds of the ad; the loop ends as soon as the listener has
  // been called.
  for (int i = 0; i < 180 && listener->calls.empty(); ++i) engine.Tick(1.0f / 60);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"onClosed"}));
  EXPECT_EQ(engine::Time::time(), gameTime);  // game time stood still while the ad showed
  // The resume events are posted when the ad closes and need one more tick to be delivered.
  engine.Tick(1.0f / 60);
  EXPECT_FALSE(engine.paused());
  // The SDK's clock runs on while game time stands still. A tolerance of 0.05 is three ticks of
  // about 0.017.
  EXPECT_NEAR(sdk.Now(), 3.0, 0.05);
}

TEST(SimulatedSdkThreaded, AnswersRunOnTheSdksOwnThread) {
  // With lockstep on or off, the answers must come on a thread other than the caller's.
  for (bool lockstep : {true, false}) {
    Settings settings;
    settings.lockstep = lockstep;
    settings.attributionDelay = 0.25;
    SimulatedSdk sdk(settings);
    std::mutex m;
    std::thread::id answeredOn;
    int answers = 0;
    class Listener : public JavaProxy {
     public:
      explicit Listener(std::function<void()> f)
          : JavaProxy(std::string(kBridgeClass) + "$QuarnelBridgeListener") {
        Implement<std::string, bool, std::string, std::string>(
            "onResult", [f](std::string, bool, std::string, std::string) { f(); });
      }
    };
    auto listener = std::make_shared<Listener>([&] {
      std::lock_guard lock(m);
      answeredOn = std::this_thread::get_id();
      ++answers;
    });
    for (int i = 0; i < 20; ++i) JavaClass(kBridgeClass).CallStatic("GetInitState", {listener});
    sdk.Advance(0.25);
    sdk.RunPending();
    std::lock_guard lock(m);
    EXPECT_EQ(answers, 20) << lockstep;
    // The count of 20 above is what proves that answers came: a default thread id differs from
    // this thread's too.
    EXPECT_NE(answeredOn, std::this_thread::get_id()) << lockstep;
  }
}

}  // namespace
}  // namespace sdk_sim
