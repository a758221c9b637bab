/*
 * Runs the game manager in a bare engine and checks its start-up steps, its per-frame draining of
 * the event queues and its one-second timer. The fixture points the data folder at a temporary
 * directory, collects log messages through a hook and puts a recording class in place of the SDK
 * bridge. A test prepares files or queues first, then spawns the manager and ticks the engine,
 * because the results are read after a frame. Event queues, player data and the class registry are
 * static state, so they are reset around each test.
 */
#include "game/startup/game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application_events.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/temp_folder.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/player_data_codec.h"
#include "game/online/quarnel_app.h"

namespace {

namespace java = engine::java;

// Plays the SDK's bridge class and writes down what the game asked of it.
std::vector<std::string>* g_sdkCalls = nullptr;
// The registered lambdas write through g_sdkCalls, so that pointer must be set for as long as the
// class can be called.
void RegisterRecordingSdk() {
  java::JavaClassDefinition sdk;
  sdk.name = QuarnelSDK::QuarnelApp::kBridgeClass;
  // The type list gives the Java argument types in order and has to match the lambda's parameters.
  sdk.statics.Add<int, int, bool, int, int>(
      "CreateBanner", [](int w, int h, bool bottom, int margin, int left) {
        g_sdkCalls->push_back("CreateBanner " + std::to_string(w) + " " + std::to_string(h) + " " +
                              (bottom ? "true" : "false") + " " + std::to_string(margin) + " " +
                              std::to_string(left));
      });
  sdk.statics.Add<std::string, std::string, std::string>(
      "Event", [](std::string kind, std::string name, std::string value) {
        g_sdkCalls->push_back("Event " + kind + " " + name + " " + value);
      });
  java::RegisterClass(std::move(sdk));
}

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::Set(dir.path());
    engine::Log::SetEchoEnabled(false);
    // The hook captures this, so it must be removed before the fixture is destroyed. Exceptions
    // and errors land in one list.
    hook = engine::Log::AddHook([this](engine::LogType type, const std::string& message, const std::string&) {
      if (type == engine::LogType::Warning) warnings.push_back(message);
      if (type == engine::LogType::Exception || type == engine::LogType::Error) errors.push_back(message);
    });
    EventManager::RemoveAllEvents();
    EventManager::ClearQueues();
    DataMgr::playerData = PlayerData{};
    DataMgr::isEditorLevel = false;
    g_sdkCalls = &sdkCalls;
    RegisterRecordingSdk();
  }
  void TearDown() override {
    // The bridge goes before its target pointer is cleared, so no call can reach a null list.
    java::UnregisterClass(QuarnelSDK::QuarnelApp::kBridgeClass);
    g_sdkCalls = nullptr;
    engine::Log::RemoveHook(hook);
    engine::Log::SetEchoEnabled(true);
    engine::DataFolder::Reset();
    EventManager::RemoveAllEvents();
    EventManager::ClearQueues();
    DataMgr::playerData = PlayerData{};
    DataMgr::isEditorLevel = false;
  }
  GameManager* Spawn() { return engine::GameObject::Create("GameManager")->AddComponent<GameManager>(); }
  bool Warned(const std::string& text) const {
    return std::find(warnings.begin(), warnings.end(), text) != warnings.end();
  }

  TempFolder dir;
  engine::Engine engine;
  // Declared after the engine, these lists are destroyed before it. TearDown must therefore
  // already have detached the log hook and the SDK class that append to them.
  std::vector<std::string> warnings, errors, sdkCalls;
  int hook = 0;
};

// A bare scene without screens: the home-screen step fails, the steps before it still ran.
TEST_F(GameManagerTest, StartUpLoadsAGoodSaveAndRefreshesTheBackup) {
  PlayerData saved;
  saved.coin = 420;
  saved.curLanguage = 6;
  saved.UnlockHightestLevel = 9;
  engine::Files::WriteAllBytes(dir / "PlayerData.txt", EncodePlayerData(saved));
  GameManager* manager = Spawn();
  // The instance is set as soon as the component is added, before the first tick.
  EXPECT_EQ(GameManager::Instance.get(), manager);
  engine.Tick(1.0f / 60);
  EXPECT_EQ(DataMgr::playerData, saved);
  // The temporary folder held no backup before, so this file was written during start-up.
  EXPECT_EQ(DataMgr::LoadDataByBF(dir / "PlayerDatabak.txt"), saved);
  ASSERT_FALSE(sdkCalls.empty());
  // The first and last calls pin the order: the banner request (width, height, bottom, margin,
  // left) comes before everything else, the OpenGame event after it.
  EXPECT_EQ(sdkCalls.front(), "CreateBanner 320 50 false 0 0");
  EXPECT_EQ(sdkCalls.back(), "Event CUSTOM OpenGame 1");
}

TEST_F(GameManagerTest, AFailingStepDoesNotKeepTheOthersFromRunning) {
  java::UnregisterClass(QuarnelSDK::QuarnelApp::kBridgeClass);  // the banner request fails
  PlayerData saved;
  saved.coin = 3;
  engine::Files::WriteAllBytes(dir / "PlayerData.txt", EncodePlayerData(saved));
  Spawn();
  engine.Tick(1.0f / 60);
  // The failed banner request is logged as an error, yet the save is still loaded afterwards.
  EXPECT_FALSE(errors.empty());
  EXPECT_EQ(DataMgr::playerData, saved);
}

TEST_F(GameManagerTest, EachFrameDrainsFiveNamesThenFiveCallbacks) {
  std::vector<int> ran;
  for (int i = 0; i < 12; ++i) EventManager::MainThreadDispatchEvent("Name");
  for (int i = 0; i < 7; ++i) EventManager::Dispatch([&ran, i] { ran.push_back(i); });
  Spawn();
  // Names fall from 12 to 7, 2 and 0, callbacks from 7 to 2 and 0. A frame with fewer than five
  // entries takes what is left.
  const std::pair<size_t, size_t> left[] = {{7, 2}, {2, 0}, {0, 0}};
  for (auto [names, callbacks] : left) {
    engine.Tick(1.0f / 60);
    EXPECT_EQ(EventManager::QueuedNameCount(), names);
    EXPECT_EQ(EventManager::QueuedCallbackCount(), callbacks);
  }
  // Callbacks run in the order they were queued, across the frame boundary as well.
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(GameManagerTest, TimeCounterWrapsEverySecond) {
  GameManager* manager = Spawn();
  // 75 frames of 0.02 s make 1.5 s, so one wrap leaves 0.5. The tolerance absorbs the rounding of
  // repeated float additions.
  for (int i = 0; i < 75; ++i) engine.Tick(1.0f / 50);
  EXPECT_NEAR(manager->timeCD, 0.5f, 1e-3f);
}

}  // namespace
