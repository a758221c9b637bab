// The step animator: start states, tweens back to the saved pose, completion timing.
#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui_animator.h"

namespace {

using engine::Vector3;

// Sets up a panel to be animated and a separate holder that carries the animator. They are
// siblings, so hiding the holder stops the animator without hiding the panel.
class UIAnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = engine::CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    panel = engine::CreateUIObject("Panel", &canvas->transform());
    rect = static_cast<engine::RectTransform*>(&panel->transform());
    rect->sizeDelta = {400, 300};
    image = panel->AddComponent<engine::Image>();
    holder = engine::CreateUIObject("Animated", &canvas->transform());
    // Inactive before the animator is added, so that a test can fill in the steps and flags before
    // the first showing.
    holder->SetActive(false);
    animator = holder->AddComponent<UIAnimator>();
    // Gives the canvas and its scaler one frame before a test reads the panel's pose.
    engine.Tick(kFrame);
  }
  // Appends a step that acts on the panel. dur is the length of the tween and completeTime the
  // moment the step counts as complete; the two are independent. The returned reference points
  // into the effects list, and a later push_back may move the entries, so tests keep it only when
  // they add no further step.
  UIEffect& Step(UIAnimatorType action, float dur, float completeTime) {
    UIEffect e;
    e.target = &panel->transform();
    e.action = action;
    e.dur = dur;
    e.completeTime = completeTime;
    animator->effects.push_back(e);
    return animator->effects.back();
  }
  void Run(float seconds) {
    // The small margin absorbs rounding in the summed time: half a second is 30 frames, and a sum
    // just short of 0.5 must not add another.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Tick(kFrame);
  }
  static constexpr float kFrame = 1.0f / 60;
  engine::Engine engine;
  engine::GameObject *canvas, *panel, *holder;
  engine::RectTransform* rect;
  engine::Image* image;
  UIAnimator* animator;
};

TEST_F(UIAnimatorTest, FadeInFromLeftStartsInvisibleOffScreenAndSlidesBack) {
  // Taken before the holder is shown, because showing it moves the panel at once.
  Vector3 home = rect->localPosition();
  Step(UIAnimatorType::FadeInFromLeft, 0.5f, 0.5f);
  Step(UIAnimatorType::Shrink, 0.25f, 0);
  animator->isAutoPlay = true;
  holder->SetActive(true);
  // No frame has run since the holder was shown, so the start state is applied during activation
  // and the panel is not drawn at its resting place first.
  EXPECT_FLOAT_EQ(image->color.a, 0);
  // One panel width beyond the screen's left edge, in the panel's parent space.
  Vector3 leftEdge = panel->transform().parent()->InverseTransformPoint({0, 0, 0});
  EXPECT_NEAR(rect->localPosition().x, leftEdge.x - 400, 1e-3);
  Run(0.5f);
  EXPECT_NEAR(rect->localPosition().x, home.x, 1e-3);
  EXPECT_NEAR(image->color.a, 1, 1e-4);
  // The shrink step started when the first completed and ends at (0, 0, 1).
  Run(0.3f);
  // Compared exactly: the tween has to land on its end value, and z keeps its 1.
  EXPECT_EQ(rect->localScale(), Vector3(0, 0, 1));
}

TEST_F(UIAnimatorTest, SecondShowStartsFromTheSavedPoses) {
  // The grow tween ends at 0.2 but its step completes at 0.5, when the shrink begins; that ends at
  // 0.7, inside the 0.9 seconds run below.
  Step(UIAnimatorType::Grow, 0.2f, 0.5f);
  Step(UIAnimatorType::Shrink, 0.2f, 0.2f);
  animator->isAutoPlay = true;
  holder->SetActive(true);
  Run(0.9f);
  EXPECT_EQ(rect->localScale(), Vector3(0, 0, 1));
  holder->SetActive(false);
  holder->SetActive(true);
  // The second showing goes back to the grow step's start at once, with z at 0 too, unlike the
  // shrink's end.
  EXPECT_EQ(rect->localScale(), Vector3(0, 0, 0));
  // Long enough for the grow tween, and short of 0.5, when the shrink would start again. Had the
  // pose been saved anew on this showing, the panel would have grown back to the shrunken scale.
  Run(0.3f);
  EXPECT_NEAR(rect->localScale().x, 1, 1e-4);  // grew back to the pose saved the first time
}

TEST_F(UIAnimatorTest, ZeroCompleteTimeHidesTheTargetInTheSameFrame) {
  auto* target = engine::CreateUIObject("ToHide", &canvas->transform());
  animator->showHideTarget = &target->transform();
  // The fade would take a second, but the step completes at time 0, so the target is already
  // hidden when StartEffect returns, without a tick.
  UIEffect& e = Step(UIAnimatorType::FadeOut, 1, 0);
  e.onComplete = UIAnimatorCallbackType::HideTarget;
  holder->SetActive(true);
  animator->StartEffect(nullptr);
  EXPECT_FALSE(target->activeSelf());
}

TEST_F(UIAnimatorTest, CallbackCompletionRunsTheStartEffectCallbackOnly) {
  UIEffect& e = Step(UIAnimatorType::None, 0, 0);
  e.onComplete = UIAnimatorCallbackType::Callback;
  int calls = 0;
  holder->SetActive(true);
  animator->StartEffect([&](engine::Transform* t) {
    // No showHideTarget is set in this test, and the callback receives null.
    EXPECT_EQ(t, nullptr);
    ++calls;
  });
  EXPECT_EQ(calls, 1);
  // Set only now, so the first activation above did not play the list by itself. The replay must
  // not reuse the callback passed to the earlier StartEffect.
  animator->isAutoPlay = true;
  holder->SetActive(false);
  holder->SetActive(true);  // auto-play has no callback
  EXPECT_EQ(calls, 1);
}

TEST_F(UIAnimatorTest, HidingTheAnimatorStopsThePendingCompletion) {
  auto* target = engine::CreateUIObject("ToShow", &canvas->transform());
  target->SetActive(false);
  animator->showHideTarget = &target->transform();
  UIEffect& e = Step(UIAnimatorType::FadeIn, 0.2f, 0.5f);
  e.onComplete = UIAnimatorCallbackType::ShowTarget;
  holder->SetActive(true);
  animator->StartEffect(nullptr);
  // The fade is over by now, but the completion that would show the target is still due at 0.5.
  Run(0.2f);
  holder->SetActive(false);
  // Brings the total to 0.7, past the time of the cancelled completion.
  Run(0.5f);
  EXPECT_FALSE(target->activeSelf());
}

TEST_F(UIAnimatorTest, ATemplateWiresTheStepCompletionEvent) {
  // After half a second the popup's step hides the badge and starts the star's own list, which
  // shows the glow. Paths are counted from the template's root, even in a nested component: the
  // star names its own child as "Star/Glow".
  const char* kTemplate = R"({ "name": "Popup", "layer": "UI", "rect": { "size": [100, 100] },
    "components": [ { "type": "UIAnimator", "effects": [
      { "action": 0, "completeTime": 0.5, "eventComplete": [
          { "target": "Badge", "method": "SetActive", "argument": "false" },
          { "target": "Star", "component": "UIAnimator", "method": "StartEffect" } ] } ] } ],
    "children": [
      { "name": "Badge", "layer": "UI", "rect": { "size": [10, 10] } },
      { "name": "Star", "layer": "UI", "rect": { "size": [10, 10] },
        "components": [ { "type": "UIAnimator", "showHideTarget": "Star/Glow",
                          "effects": [ { "action": 0, "onComplete": 2 } ] } ],
        "children": [ { "name": "Glow", "layer": "UI", "active": false, "rect": { "size": [5, 5] } } ] } ] })";
  auto prefab = engine::Prefab::FromJson(engine::Json::parse(kTemplate), "Prefabs/UI/Popup");
  engine::GameObject* original = prefab->Instantiate(&canvas->transform());
  engine::GameObject* popup =
      engine::Instantiate(*original, &canvas->transform());  // a copy re-points the calls
  original->SetActive(false);
  auto* first = popup->GetComponent<UIAnimator>();
  // Checked with ASSERT because the lines below depend on the template's calls having been wired.
  ASSERT_EQ(first->effects.at(0).eventComplete.calls.size(), 2u);
  std::vector<std::string> order;
  // Records the badge's state at the moment it runs, which reveals whether the template's calls
  // came before this listener or after it.
  first->effects[0].eventComplete.AddListener([&](UIAnimator& a) {
    EXPECT_EQ(&a, first);
    order.push_back(popup->transform().Find("Badge")->gameObject().activeSelf() ? "badge shown"
                                                                                : "badge hidden");
  });
  first->StartEffect(nullptr);
  auto& glow = popup->transform().Find("Star/Glow")->gameObject();
  // Starting the list fires nothing yet; the step's calls wait for its completion time.
  EXPECT_TRUE(popup->transform().Find("Badge")->gameObject().activeSelf());
  EXPECT_FALSE(glow.activeSelf());
  Run(0.6f);
  // The template's calls ran first (the badge hid, the star's own list showed its glow), then code's.
  EXPECT_FALSE(popup->transform().Find("Badge")->gameObject().activeSelf());
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_EQ(order, (std::vector<std::string>{"badge hidden"}));
  EXPECT_TRUE(original->transform().Find("Badge")->gameObject().activeSelf());  // the original is untouched
}

TEST_F(UIAnimatorTest, ABadCallInATemplateIsAnAssetError) {
  struct Case {
    const char* call;
    const char* what;
  };
  // Each entry spoils one part of a call: method, component, missing method, path. Without a
  // "component" the method is looked up on the GameObject itself, as the first message shows.
  const Case cases[] = {
      {R"({ "target": ".", "method": "Explode" })", "\"GameObject\" has no method \"Explode\""},
      {R"({ "target": ".", "component": "Nothing", "method": "StartEffect" })", "unknown component type"},
      {R"({ "target": "." })", "needs a \"method\""},
      {R"({ "target": "Nowhere", "method": "SetActive", "argument": "true" })", "no object at path"},
  };
  for (const auto& c : cases) {
    // Wraps the call in the smallest template that can hold it, as the first call of the first
    // step.
    std::string text =
        std::string(R"({ "components": [ { "type": "UIAnimator", "effects": [ { "eventComplete": [ )") +
        c.call + " ] } ] } ] }";
    try {
      // Parsing and instantiating share the try block, so the error may come from either stage.
      engine::Prefab::FromJson(engine::Json::parse(text), "Prefabs/UI/Bad")->Instantiate();
      // Reached only when nothing was thrown.
      ADD_FAILURE() << c.call;
    } catch (const engine::AssetError& e) {
      // The message has to give both the asset's path and the place inside its JSON, followed by
      // the reason checked next.
      EXPECT_NE(std::string(e.what()).find("Prefabs/UI/Bad at /components/0/effects/0/eventComplete/0"),
                std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
    }
  }
}

TEST_F(UIAnimatorTest, AListThatRestartsItselfAtOnceIsStoppedNotOverflowed) {
  // The step's completion calls StartEffect on its own animator, so each run of the list sets off
  // the next within the same call.
  const char* kTemplate = R"({ "name": "Loop", "layer": "UI", "rect": { "size": [10, 10] },
    "components": [ { "type": "UIAnimator", "effects": [
      { "action": 0, "eventComplete": [ { "target": ".", "component": "UIAnimator", "method": "StartEffect" } ] } ] } ] })";
  engine::GameObject* loop = engine::Prefab::FromJson(engine::Json::parse(kTemplate), "Prefabs/UI/Loop")
                                 ->Instantiate(&canvas->transform());
  // The error is expected, so it is kept out of the test output; the hook still receives it.
  engine::Log::SetEchoEnabled(false);
  std::vector<std::string> errors;
  int hook = engine::Log::AddHook([&](engine::LogType type, const std::string& message, const std::string&) {
    if (type == engine::LogType::Error) errors.push_back(message);
  });
  loop->GetComponent<UIAnimator>()->StartEffect(nullptr);
  // The hook and the echo are put back before the ASSERT, which leaves the function on failure and
  // would otherwise leave both changed for later tests.
  engine::Log::RemoveHook(hook);
  engine::Log::SetEchoEnabled(true);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("without end"), std::string::npos) << errors[0];
}

}  // namespace
