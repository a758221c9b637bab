// Contract tests of the object model's conventions: lifecycle order, deferred destruction,
// handles, the fixed step, pause and the error guard.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/assets/scene_loading.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;
std::string g_nextId = "p";

struct Probe : Component {
  // Read while the component is constructed, because Awake already runs inside AddComponent,
  // before the caller gets a pointer through which it could set an id.
  std::string id = g_nextId;
  void Awake() override { g_events.push_back(id + ".Awake"); }
  void OnEnable() override { g_events.push_back(id + ".OnEnable"); }
  void Start() override { g_events.push_back(id + ".Start"); }
  void Update() override { g_events.push_back(id + ".Update"); }
  void FixedUpdate() override { g_events.push_back(id + ".Fixed"); }
  void LateUpdate() override { g_events.push_back(id + ".Late"); }
  void OnDisable() override { g_events.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(id + ".OnDestroy"); }
};

Probe* AddProbe(GameObject* go, const std::string& id) {
  g_nextId = id;
  return go->AddComponent<Probe>();
}

struct Spawner : Component {
  Probe* spawned = nullptr;
  void Update() override {
    // The null check limits this to one object, however many frames run.
    if (!spawned) spawned = AddProbe(GameObject::Create("late"), "late");
  }
};

struct Thrower : Component {
  int updates = 0;
  void Update() override {
    ++updates;
    throw std::runtime_error("boom");
  }
};

class ObjectModelTest : public ::testing::Test {
 protected:
  // The list is global, so events left by an earlier test have to go first.
  void SetUp() override { g_events.clear(); }
  // The frame's events without fixed steps, which depend on accumulated time.
  std::vector<std::string> Take() {
    // Moves the list out and leaves it empty, so each call returns just the events since the last
    // one.
    auto all = std::exchange(g_events, {});
    std::erase_if(all, [](const std::string& e) { return e.ends_with(".Fixed"); });
    return all;
  }
  Engine engine;
};

using Events = std::vector<std::string>;

TEST_F(ObjectModelTest, FrameRunsStartFixedUpdateLateInOrder) {
  AddProbe(GameObject::Create("a"), "a");
  Take();
  engine.Tick(0.02f);
  // Reads g_events directly because Take would drop the fixed step. A frame of 0.02 s holds
  // exactly one.
  EXPECT_EQ(g_events, (Events{"a.Start", "a.Fixed", "a.Update", "a.Late"}));
}

TEST_F(ObjectModelTest, ObjectMadeDuringUpdateStartsNextFrame) {
  auto* spawner = GameObject::Create("s")->AddComponent<Spawner>();
  engine.Tick(0.01f);
  ASSERT_NE(spawner->spawned, nullptr);
  // Awake and OnEnable run at once, inside the spawner's Update, while Start and the first Update
  // wait for the next tick.
  EXPECT_EQ(Take(), (Events{"late.Awake", "late.OnEnable"}));
  engine.Tick(0.01f);
  EXPECT_EQ(Take(), (Events{"late.Start", "late.Update", "late.Late"}));
}

TEST_F(ObjectModelTest, DeactivatingParentDisablesChildrenAndReactivationSkipsAwake) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->transform());
  AddProbe(parent, "parent");
  AddProbe(child, "child");
  Take();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  // A parent is told before its child, both when disabling and when enabling.
  EXPECT_EQ(Take(), (Events{"parent.OnDisable", "child.OnDisable"}));
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Events{"parent.OnEnable", "child.OnEnable"}));
}

TEST_F(ObjectModelTest, DisabledComponentStillAwakesButGetsNoUpdate) {
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  auto* p = AddProbe(go, "a");
  // Disabled while the object is still inactive, so activation brings Awake alone. OnEnable and
  // Start follow once the component is enabled.
  p->SetEnabled(false);
  go->SetActive(true);
  engine.Tick(0.01f);
  EXPECT_EQ(Take(), (Events{"a.Awake"}));
  p->SetEnabled(true);
  engine.Tick(0.01f);
  EXPECT_EQ(Take(), (Events{"a.OnEnable", "a.Start", "a.Update", "a.Late"}));
}

TEST_F(ObjectModelTest, DestroyRunsDisableThenDestroyAtEndOfFrameForWholeTree) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->transform());
  AddProbe(parent, "parent");
  AddProbe(child, "child");
  Ref<GameObject> childRef(child);
  engine.Tick(0.01f);
  Take();
  // Only schedules the destruction: the handle stays valid until the end of the next tick.
  Destroy(parent);
  EXPECT_TRUE(childRef);
  engine.Tick(0.01f);
  Events got = Take();
  // The frame still updates the object; destruction comes at its end.
  Events tail(got.end() - 4, got.end());
  // The whole tree is disabled before any OnDestroy runs. Only the last four events are compared,
  // as the frame's updates come before them.
  EXPECT_EQ(tail, (Events{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_EQ(engine.FindByPath("parent"), nullptr);
}

TEST_F(ObjectModelTest, DelayedDestroyWaitsForGameTime) {
  Ref<GameObject> go(GameObject::Create("a"));
  Destroy(go.get(), 0.5f);
  // Four ticks reach 0.4 s, short of the 0.5 s delay; the fifth reaches it.
  for (int i = 0; i < 4; ++i) engine.Tick(0.1f);
  EXPECT_TRUE(go);
  engine.Tick(0.1f);
  EXPECT_FALSE(go);
}

TEST_F(ObjectModelTest, DestroyImmediateEmptiesHandlesAtOnce) {
  auto* go = GameObject::Create("a");
  auto* p = AddProbe(go, "a");
  Ref<Probe> ref(p);
  Take();
  DestroyImmediate(go);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(Take(), (Events{"a.OnDisable", "a.OnDestroy"}));
  // An emptied handle throws on access instead of following a dangling pointer, even for a plain
  // field such as id.
  EXPECT_THROW((void)ref->id, NullReferenceError);
}

TEST_F(ObjectModelTest, InactiveObjectThatNeverAwokeGetsNoOnDestroy) {
  auto* go = GameObject::Create("a");
  // Must come before AddProbe, which would otherwise run Awake at once. Without Awake and OnEnable
  // there is no matching OnDisable or OnDestroy.
  go->SetActive(false);
  AddProbe(go, "a");
  DestroyImmediate(go);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ObjectModelTest, FixedUpdateAccumulatesFrameTime) {
  AddProbe(GameObject::Create("a"), "a");
  int fixed = 0;
  for (int i = 0; i < 10; ++i) {
    engine.Tick(0.015f);
    // Empties the list every frame and adds one for each fixed step. 0.15 / 0.02 is 7.5, and the
    // half step stays accumulated.
    for (auto& e : std::exchange(g_events, {})) fixed += e == "a.Fixed";
  }
  EXPECT_EQ(fixed, 7);  // 0.15 s of frames hold seven 0.02 s steps
}

TEST_F(ObjectModelTest, TimeCountsWholeFramesAndStandsStillWhilePaused) {
  for (int i = 0; i < 3; ++i) engine.Tick(0.5f);
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_DOUBLE_EQ(Time::time(), 1.5);
  // The paused tick adds its 0.5 s to the real time alone. The next one, at half scale, adds 0.25
  // to the game time (1.75) and a full 0.5 to the unscaled time (2.0).
  engine.SetPaused(true);
  engine.Tick(0.5f);
  EXPECT_DOUBLE_EQ(Time::time(), 1.5);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 2.0);
  engine.SetPaused(false);
  Time::SetTimeScale(0.5f);
  engine.Tick(0.5f);
  EXPECT_DOUBLE_EQ(Time::time(), 1.75);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), 2.0);
  // Time is reached through static calls, so the scale is put back for whatever runs next.
  Time::SetTimeScale(1);
}

TEST_F(ObjectModelTest, ErrorInHookIsLoggedAndFrameGoesOn) {
  std::vector<std::string> logged;
  // Captures a local by reference, so the hook is removed before the test returns.
  int hook = Log::AddHook([&](LogType type, const std::string& msg, const std::string&) {
    if (type == LogType::Exception) logged.push_back(msg);
  });
  Log::SetEchoEnabled(false);
  auto* thrower = GameObject::Create("t")->AddComponent<Thrower>();
  // Added after the thrower, so its two updates show that an exception does not cut the frame
  // short.
  AddProbe(GameObject::Create("after"), "after");
  engine.Tick(0.01f);
  engine.Tick(0.01f);
  Log::RemoveHook(hook);
  Log::SetEchoEnabled(true);
  // The thrower is updated again in the second frame: an error does not disable a component.
  EXPECT_EQ(thrower->updates, 2);
  EXPECT_EQ(logged, (std::vector<std::string>{"boom", "boom"}));
  int afterUpdates = 0;
  for (auto& e : g_events) afterUpdates += e == "after.Update";
  EXPECT_EQ(afterUpdates, 2);
}

// A component whose hook named `g_failIn` throws, after destroying itself when `g_destroyFirst`.
std::string g_failIn;
bool g_destroyFirst = false;
struct HookThrower : Component {
  // After DestroyImmediate(this) no member may be touched. The throw uses only the parameter,
  // which points to a string literal.
  void Fail(const char* hook) {
    if (g_failIn != hook) return;
    if (g_destroyFirst) DestroyImmediate(this);
    throw std::runtime_error(hook);
  }
  void Awake() override { Fail("Awake"); }
  void OnEnable() override { Fail("OnEnable"); }
  void OnDisable() override { Fail("OnDisable"); }
  void OnApplicationFocus(bool) override { Fail("OnApplicationFocus"); }
  void OnApplicationPause(bool) override { Fail("OnApplicationPause"); }
};

struct FailingHook {
  const char* hook;
  bool destroyFirst;
  int failures;  // how often the script below reaches the hook
};

class FailingHookTest : public ObjectModelTest, public ::testing::WithParamInterface<FailingHook> {};

// Each boundary names the component's class and the hook, even when the component destroyed
// itself before it failed.
TEST_P(FailingHookTest, TheErrorIsLoggedUnderTheClassAndHook) {
  g_failIn = GetParam().hook;
  g_destroyFirst = GetParam().destroyFirst;
  std::vector<std::pair<std::string, std::string>> logged;  // message, where
  int hook = Log::AddHook([&](LogType type, const std::string& message, const std::string& where) {
    if (type == LogType::Exception) logged.emplace_back(message, where);
  });
  Log::SetEchoEnabled(false);
  // Held by a handle because the component may destroy itself in Awake or OnEnable, before the
  // calls below.
  Ref<HookThrower> thrower(GameObject::Create("t")->AddComponent<HookThrower>());
  if (thrower) {
    thrower->SetEnabled(false);
    // Asked again because OnDisable may just have destroyed the component.
    if (thrower) thrower->SetEnabled(true);
  }
  engine.SendApplicationFocus(false);
  engine.SendApplicationPause(true);
  engine.SendApplicationPause(false);
  Log::RemoveHook(hook);
  Log::SetEchoEnabled(true);
  // Cleared before the engine goes away with the fixture, so hooks that run from here on do not
  // throw.
  g_failIn.clear();
  g_destroyFirst = false;
  const std::pair<std::string, std::string> expected{GetParam().hook,
                                                     std::string("at HookThrower.") + GetParam().hook};
  // Parentheses choose the count-and-value constructor: 2 failures expect two equal entries.
  EXPECT_EQ(logged, (std::vector<std::pair<std::string, std::string>>(GetParam().failures, expected)));
}

// OnEnable is reached twice, on adding and on enabling again, and OnApplicationPause twice, for
// true and for false. A component that destroys itself first is gone after one failure, so those
// cases expect 1.
INSTANTIATE_TEST_SUITE_P(
    Hooks, FailingHookTest,
    ::testing::Values(FailingHook{"Awake", false, 1}, FailingHook{"OnEnable", false, 2},
                      FailingHook{"OnDisable", false, 1}, FailingHook{"OnApplicationFocus", false, 1},
                      FailingHook{"OnApplicationPause", false, 2}, FailingHook{"Awake", true, 1},
                      FailingHook{"OnEnable", true, 1}, FailingHook{"OnDisable", true, 1}),
    [](const ::testing::TestParamInfo<FailingHook>& info) {
      // The suffix keeps names apart, since Awake, OnEnable and OnDisable each appear with and
      // without destruction and GoogleTest requires unique names.
      return std::string(info.param.hook) + (info.param.destroyFirst ? "AfterDestroy" : "");
    });

TEST_F(ObjectModelTest, PersistentObjectsSurviveSceneChange) {
  auto* kept = GameObject::Create("kept");
  auto* gone = GameObject::Create("gone");
  DontDestroyOnLoad(kept);
  Ref<GameObject> keptRef(kept), goneRef(gone);
  LoadScene(*Prefab::FromJson(Json::parse(R"({"name":"Next","children":[{"name":"fresh"}]})"), "test"),
            "Next");
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(goneRef);
  // The scene's root name is not part of the path: its child is found as "fresh", not below
  // "Next".
  EXPECT_NE(engine.FindByPath("fresh"), nullptr);
  EXPECT_NE(engine.FindByPath("kept"), nullptr);
}

TEST_F(ObjectModelTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
  AddProbe(GameObject::Create("a"), "a");
  auto* b = GameObject::Create("b");
  AddProbe(b, "b");
  b->SetActive(false);
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST_F(ObjectModelTest, AfterFirstSceneLoadHookRunsOnceBeforeStart) {
  // Static so that the lambda needs no capture and the counter stays valid if the callback is kept
  // after this test.
  static int runs = 0;
  Engine::RegisterAfterFirstSceneLoad([] { ++runs; });
  auto prefab = Prefab::FromJson(Json::parse(R"({"children":[]})"), "test");
  LoadScene(*prefab, "One");
  LoadScene(*prefab, "Two");
  EXPECT_EQ(runs, 1);
}

}  // namespace
