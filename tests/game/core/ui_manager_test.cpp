/*
 * Drives the screen registry through its public calls, with small probe screens built from JSON
 * templates instead of the real menus. The fixture registers the templates before a test opens
 * anything, and each probe appends its lifecycle hooks to one shared list. The tests compare that
 * list, the parent canvas, the sibling order and the registry's answers after opening, hiding,
 * reopening and destroying screens. The last test leaves the registry aside and checks how a
 * call-back panel lays itself out on different displays.
 */
#include "game/core/ui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/assets/prefab.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui_call_back.h"
#include "screen_fixture.h"

namespace {

using namespace engine;

// Points at the running fixture's list. Screens are created from JSON by type name, so a test has
// no constructor through which to hand them the list.
std::vector<std::string>* g_hooks = nullptr;

class ProbeScreen : public UIBase {
 public:
  void OnAwake() override { Note("OnAwake"); }
  void OnEnableUI() override { Note("OnEnableUI"); }
  void OnDestoryUI() override { Note("OnDestoryUI"); }
  void Note(const char* hook) {
    if (g_hooks) g_hooks->push_back(gameObject().name() + "." + hook);
  }
  void Refresh() { ++refreshes; }
  int refreshes = 0;

 protected:
  // Adding and removing name the same event, object and method, so the removal matches the
  // registration made here.
  void AddEventHandlers() override {
    EventManager::AddEvent("OnPlayerDataChange", this, &ProbeScreen::Refresh);
  }
  void RemoveEventHandlers() override {
    EventManager::RemoveEvent("OnPlayerDataChange", this, &ProbeScreen::Refresh);
  }
};
ENGINE_REGISTER_COMPONENT(ProbeScreen);

class UIManagerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    g_hooks = &hooks;
    for (const char* name : {"UIStart", "UISetting", "UIShop"}) Template(name, false);
    Template("UIRate", true);
  }
  // Registers a full-stretch screen with one button child under the "Prefabs/UI/" path. The JSON
  // names the object "x" whatever the template is called, so a hook logged as "x." ran before the
  // object received its screen name.
  void Template(const std::string& name, bool withCallBack) {
    Json doc =
        Json::parse(R"({ "name": "x", "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "size": [0,0] },
                               "components": [ { "type": "ProbeScreen" } ],
                               "children": [ { "name": "btn", "rect": { "size": [100, 100] },
                                               "components": [ { "type": "Image" }, { "type": "Button" } ] } ] })");
    // The binding names the child "btn", which becomes the button that runs the callback passed to
    // OpenUI.
    if (withCallBack) doc["components"].push_back(Json{{"type", "UICallBack"}, {"btnCallback", "btn"}});
    Resources::RegisterPrefab("Prefabs/UI/" + name, Prefab::FromJson(doc, name));
  }
  void TearDown() override {
    // Cleared before the base teardown, so hooks that run from here on record nothing and no probe
    // can write to the list once the fixture is gone.
    g_hooks = nullptr;
    ScreenTest::TearDown();
  }
  std::vector<std::string> hooks;
  using V = std::vector<std::string>;
};

TEST_F(UIManagerTest, OpenCreatesOnceUnderTheChosenCanvasAndBringsToFront) {
  UIBase* start = manager->OpenUI("UIStart", false);
  UIBase* setting = manager->OpenUI("UISetting", false);
  UIBase* rate = manager->OpenUI("UIRate", true);
  EXPECT_EQ(start->gameObject().name(), "UIStart");
  EXPECT_EQ(start->transform().parent(), &mainCanvas->transform());
  EXPECT_EQ(rate->transform().parent(), &popCanvas->transform());
  // Two screens share the main canvas, UIStart at 0 and UISetting at 1; UIRate sits on the other
  // canvas and does not count. Reopening UIStart below moves it to index 1.
  EXPECT_EQ(setting->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(manager->OpenUI("UIStart", true), start);  // the pop-up flag of an existing screen is ignored
  EXPECT_EQ(start->transform().parent(), &mainCanvas->transform());
  EXPECT_EQ(start->transform().GetSiblingIndex(), 1);
  EXPECT_NE(start->canvasGroup.get(), nullptr);
  // Three screens were created, giving three pairs of hooks. The second request for UIStart adds
  // none, because the screen was already shown.
  EXPECT_EQ(hooks,
            (V{"x.OnAwake", "x.OnEnableUI", "x.OnAwake", "x.OnEnableUI", "x.OnAwake", "x.OnEnableUI"}));
  EXPECT_EQ(UIManager::Instance(), manager);
}

TEST_F(UIManagerTest, HiddenScreenShowsAgainWithoutAwake) {
  UIBase* start = manager->OpenUI("UIStart", false);
  manager->OpenUI("UISetting", false);
  hooks.clear();
  manager->CloseAllUI();
  // Sorted because the order in which CloseAllUI visits the screens is not part of what is
  // checked.
  std::sort(hooks.begin(), hooks.end());
  EXPECT_EQ(hooks, (V{"UISetting.OnDestoryUI", "UIStart.OnDestoryUI"}));
  hooks.clear();
  EXPECT_EQ(manager->OpenUI("UIStart", false), start);
  EXPECT_EQ(hooks, (V{"UIStart.OnEnableUI"}));
  EXPECT_TRUE(manager->GetUIActive("UIStart"));
  EXPECT_FALSE(manager->GetUIActive("UISetting"));
  // Opened means registered, not visible: a hidden screen still counts as opened while GetUIActive
  // is false.
  EXPECT_TRUE(manager->GetUIIsOpened("UISetting"));
  EXPECT_EQ(start->transform().GetSiblingIndex(), 1);
}

TEST_F(UIManagerTest, DestroyingAShownScreenRunsTheHideHookTwiceAndUnregisters) {
  manager->OpenUI("UIShop", false);
  hooks.clear();
  manager->DestroyUI("UIShop");
  Frames(1);
  EXPECT_EQ(hooks, (V{"UIShop.OnDestoryUI", "UIShop.OnDestoryUI"}));
  EXPECT_FALSE(manager->GetUIIsOpened("UIShop"));
  hooks.clear();
  manager->OpenUI("UIShop", false);
  // The first hook is an awake under the template's name, which proves a new object was built
  // rather than the old one shown again.
  EXPECT_EQ(hooks.front(), "x.OnAwake");
  manager->DestroyUI("UINotThere");  // nothing happens
}

TEST_F(UIManagerTest, MissingTemplateAndMissingCallBackAreErrors) {
  EXPECT_THROW(manager->OpenUI("UIRank", false), std::runtime_error);
  EXPECT_FALSE(manager->GetUIIsOpened("UIRank"));
  // UIStart's template has no UICallBack component, so the overload that takes a callback has
  // nothing to attach it to and throws.
  EXPECT_THROW(manager->OpenUI(
                   "UIStart", [] {}, false),
               std::runtime_error);
}

TEST_F(UIManagerTest, CallbackRunsFromTheCallBackButton) {
  int runs = 0;
  UIBase* rate = manager->OpenUI(
      "UIRate", [&] { ++runs; }, true);
  Frames(1);
  rate->gameObject().GetComponent<UICallBack>()->btnCallback->onClick.Invoke();
  EXPECT_EQ(runs, 1);
}

// Three events are sent while the screen is shown, hidden and shown again. A count of 2 proves
// both that hiding removes the handler and that reopening adds it exactly once.
TEST_F(UIManagerTest, ScreenHearsItsEventsWheneverShown) {
  auto* start = static_cast<ProbeScreen*>(manager->OpenUI("UIStart", false));
  EventManager::DispatchEvent("OnPlayerDataChange");
  manager->CloseAllUI();
  EventManager::DispatchEvent("OnPlayerDataChange");
  manager->OpenUI("UIStart", false);
  EventManager::DispatchEvent("OnPlayerDataChange");
  EXPECT_EQ(start->refreshes, 2);
}

TEST_F(UIManagerTest, SecondRegistryIsDestroyed) {
  UIManager* other = GameObject::Create("Other")->AddComponent<UIManager>();
  // The reference turns false once the component is destroyed, so it can be tested after the frame
  // where the raw pointer could not.
  Ref<UIManager> otherRef(other);
  EXPECT_EQ(UIManager::Instance(), manager);
  Frames(1);
  EXPECT_FALSE(otherRef);
}

TEST_F(UIManagerTest, LargeScreenRuleCentresAtPhoneSize) {
  struct Case {
    int w, h;
    float dpi;
    bool centred;
  };
  // The first display has a diagonal of 2560 pixels, about 9.7 inches at 264 dpi. The second has
  // about 2577 pixels but only 6.4 inches at 400 dpi, so pixel count alone does not decide. With a
  // dpi of 0 no physical size can be worked out, and the panel keeps its layout.
  const Case cases[] = {{2048, 1536, 264, true}, {1080, 2340, 400, false}, {2048, 1536, 0, false}};
  for (const Case& c : cases) {
    Screen::Set(c.w, c.h, c.dpi);
    Frames(1);
    // A panel along the top edge, laid out once before the rule applies.
    GameObject* panel = CreateUIObject("panel", &mainCanvas->transform());
    auto* rt = static_cast<RectTransform*>(&panel->transform());
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 300};
    rt->anchoredPosition = {5, -5};
    Frames(1);
    // Adding the component is what brings the rule into play; the frame after it gives the rule
    // time to act.
    panel->AddComponent<UICallBack>();
    Frames(1);
    EXPECT_EQ(rt->sizeDelta == Vector2(1080, 1920), c.centred) << c.w << "x" << c.h << " @" << c.dpi;
    EXPECT_EQ(rt->anchorMin == Vector2(0.5f, 0.5f), c.centred);
    if (c.centred) {
      // Centred on the canvas: its world centre is the canvas's.
      Vector3 corners[4], canvasCorners[4];
      // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the rectangle.
      rt->GetWorldCorners(corners);
      static_cast<RectTransform*>(&mainCanvas->transform())->GetWorldCorners(canvasCorners);
      EXPECT_NEAR((corners[0].x + corners[2].x) / 2, (canvasCorners[0].x + canvasCorners[2].x) / 2, 1e-3);
      EXPECT_NEAR((corners[0].y + corners[2].y) / 2, (canvasCorners[0].y + canvasCorners[2].y) / 2, 1e-3);
    }
  }
}

}  // namespace
