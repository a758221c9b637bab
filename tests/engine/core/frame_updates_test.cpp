/*
 * Checks which component classes ask for per-frame work, at compile time through
 * kOverridesFrameHook and at run time through wantsFrameUpdates. The probe classes raise one
 * shared counter from their hooks, and the fixture clears it before each test. The ticking tests
 * then show that leaving a component out of frame updates does not cost it its Start, and that
 * inherited hooks still run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/ui_start.h"

using namespace engine;

namespace {

int g_calls = 0;

struct StartsOnly : Component {
  void Start() override { ++g_calls; }
};
struct FixedStepper : Component {
  void FixedUpdate() override { ++g_calls; }
};
// Overrides only Awake itself, so a positive answer has to come from FixedStepper.
struct InheritsFixedStep : FixedStepper {
  void Awake() override {}
};
struct LateOnly : Component {
  void LateUpdate() override { ++g_calls; }
};
// Neither its own OnEnable nor the inherited Start is a per-frame hook, so the answer stays
// negative.
struct InheritsNothing : StartsOnly {
  void OnEnable() override {}
};

// The class decides, through every base between it and Component.
static_assert(!kOverridesFrameHook<Component>);
static_assert(!kOverridesFrameHook<StartsOnly>);
static_assert(kOverridesFrameHook<FixedStepper>);
static_assert(kOverridesFrameHook<InheritsFixedStep>);
static_assert(kOverridesFrameHook<LateOnly>);
static_assert(!kOverridesFrameHook<InheritsNothing>);
// Engine and game classes: renderers and images do nothing per frame; a particle system
// updates (its base does not), a scroll rect lays out late (its UI base does not); a screen's
// base overrides none of the hooks.
static_assert(!kOverridesFrameHook<MeshRenderer>);
static_assert(!kOverridesFrameHook<Image>);
static_assert(kOverridesFrameHook<ParticleSystem>);
static_assert(kOverridesFrameHook<ScrollRect>);
static_assert(!kOverridesFrameHook<UIStart>);

class FrameUpdatesTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = 0; }
  Engine engine;
};

TEST_F(FrameUpdatesTest, AddedComponentsCarryTheirClassAnswer) {
  auto* go = GameObject::Create("a");
  EXPECT_FALSE(go->AddComponent<StartsOnly>()->wantsFrameUpdates());
  EXPECT_TRUE(go->AddComponent<InheritsFixedStep>()->wantsFrameUpdates());
  EXPECT_TRUE(go->AddComponent<LateOnly>()->wantsFrameUpdates());
  EXPECT_FALSE(go->AddComponent<InheritsNothing>()->wantsFrameUpdates());
}

TEST_F(FrameUpdatesTest, RegistryMadeAndCopiedComponentsCarryTheirClassAnswer) {
  struct Case {
    const char* type;
    bool updates;
  };
  for (const Case& c : {Case{"MeshRenderer", false}, Case{"Image", false}, Case{"ParticleSystem", true},
                        Case{"ScrollRect", true}, Case{"UIStart", false}}) {
    SCOPED_TRACE(c.type);
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(c.type);
    // Stops the test on an unregistered name, because the entry is dereferenced next.
    ASSERT_NE(entry, nullptr);
    auto made = entry->make();
    EXPECT_EQ(made->wantsFrameUpdates(), c.updates);
    // The copy is asked separately: make and clone are reached through a type name, without the
    // class being known here as it is in AddComponent<T>.
    EXPECT_EQ(entry->clone(*made)->wantsFrameUpdates(), c.updates);
  }
}

TEST_F(FrameUpdatesTest, ComponentsOutsideTheFrameListStillStart) {
  auto* go = GameObject::Create("a");
  go->AddComponent<StartsOnly>();
  go->AddComponent<InheritsNothing>();
  engine.Tick(0.016f);
  // One Start from each component, the second inherited from StartsOnly. The count must stay at 2
  // after another tick, as Start runs once.
  EXPECT_EQ(g_calls, 2);
  engine.Tick(0.016f);
  EXPECT_EQ(g_calls, 2);
}

TEST_F(FrameUpdatesTest, InheritedAndLateHooksRunEachFrame) {
  auto* go = GameObject::Create("a");
  go->AddComponent<LateOnly>();
  engine.Tick(0.016f);
  engine.Tick(0.016f);
  EXPECT_EQ(g_calls, 2);
  // Counting starts afresh: the next tick gives one LateUpdate plus at least one FixedUpdate,
  // hence at least 2.
  g_calls = 0;
  go->AddComponent<InheritsFixedStep>();
  engine.Tick(1.0f);  // at least one fixed step, whatever the step length
  EXPECT_GE(g_calls, 2);
}

}  // namespace
