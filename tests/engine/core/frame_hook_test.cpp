// Frame hooks: their order within a phase, their handles, and the slots backends install into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/engine_service.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

TEST(FrameHookTest, HooksRunByOrderThenByWhenTheyWereAdded) {
  Engine engine;
  Log log;
  // The name is captured by value because the hook outlives this call. The returned handle must be
  // kept, since the hook goes when its handle ends.
  auto add = [&](FramePhase phase, int order, std::string name) {
    return engine.AddFrameHook(phase, order, [&log, name] { log.push_back(name); });
  };
  FrameHook late = add(FramePhase::AfterUpdate, 300, "300");
  FrameHook firstOfEqual = add(FramePhase::AfterUpdate, 100, "100a");
  // Order 0 is the lowest number here but still runs last: order counts only within a phase, and
  // Render follows AfterUpdate.
  FrameHook render = add(FramePhase::Render, 0, "render");
  FrameHook middle = add(FramePhase::AfterUpdate, 200, "200");
  FrameHook secondOfEqual = add(FramePhase::AfterUpdate, 100, "100b");
  engine.Tick(0.02f);
  EXPECT_EQ(log, (Log{"100a", "100b", "200", "300", "render"}));
}

TEST(FrameHookTest, HandleRemovesTheHookWhenItEndsAndMovesWithoutGap) {
  Engine engine;
  int calls = 0;
  FrameHook kept;
  {
    FrameHook made = engine.AddFrameHook(FramePhase::AfterUpdate, HookOrder::kGame, [&] { ++calls; });
    engine.Tick(0.02f);
    // The hook passes to kept, so the end of made at the closing brace removes nothing.
    kept = std::move(made);
  }
  EXPECT_TRUE(kept.installed());
  engine.Tick(0.02f);
  EXPECT_EQ(calls, 2) << "a moved handle keeps its hook";
  kept.Restore();
  // A second Restore does nothing.
  kept.Restore();
  EXPECT_FALSE(kept.installed());
  engine.Tick(0.02f);
  EXPECT_EQ(calls, 2);
}

TEST(FrameHookTest, HookRemovingALaterOneOfItsPhaseStopsItThatFrame) {
  Engine engine;
  Log log;
  // Declared before the first hook so that its lambda can refer to it; the handle is filled in
  // afterwards.
  FrameHook second;
  FrameHook first = engine.AddFrameHook(FramePhase::Tweens, 1, [&] {
    log.push_back("first");
    second.Restore();
  });
  second = engine.AddFrameHook(FramePhase::Tweens, 2, [&] { log.push_back("second"); });
  engine.Tick(0.02f);
  EXPECT_EQ(log, (Log{"first"}));
}

TEST(FrameHookTest, HandleOutlivingItsEngineEndsQuietly) {
  FrameHook orphan;
  {
    Engine engine;
    orphan = engine.AddFrameHook(FramePhase::Render, HookOrder::kGame, [] {});
  }
  Engine next;  // a new engine at perhaps the same address knows nothing of it
  int calls = 0;
  FrameHook mine = next.AddFrameHook(FramePhase::Render, HookOrder::kGame, [&] { ++calls; });
  // Must neither reach into the ended engine nor remove the hook that the new engine holds in the
  // same phase and order.
  orphan.Restore();
  next.Tick(0.02f);
  EXPECT_EQ(calls, 1);
}

// A game hook placed between the input state and the event system sees the new touch before
// any pointer event is sent, whichever of the two services was used first.
TEST(FrameHookTest, ServicesRunInTheirDeclaredOrderNotTheOrderTheyWereFirstUsed) {
  for (bool eventSystemFirst : {true, false}) {
    Engine engine;
    // Starts at -1 so that a hook that never ran differs from one that saw no touches.
    int touchesSeen = -1;
    bool pressSent = false;
    // One above the input state's order, which puts the hook right after the touches are updated.
    // A pointer already known to the event system here would mean it had run too early.
    FrameHook between = engine.AddFrameHook(FramePhase::Input, HookOrder::kInputState + 1, [&] {
      touchesSeen = Input::touchCount();
      pressSent = EventSystem::current().pointer(0) != nullptr;
    });
    // In the second pass the event system is first used inside the hook itself, after input.
    if (eventSystemFirst) EventSystem::EnsureInstalled();
    Input::SimulatePointerDown({10, 10});
    engine.Tick(0.02f);
    EXPECT_EQ(touchesSeen, 1) << "event system first: " << eventSystemFirst;
    EXPECT_FALSE(pressSent) << "event system first: " << eventSystemFirst;
  }
}

TEST(FrameHookTest, ServiceEndsWithItsEngineAfterTheScenes) {
  struct Counter {
    int frames = 0;
    // Binds to the engine that is current when the Counter is built, which is at the first
    // EngineService call. The hook captures this, so the object must stay where it is. Declared
    // last, the handle ends before the count it writes to.
    FrameHook hook = Engine::Current().AddFrameHook(FramePhase::EndOfFrame, 0, [this] { ++frames; });
  };
  {
    Engine engine;
    EngineService<Counter>();
    engine.Tick(0.02f);
    engine.Tick(0.02f);
    EXPECT_EQ(EngineService<Counter>().frames, 2);
  }
  Engine next;
  // The same call under the next engine builds a new Counter, so the two earlier frames are not
  // carried over.
  EXPECT_EQ(EngineService<Counter>().frames, 0) << "the next engine starts from scratch";
}

TEST(BackendSlotTest, NewestLivingInstallationIsCurrentInAnyOrderOfEnding) {
  BackendSlot<int> slot(7);
  EXPECT_EQ(slot.current(), 7);
  Installation a = slot.Install(1);
  Installation b = slot.Install(2);
  EXPECT_EQ(slot.current(), 2);
  // With installation 1 gone, the end of 2 has to fall back to the default 7, not to 1.
  a.Restore();  // an older one ends first: the newer stays
  EXPECT_EQ(slot.current(), 2);
  Installation c = slot.Install(3);
  c.Restore();
  EXPECT_EQ(slot.current(), 2);
  b.Restore();
  EXPECT_EQ(slot.current(), 7);
}

TEST(BackendSlotTest, InstallationOutlivingItsSlotEndsQuietly) {
  Installation orphan;
  {
    BackendSlot<int> slot;
    orphan = slot.Install(5);
  }
  // The slot is already destroyed, so Restore only has to leave the handle marked as not
  // installed.
  orphan.Restore();
  EXPECT_FALSE(orphan.installed());
}

}  // namespace
