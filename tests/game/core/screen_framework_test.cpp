// The screen registry, the screen hooks, the large-screen rule and the toast service, on the
// real main scene.
#include <gtest/gtest.h>

#include "engine/assets/component_registry.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/core/event_manager.h"
#include "game/core/ui_call_back.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_tips.h"
#include "game/core/ui_tips_manager.h"
#include "support/harness.h"

// Hide hooks by screen name, counted past the screen's own life.
std::map<std::string, int> g_hides;

// Counts its own hook calls, so a test can tell a reopened instance (awakes stays 1, enables
// grows) from a new one, whose counters start at zero.
class FrameworkProbeScreen : public UIBase {
 public:
  int awakes = 0, enables = 0, hides = 0, heard = 0;
  void OnAwake() override { ++awakes; }
  void OnEnableUI() override { ++enables; }
  void OnDestoryUI() override {
    ++hides;
    // The member counter dies with the object; this one, keyed by the object's name, can still be
    // read after destruction.
    ++g_hides[gameObject().name()];
  }
  void Hear() { ++heard; }

 protected:
  // Adding and removing must name the same event, object and method, or the handler would stay
  // subscribed while the screen is hidden.
  void AddEventHandlers() override { EventManager::AddEvent("ProbeEvent", this, &FrameworkProbeScreen::Hear); }
  void RemoveEventHandlers() override { EventManager::RemoveEvent("ProbeEvent", this, &FrameworkProbeScreen::Hear); }
};
// Prefab JSON names its components by string, so the type has to be registered before a probe
// template can be built.
ENGINE_REGISTER_COMPONENT(FrameworkProbeScreen);

namespace {

using testing_support::Harness;

// Registers a probe template under the folder that screens are opened from. The extra components
// are spliced in straight after the first one, so the text must begin with a comma, as in
// ,{"type":"Image"}.
void RegisterScreen(const std::string& name, const std::string& extraComponents = "") {
  engine::Resources::RegisterPrefab(
      "Prefabs/UI/" + name,
      engine::Prefab::FromJson(engine::Json::parse(R"({"name":"x","rect":{"size":[200,100]},"components":[)"
                                                   R"({"type":"FrameworkProbeScreen"})" +
                                                   extraComponents + "]}"),
                               name));
}

// The harness is a member, so the game already exists when SetUp registers the templates and runs
// two frames.
class ScreenFrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterScreen("ProbeA");
    RegisterScreen("ProbeB");
    h.Run("frames 2");
  }
  // Templates and screen size are static state that would carry over into the next test. ProbeC is
  // listed although just one test registers it.
  void TearDown() override {
    for (const char* name : {"ProbeA", "ProbeB", "ProbeC"})
      engine::Resources::UnregisterPrefab(std::string("Prefabs/UI/") + name);
    engine::Screen::Set(1080, 1920, 0);
  }
  UIManager& ui() { return *UIManager::Instance(); }
  // Gives null when the opened screen is not a probe.
  FrameworkProbeScreen* Probe(const std::string& name) { return dynamic_cast<FrameworkProbeScreen*>(ui().OpenUI(name, false)); }
  Harness h;
};

TEST_F(ScreenFrameworkTest, ReopeningAHiddenScreenShowsItAgainInFront) {
  FrameworkProbeScreen* a = Probe("ProbeA");
  Probe("ProbeB");
  a->gameObject().SetActive(false);
  // Deactivating the object runs the hide hook at once, with no frame in between.
  EXPECT_EQ(a->hides, 1);
  EXPECT_EQ(Probe("ProbeA"), a);
  EXPECT_EQ(a->awakes, 1);
  EXPECT_EQ(a->enables, 2);
  // The last sibling is the one in front, so the index must be childCount - 1.
  EXPECT_EQ(a->transform().GetSiblingIndex(), a->transform().parent()->childCount() - 1);
  // Already shown: only brought to the front.
  Probe("ProbeB");
  Probe("ProbeA");
  EXPECT_EQ(a->enables, 2);
}

TEST_F(ScreenFrameworkTest, CloseAllThenHomeLeavesOnlyHomeShownAndKeepsRegistrations) {
  Probe("ProbeA");
  ui().OpenUI("ProbeB", true);
  ui().CloseAllUI();
  ui().OpenUI("UIStart", false);
  // The closed probes are still listed as hidden: CloseAllUI hides screens without dropping them
  // from the registry.
  EXPECT_EQ(h.Output("print-screens"), "ProbeA hidden\nProbeB hidden\nUIStart active\n");
}

TEST_F(ScreenFrameworkTest, DestroyingAShownScreenHidesTwiceAndTheNextOpenMakesANewOne) {
  engine::Ref<FrameworkProbeScreen> a(Probe("ProbeA"));
  // Earlier hides of a ProbeA in the same process would otherwise be added to the two expected
  // here.
  g_hides.clear();
  ui().DestroyUI("ProbeA");
  // The registry forgets the screen at once, while the object itself is looked for after a frame
  // has run.
  EXPECT_FALSE(ui().GetUIIsOpened("ProbeA"));
  h.Run("frames 1");
  EXPECT_FALSE(a);
  EXPECT_EQ(g_hides["ProbeA"], 2);
  FrameworkProbeScreen* again = Probe("ProbeA");
  EXPECT_EQ(again->awakes, 1);
  EXPECT_EQ(again->enables, 1);
}

TEST_F(ScreenFrameworkTest, AScreenHearsItsEventsEachTimeItIsShown) {
  FrameworkProbeScreen* a = Probe("ProbeA");
  EventManager::DispatchEvent("ProbeEvent");
  a->gameObject().SetActive(false);
  EventManager::DispatchEvent("ProbeEvent");
  Probe("ProbeA");
  EventManager::DispatchEvent("ProbeEvent");
  // Three dispatches, two heard: one while shown, none while hidden, one after reopening. A
  // subscription doubled by reopening would make it three.
  EXPECT_EQ(a->heard, 2);
}

TEST_F(ScreenFrameworkTest, MissingTemplateOrCallbackHolderIsAnErrorAndRegistersNothing) {
  EXPECT_THROW(ui().OpenUI("NoSuchScreen", false), std::runtime_error);
  EXPECT_FALSE(ui().GetUIIsOpened("NoSuchScreen"));
  // ProbeA has a template but no UICallBack component, so a callback has nowhere to go and opening
  // throws.
  EXPECT_THROW(ui().OpenUI(
                   "ProbeA", [] {}, false),
               std::runtime_error);
}

TEST_F(ScreenFrameworkTest, CallbackGoesToTheScreensCallbackButton) {
  engine::Resources::RegisterPrefab(
      "Prefabs/UI/ProbeC",
      engine::Prefab::FromJson(engine::Json::parse(R"({"name":"x","rect":{"size":[300,200]},
        "components":[{"type":"FrameworkProbeScreen"},{"type":"Image"},{"type":"Button"},
                      {"type":"UICallBack","btnCallback":"."}]})"),
                               "ProbeC"));
  int ran = 0;
  ui().OpenUI(
      "ProbeC", [&] { ++ran; }, false);
  // The button sits on the screen's root object, so the tap names the screen itself.
  h.Run("frames 1\ntap ProbeC");
  EXPECT_EQ(ran, 1);
}

TEST_F(ScreenFrameworkTest, LargeScreenRuleCentresOnTabletsOnly) {
  struct Case {
    int w, h;
    float dpi;
    bool centred;
  };
  // At 264 dpi, 2048x1536 has a diagonal of 2560 pixels, about 9.7 inches; 1080x2340 at 400 dpi
  // comes to about 6.4. The last case repeats the tablet's pixels with a density of 0 and must not
  // be centred, so resolution alone does not decide.
  const Case cases[] = {{2048, 1536, 264, true}, {1080, 2340, 400, false}, {2048, 1536, 0, false}};
  for (const auto& c : cases) {
    engine::Screen::Set(c.w, c.h, c.dpi);
    auto* obj = engine::CreateUIObject("elem");
    auto* rect = static_cast<engine::RectTransform*>(&obj->transform());
    // Starts stretched over the parent. The rule either replaces this with a fixed 1080x1920 box
    // anchored at the middle or leaves the anchors off centre.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    IAdaptiveEvent rule;
    rule.Adaptive(*obj);
    EXPECT_EQ(rect->sizeDelta == engine::Vector2(1080, 1920), c.centred)
        << c.w << "x" << c.h << " @" << c.dpi;
    EXPECT_EQ(rect->anchorMin == engine::Vector2(0.5f, 0.5f), c.centred);
  }
}

TEST_F(ScreenFrameworkTest, FirstToastOfTheRunIsShownOnceTheToastScreenExists) {
  // The text is read two frames after the request, so the message must be kept until the toast
  // screen can show it.
  UITipsManager::Instance->ShowTips("NO ADS!", 1);
  h.Run("frames 2");
  EXPECT_EQ(h.Output("print UITips/txtTips"), "UITips/txtTips: NO ADS!\n");
  EXPECT_EQ(h.Output("print UITips"), "UITips: active\n");
}

}  // namespace
