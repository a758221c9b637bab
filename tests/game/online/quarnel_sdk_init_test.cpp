/*
 * Runs the SDK start-up component against a simulated SDK and checks what its answer changes:
 * player data, attribution fields, the saved file, the app-open ad and the request for the game's
 * init state. The answer passes through a queue, so frames have to run before results can be seen.
 * The channel text and the one-callback handover in Network are also tested alone. Much of the
 * state is static and therefore reset around the tests that touch it.
 */
#include "game/online/quarnel_sdk_init.h"

#include <gtest/gtest.h>

#include "../../engine/platform/temp_folder.h"
#include "engine/core/application_events.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/online/network.h"
#include "sdk/simulated_sdk.h"

namespace {

// The start-up as the first scene runs it: the component asks, the SDK answers on its thread
// after its delay, and each frame drains the main-thread queues as the game manager does.
class QuarnelSDKInitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::Set(dir.path());
    engine::Log::SetEchoEnabled(false);
    ResetState();
  }
  void TearDown() override {
    ResetState();
    engine::DataFolder::Reset();
    engine::Log::SetEchoEnabled(true);
  }
  // Runs before and after each test, since these objects outlive the fixture. Queued work and
  // events go first, so that nothing left over from an earlier test can write into the fresh
  // values.
  static void ResetState() {
    EventManager::RemoveAllEvents();
    EventManager::ClearQueues();
    engine::ApplicationEvents::Drain();
    Network::instance.ResetGameInit();
    DataMgr::playerData = PlayerData{};
    DataMgr::isOrganic = true;
    DataMgr::adid = "";
    DataMgr::chanel = "";
    DataMgr::isFinshCallBack = false;
    DataMgr::showIntADS = true;
  }
  // Boots the component and runs frames until the SDK has answered and the queue has drained.
  void Boot(sdk_sim::Settings settings = {}) {
    // The simulator has to be in place before the component that calls it. The 60 frames of 1/60
    // second give the answer one second of engine time to arrive.
    sdk = std::make_unique<sdk_sim::SimulatedSdk>(settings);
    sdk->FollowEngine(engine);
    engine::GameObject::Create("SDK")->AddComponent<QuarnelSDKInit>();
    Frames(60);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Tick(1.0f / 60);
      // Drained after the tick, so work queued during a frame is carried out in that same frame.
      EventManager::MainThreadCall();
    }
  }
  // Compares whole lines, so the arguments have to be given as well as the method name.
  bool SdkGot(const std::string& line) const {
    auto lines = sdk->CallLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  TempFolder dir;
  engine::Engine engine;
  // Declared last and so destroyed first, before the engine it follows.
  std::unique_ptr<sdk_sim::SimulatedSdk> sdk;
};

// Fresh player data has isFirstLoading set. The answer clears it and saves, so the file already
// holds false and the next start counts as a later launch.
TEST_F(QuarnelSDKInitTest, TheFirstLaunchClearsTheFlagAndShowsNoAd) {
  Boot();
  EXPECT_TRUE(SdkGot("GetInitState proxy(QuarnelBridgeListener)"));
  EXPECT_FALSE(DataMgr::playerData.isFirstLoading);
  EXPECT_FALSE(SdkGot("ShowOpenAd"));
  EXPECT_TRUE(sdk->EventLines().empty());
  EXPECT_TRUE(DataMgr::isFinshCallBack);
  EXPECT_EQ(DataMgr::adid.Get(), sdk->settings().adid);
  EXPECT_EQ(GetSDKinfo::useName.Get(), sdk->settings().adid);
  EXPECT_EQ(DataMgr::chanel.Get(), "organic");
  auto saved = DataMgr::LoadDataByBF(dir / "PlayerData.txt");
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->isFirstLoading);
}

TEST_F(QuarnelSDKInitTest, ALaterLaunchShowsTheAppOpenAdSavesAndAsksForTheVerdict) {
  DataMgr::playerData.isFirstLoading = false;
  sdk_sim::Settings settings;
  settings.organic = false;
  settings.network = "Ad Net 1";
  Boot(settings);
  EXPECT_EQ(sdk->EventLines(), (std::vector<std::string>{"ShowOpenAd=1"}));
  EXPECT_TRUE(SdkGot("ShowOpenAd"));
  EXPECT_TRUE(sdk->CurrentAd());
  EXPECT_FALSE(DataMgr::isOrganic);
  EXPECT_EQ(DataMgr::chanel.Get(), "adnet1");
  EXPECT_TRUE(DataMgr::LoadDataByBF(dir / "PlayerData.txt"));
  // The verdict is asked for and arrives later: options1 switches interstitials off.
  ASSERT_TRUE(Network::instance.gameInitCallback);
  EXPECT_TRUE(DataMgr::showIntADS);
  Network::GameInitState verdict;
  verdict.options1 = true;
  Network::instance.ReceiveGameInitState(verdict);
  EXPECT_FALSE(DataMgr::showIntADS);
}

TEST_F(QuarnelSDKInitTest, WithoutAnAnswerNothingIsStoredOrSaved) {
  sdk_sim::Settings settings;
  // With a delay of -1 the simulator does not answer at all. The first-launch flag then stays set,
  // so the next start is treated as a first launch again.
  settings.attributionDelay = -1;
  Boot(settings);
  EXPECT_TRUE(DataMgr::playerData.isFirstLoading);
  EXPECT_FALSE(DataMgr::isFinshCallBack);
  EXPECT_TRUE(DataMgr::isOrganic);
  EXPECT_FALSE(DataMgr::LoadDataByBF(dir / "PlayerData.txt"));
  EXPECT_FALSE(Network::instance.gameInitCallback);
}

TEST_F(QuarnelSDKInitTest, AMissingNetworkIsAnEmptyChannel) {
  sdk_sim::Settings settings;
  settings.network = std::nullopt;
  Boot(settings);
  EXPECT_EQ(DataMgr::chanel.Get(), "");
  EXPECT_FALSE(DataMgr::playerData.isFirstLoading);  // the answer went on as usual
}

// Blanks are removed inside the text as well as at its ends, so differently written network names
// end up as one channel.
TEST(QuarnelSDKInitChannel, BlanksGoAndLettersAreLowered) {
  EXPECT_EQ(QuarnelSDKInit::ChannelOf("Ad Net 1"), "adnet1");
  EXPECT_EQ(QuarnelSDKInit::ChannelOf(""), "");
  EXPECT_EQ(QuarnelSDKInit::ChannelOf("  Organic "), "organic");
  // Letters beyond ASCII are lowered too.
  EXPECT_EQ(QuarnelSDKInit::ChannelOf("ÄD Net"), "ädnet");
  EXPECT_EQ(QuarnelSDKInit::ChannelOf("Ünity Ads ÉTÉ"), "ünityadsété");
}

// Network keeps a single waiting callback, so the second request replaces the first. When the
// verdict arrives its fields are copied into Network and the waiting callback runs; options1 was
// left unset, hence "second on". A request made after that is answered within the call itself. The
// reset at both ends keeps the shared instance from carrying a verdict into or out of the test.
TEST(NetworkGameInitTest, TheVerdictReachesOneCallbackAtOnceOrWhenItArrives) {
  Network::instance.ResetGameInit();
  std::vector<std::string> got;
  Network::instance.GetGameInitState([&](const Network::GameInitState&) { got.push_back("first"); });
  Network::instance.GetGameInitState(
      [&](const Network::GameInitState& s) { got.push_back(s.options1 ? "second off" : "second on"); });
  EXPECT_TRUE(got.empty());
  Network::GameInitState verdict;
  verdict.needUpdate = true;
  verdict.storeid = "com.example";
  verdict.updatelevel = 3;
  Network::instance.ReceiveGameInitState(verdict);
  EXPECT_EQ(got, (std::vector<std::string>{"second on"}));  // only the later request waited
  EXPECT_TRUE(Network::instance.needUpdate);
  EXPECT_EQ(Network::instance.storeid, "com.example");
  EXPECT_EQ(Network::instance.updatelevel, 3);
  Network::instance.GetGameInitState([&](const Network::GameInitState&) { got.push_back("late"); });
  EXPECT_EQ(got.back(), "late");
  Network::instance.GetGameInitState(nullptr);  // no callback: nothing happens
  Network::instance.ResetGameInit();
}


}  // namespace
