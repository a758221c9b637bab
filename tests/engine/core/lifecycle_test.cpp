/*
 * Checks when a component's lifecycle hooks run relative to creation, activation, ticks and
 * destruction. A Recorder appends tagged hook names through a global pointer to the fixture's log,
 * and each test compares that log after the step it is about. SetUp must set the pointer before a
 * Recorder is created, because Awake can run inside AddComponent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;

struct Recorder : Component {
  std::string tag = "r";
  void Awake() override { g_log->push_back(tag + ".Awake"); }
  void OnEnable() override { g_log->push_back(tag + ".OnEnable"); }
  void Start() override { g_log->push_back(tag + ".Start"); }
  void Update() override { g_log->push_back(tag + ".Update"); }
  void OnDisable() override { g_log->push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_log->push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  // Declared before the engine and so destroyed after it: hooks that run while the engine is torn
  // down still find a live list.
  std::vector<std::string> log;
  Engine engine;
};

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  engine.Tick(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeToFirstActivation) {
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Recorder>();
  // A whole frame passes without a single hook, not even Awake.
  engine.Tick(0.016f);
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  go->SetActive(false);
  EXPECT_EQ(log.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndEmptiesHandles) {
  auto* go = GameObject::Create("a");
  auto* rec = go->AddComponent<Recorder>();
  Ref<GameObject> handle(go);
  Ref<Recorder> recHandle(rec);
  Destroy(go);
  EXPECT_TRUE(handle);  // still there until the frame ends
  engine.Tick(0.016f);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(recHandle);
  EXPECT_EQ(log.back(), "r.OnDestroy");
  // Access through an emptied handle throws instead of reading the destroyed component.
  EXPECT_THROW((void)recHandle->tag, NullReferenceError);
}

}  // namespace
