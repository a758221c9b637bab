// Buttons that screens switch on and off look the way they answer: the disabled look exactly
// while they cannot be pressed, and their own look again as soon as they can.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/data_mgr.h"
#include "game/core/event_manager.h"
#include "game/core/event_name.h"
#include "game/core/ui_manager.h"
#include "game/menus/ui_retention.h"
#include "game/menus/ui_shop.h"
#include "game/menus/ui_sign_in.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Whether the button is drawn in its disabled look, whichever transition its template gives it.
bool DrawnDisabled(const engine::Selectable& button) {
  // A button without a target graphic has nothing to draw a disabled look on, so it counts as not
  // drawn disabled.
  const engine::Graphic* target = button.targetGraphic.get();
  if (!target) return false;
  switch (button.transition) {
    case engine::Selectable::Transition::SpriteSwap: {
      const auto* image = dynamic_cast<const engine::Image*>(target);
      // Without a disabled sprite there is no look to compare, and the answer is false.
      return image && button.spriteState.disabledSprite &&
             image->activeSprite() == button.spriteState.disabledSprite.get();
    }
    case engine::Selectable::Transition::ColorTint: {
      const engine::Color c = button.colors.disabledColor;
      // The multiplier scales alpha as well as the colours: a disabled grey of 0.5 with multiplier
      // 2 must be drawn as 1. A tint still on its way there does not match.
      const float m = button.colors.colorMultiplier;
      return target->renderTint() == engine::Color(c.r * m, c.g * m, c.b * m, c.a * m);
    }
    // With any other transition a disabled button fails ExpectLooksAsItAnswers, as no look tells
    // it apart.
    default:
      return false;
  }
}

class ButtonLookTest : public ::testing::Test {
 protected:
  // The clock is fixed because the sign-in screen depends on the current day.
  void SetUp() override { h.Run("clock 2026-05-04 10:00:00\nframes 3\nwait 1"); }
  template <class T>
  T* Open(const char* name, bool popUp = true) {
    // A screen of another type gives null, which the tests assert against before using it.
    auto* screen = dynamic_cast<T*>(UIManager::Instance()->OpenUI(name, nullptr, popUp));
    h.Run("wait 0.5");
    return screen;
  }
  static void ExpectLooksAsItAnswers(const engine::Selectable& button, bool interactable) {
    EXPECT_EQ(button.IsInteractable(), interactable);
    // The look must be the opposite of the answer in both directions, so a button stuck in its
    // disabled look fails too.
    EXPECT_EQ(DrawnDisabled(button), !interactable);
  }
  Harness h;
};

TEST_F(ButtonLookTest, RateLooksDisabledUntilAStarIsChosenThenLooksLikeItself) {
  auto* rate = Open<UIRate>("UIRate");
  ASSERT_NE(rate, nullptr);
  ASSERT_TRUE(rate->btnOk);
  ExpectLooksAsItAnswers(*rate->btnOk, false);
  h.Run("tap UIRate/BG/Stars/Star3\nframes 1");
  ExpectLooksAsItAnswers(*rate->btnOk, true);
  // No frame runs after this call, so state and look must both change within it.
  rate->GetStars(0);
  ExpectLooksAsItAnswers(*rate->btnOk, false);
}

TEST_F(ButtonLookTest, TheNextDayButtonLooksDisabledOnceEveryDayIsClaimed) {
  DataMgr::playerData.reciveSignDays = UISignIn::kDays;
  // The last claim lies three days before the fixture's clock, so waiting for tomorrow cannot be
  // what disables the button. Both fields are set before the screen opens and reads them.
  DataMgr::playerData.lastReciveSignDate = "2026-05-01-10:00:00";
  auto* signIn = Open<UISignIn>("UISignIn");
  ASSERT_NE(signIn, nullptr);
  ASSERT_TRUE(signIn->btnNextDay->gameObject().activeSelf());
  ExpectLooksAsItAnswers(*signIn->btnNextDay, false);
}

TEST_F(ButtonLookTest, TheShopsVipButtonFollowsTheVipState) {
  DataMgr::playerData.isVip = true;
  auto* shop = Open<UIShop>("UIShop", false);
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->btnVip);
  ExpectLooksAsItAnswers(*shop->btnVip, false);
  DataMgr::playerData.isVip = false;
  // Writing the record directly notifies no one; the shop learns of the change through this event.
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  h.Run("frames 1");
  ExpectLooksAsItAnswers(*shop->btnVip, true);
}

}  // namespace
