/*
 * Checks a button that filters its presses by a minimum interval, a one-shot mode and the
 * interactable and enabled states. Presses come from direct calls, simulated taps and the submit
 * event, and listeners record which ones got through. The timing tests tick the engine up to a
 * chosen moment and then press.
 */
#include "game/widgets/qrl_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_fixture.h"

namespace {

using namespace engine;

class QrlButtonTest : public ui_test::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Image* image = ImageBox("Button", {0, 0}, {200, 100});
    button = image->gameObject().AddComponent<QrlButton>();
    button->onClick().AddListener([this] { fired.push_back(Time::realtimeSinceStartup()); });
    Frame();
  }
  // Advances real time to `seconds` since start-up.
  void RunTo(double seconds) {
    while (Time::realtimeSinceStartup() < seconds - 1e-6) engine.Tick(0.05f);
  }
  QrlButton* button = nullptr;
  std::vector<double> fired;
};

struct PressCase {
  const char* name;
  bool touchOnce;
  float interval;
  std::vector<double> presses;
  size_t expectedFires;
};

TEST_F(QrlButtonTest, PressTable) {
  // The interval runs from the last accepted press: 5.4 is 0.4 after 5.0 and is dropped, while 6.1
  // is 1.1 after it and fires. In the last row 200 is well past the interval of 100, so only
  // touchOnce can hold that press back.
  const PressCase cases[] = {
      {"interval 1: 5.0 and 6.1 fire, 5.4 is too soon", false, 1, {5.0, 5.4, 6.1}, 2},
      {"no interval: every press fires", false, 0, {0.2, 0.25, 0.3}, 3},
      {"the first press fires even before one interval has passed", false, 10, {0.5, 1.0}, 1},
      {"touchOnce: only the first press ever", true, 0, {1.0, 2.0, 3.0}, 1},
      {"touchOnce with a long interval: the first press is not lost", true, 100, {0.5, 200}, 1},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = CreateUIObject("Button", &canvas->transform());
    go->AddComponent<Image>();
    auto* b = go->AddComponent<QrlButton>();
    b->touchOnce = c.touchOnce;
    b->repeatInterval = c.interval;
    size_t count = 0;
    b->onClick().AddListener([&] { ++count; });
    // Times from now; no press has been taken yet.
    double base = Time::realtimeSinceStartup();
    for (double at : c.presses) {
      RunTo(base + at);
      b->Press();
    }
    EXPECT_EQ(count, c.expectedFires);
  }
}

TEST_F(QrlButtonTest, AcceptedPressesAreTimedOnTheRealClock) {
  button->repeatInterval = 1;
  RunTo(5.0);
  button->Press();
  RunTo(5.4);
  // A dropped press must not restart the interval: 6.1 is only 0.7 after this one, but 1.1 after
  // the accepted press at 5.0.
  button->Press();
  RunTo(6.1);
  button->Press();
  ASSERT_EQ(fired.size(), 2u);
  // The clock advances in steps of 0.05, so a press can land up to one step late; 0.06 covers
  // that.
  EXPECT_NEAR(fired[0], 5.0, 0.06);
  EXPECT_NEAR(fired[1], 6.1, 0.06);
  EXPECT_NEAR(button->curTime, 6.1, 0.06);
}

TEST_F(QrlButtonTest, ATapFiresButNotWhenDisabledOrInactive) {
  Tap(Screen({0, 0}));
  EXPECT_EQ(fired.size(), 1u);
  button->interactable = false;
  Tap(Screen({0, 0}));
  EXPECT_EQ(fired.size(), 1u);
  // Restored so that the disabled component alone can stop the next press.
  button->interactable = true;
  button->SetEnabled(false);
  button->Press();
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(QrlButtonTest, SubmitPressesAndShowsThePressedStateForTheFade) {
  button->colors.fadeDuration = 0.1f;
  BaseEventData e;
  button->OnSubmit(e);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_TRUE(IsSequenceRunning(*button, "OnFinishSubmit"));
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FALSE(IsSequenceRunning(*button, "OnFinishSubmit"));
}

}  // namespace
