// The SDK calls its listeners on its own thread; what they hand on runs on the main thread
// only when the main thread drains the event bus's queue.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "../../engine/platform/temp_folder.h"
#include "engine/core/application_events.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/online/network.h"
#include "game/online/quarnel_app.h"
#include "game/online/quarnel_sdk_init.h"
#include "sdk/simulated_sdk.h"

namespace {

class SdkListenersThreaded : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoEnabled(false);
    EventManager::ClearQueues();
    engine::ApplicationEvents::Drain();
  }
  void TearDown() override {
    EventManager::ClearQueues();
    engine::ApplicationEvents::Drain();
    engine::Log::SetEchoEnabled(true);
  }
  std::thread::id main = std::this_thread::get_id();
};

TEST_F(SdkListenersThreaded, AnInterstitialClosesOnTheSdksThreadAndTheGameGoesOnAfterTheDrain) {
  sdk_sim::Settings settings;
  settings.lockstep = false;  // the SDK's thread runs freely beside this one
  settings.adDuration = 0.5;
  sdk_sim::SimulatedSdk sdk(settings);
  std::atomic<bool> closedOnSdkThread{false}, closed{false};
  std::thread::id continuedOn;
  QuarnelApp::ShowInterstitialAd("key", OnIntersListener::Create([&] {
                                   closedOnSdkThread = std::this_thread::get_id() != main;
                                   EventManager::Dispatch([&] { continuedOn = std::this_thread::get_id(); });
                                   closed = true;
                                 }));
  sdk.Advance(0.5);
  sdk.RunPending();
  ASSERT_TRUE(closed);
  EXPECT_TRUE(closedOnSdkThread);
  EXPECT_EQ(continuedOn, std::thread::id());  // not before the drain
  EXPECT_EQ(EventManager::QueuedCallbackCount(), 1u);
  EventManager::MainThreadCall();
  EXPECT_EQ(continuedOn, main);
}

TEST_F(SdkListenersThreaded, TheStartUpAnswerIsStoredOnTheSdksThreadWhileTheMainThreadReads) {
  TempFolder dir;
  engine::DataFolder::Set(dir.path());
  DataMgr::playerData = PlayerData{};
  Network::instance.ResetGameInit();
  sdk_sim::Settings settings;
  settings.lockstep = false;
  settings.attributionDelay = 0;
  settings.organic = false;
  sdk_sim::SimulatedSdk sdk(settings);
  for (int i = 0; i < 10; ++i) QuarnelApp::GetInitState(SDKCallbackListener::Create(&QuarnelSDKInit::Result));
  sdk.RunPending();
  // Reading the attribution values while the SDK's thread may write them is race-free.
  for (int i = 0; i < 100 && EventManager::QueuedCallbackCount() < 10; ++i) {
    (void)DataMgr::adid.Get();
    (void)DataMgr::isOrganic.load();
    std::this_thread::yield();
  }
  sdk.RunPending();
  EXPECT_FALSE(DataMgr::isOrganic);
  EXPECT_EQ(EventManager::QueuedNameCount(), 10u);
  EXPECT_EQ(EventManager::QueuedCallbackCount(), 10u);
  EventManager::MainThreadCall();  // five names, then five continuations
  EventManager::MainThreadCall();
  EXPECT_EQ(EventManager::QueuedCallbackCount(), 0u);
  EXPECT_FALSE(DataMgr::playerData.isFirstLoading);
  EXPECT_EQ(sdk.EventLines().size(), 9u);  // "ShowOpenAd" on every answer after the first
  DataMgr::playerData = PlayerData{};
  DataMgr::isOrganic = true;
  Network::instance.ResetGameInit();
  engine::DataFolder::Reset();
}

}  // namespace
