/*
 * Drives the toast, the no-network dialog, the countdown banner and the achievement panel through
 * simulated frames, and sweeps the screen prefabs for buttons without a click sound. Screens come
 * up through the manager's OpenUI or through ShowTips and are then cast to their class, so that
 * the tests read their fields directly. Time moves by Frames(count, seconds), where a frame
 * without a length lasts 1/60 s. A toast's fields can be read only once the toast screen has run a
 * frame, which is why toast tests begin with a throwaway toast or a single frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include "../core/screen_fixture.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio_mgr.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_tips.h"
#include "game/core/universal_button.h"
#include "game/menus/ui_achievement.h"
#include "game/menus/ui_interstitial_ads_tip.h"
#include "game/menus/ui_no_network.h"

namespace {

using namespace engine;

class SmallDialogsTest : public ScreenTest {};

TEST_F(SmallDialogsTest, FirstToastOfARunIsShownOnceTheToastScreenExists) {
  tips->ShowTips("NO ADS!", 1);
  EXPECT_TRUE(manager->GetUIActive("UITips"));
  EXPECT_EQ(Find("UITips")->transform().parent(), &popCanvas->transform());
  Frames(1);  // the toast screen registers itself when it first runs
  auto* toast = dynamic_cast<UITips*>(Find("UITips"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(tips->uiTips.get(), toast);
  // The text was handed over before the screen had registered itself, so the request must have
  // been kept and shown afterwards.
  EXPECT_EQ(toast->txtTips->text, "NO ADS!");
  // The plate fits the text with the toasts' room around it.
  Vector2 text(toast->txtTips->preferredWidth(), toast->txtTips->preferredHeight());
  EXPECT_EQ(toast->recttipBg->rect().size(), text + Vector2(UITips::kPlatePaddingX, UITips::kPlatePaddingY));
}

// "NO ADS!" and every other toast stand on the plate of the other toasts (the interstitial
// warning's): the same rounded, sliced picture in the same colour, as high as it is, with
// room around the text.
TEST_F(SmallDialogsTest, TheToastHasThePanelStyleOfTheOtherToasts) {
  tips->ShowTips("NO ADS!", 1);
  Frames(1);
  // This toast goes to a screen that is already registered, so its plate is sized within the call
  // and can be measured without another frame.
  tips->ShowTips("NO ADS!", 1);
  auto* toast = dynamic_cast<UITips*>(Find("UITips"));
  ASSERT_NE(toast, nullptr);
  // Made straight from the prefab as a style sample; the manager does not know it, so the test
  // destroys it itself.
  GameObject* warning =
      Resources::LoadPrefab("Prefabs/UI/UIInterstitialAdsTip")->Instantiate(&popCanvas->transform());
  auto* style = warning->GetComponent<Image>();
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(toast->bg->sprite, style->sprite);
  EXPECT_EQ(toast->bg->type, style->type);
  EXPECT_EQ(toast->bg->color, style->color);
  const Rect plate = toast->recttipBg->rect();
  const Vector2 text(toast->txtTips->preferredWidth(), toast->txtTips->preferredHeight());
  EXPECT_NEAR(plate.height, warning->GetComponent<RectTransform>()->rect().height, 8);
  // Half a font size of room on the left and right, a quarter above and below: at font size 40 the
  // plate must be at least 40 wider and 20 higher than the text.
  EXPECT_GE(plate.width - text.x, 2 * 0.5f * toast->txtTips->fontSize);
  EXPECT_GE(plate.height - text.y, 2 * 0.25f * toast->txtTips->fontSize);
  DestroyImmediate(warning);
}

// Timeline of a 3 s toast: the text has risen to 50 by 2 s, everything stays opaque until 3 s,
// then text and plate fade together until 4 s.
TEST_F(SmallDialogsTest, ToastStaysRisesFadesAndHides) {
  tips->ShowTips("first", 1);
  Frames(1);
  auto* toast = dynamic_cast<UITips*>(Find("UITips"));
  tips->ShowTips("Recharge succeeded", 3);
  EXPECT_FLOAT_EQ(toast->recttipBg->rect().width, toast->txtTips->preferredWidth() + UITips::kPlatePaddingX);
  // Read before the fade starts, because the later checks measure the plate against its own
  // starting alpha and not against 1.
  const float plateAlpha = toast->bg->color.a;  // the toasts' plate is a little see-through
  EXPECT_LT(plateAlpha, 1);
  Frames(20, 0.1f);  // 2 s
  EXPECT_NEAR(toast->txtTips->transform().localPosition().y, 50, 1e-3);
  EXPECT_FLOAT_EQ(toast->txtTips->color.a, 1);
  Frames(9, 0.1f);  // 2.9 s
  EXPECT_FLOAT_EQ(toast->bg->color.a, plateAlpha);
  Frames(6, 0.1f);  // 3.5 s: half way through the fade, which eases out (the engine's default)
  // A quadratic ease-out leaves (1 - 0.5)^2 = 0.25 of the alpha at half time. One 0.1 s frame
  // earlier it would be 0.36, which is why the tolerance is 0.11.
  EXPECT_NEAR(toast->txtTips->color.a, 0.25f, 0.11f);
  EXPECT_NEAR(toast->bg->color.a, 0.25f * plateAlpha, 0.11f);
  EXPECT_TRUE(toast->gameObject().activeSelf());
  Frames(6, 0.1f);  // past 4 s
  EXPECT_FALSE(toast->gameObject().activeSelf());
  // Hidden: ready for the next toast.
  EXPECT_EQ(toast->txtTips->color, Color::White());
  // The fade's changes must be undone on hiding, or the next toast would start out transparent.
  EXPECT_EQ(toast->bg->color, Color(0, 0, 0, plateAlpha));
}

TEST_F(SmallDialogsTest, NewToastCutsTheRunningOneOff) {
  tips->ShowTips("x", 1);
  Frames(1);
  auto* toast = dynamic_cast<UITips*>(Find("UITips"));
  tips->ShowTips("first toast", 1);
  // Half a second in, the 1 s toast is still up when the next one arrives.
  Frames(30, 1.0f / 60);
  tips->ShowTips("second", 1);
  EXPECT_EQ(toast->txtTips->text, "second");
  // The rise starts again from 0 and does not go on from where the first toast had got to.
  EXPECT_NEAR(toast->txtTips->transform().localPosition().y, 0, 1e-3);
  EXPECT_FLOAT_EQ(toast->recttipBg->rect().width, toast->txtTips->preferredWidth() + UITips::kPlatePaddingX);
  const float plateAlpha = toast->bg->color.a;  // the toasts' plate is a little see-through
  EXPECT_LT(plateAlpha, 1);
  // Characters measure half a font size wide here, so the six letters of "second" at size 40 give
  // 120.
  EXPECT_FLOAT_EQ(toast->txtTips->preferredWidth(), 6 * toast->txtTips->fontSize * 0.5f);
  Frames(70, 1.0f / 60);  // the first toast's fade would have ended by now
  EXPECT_TRUE(toast->gameObject().activeSelf());
}

TEST_F(SmallDialogsTest, TryAgainRunsTheWaitingActionOnlyOnline) {
  auto* dialog = dynamic_cast<UINoNetwork*>(manager->OpenUI("UINoNetwork", true));
  ASSERT_NE(dialog, nullptr);
  int runs = 0;
  dialog->SetCallback([&] { ++runs; });
  Frames(1);
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  dialog->btnTryAgain->onClick.Invoke();
  EXPECT_EQ(runs, 0);
  // A press while offline must not use up the action; it stays stored for a later press.
  EXPECT_TRUE(static_cast<bool>(dialog->callBack));
  // Opening the dialog again without a new callback keeps the stored one, as the single run below
  // shows.
  manager->OpenUI("UINoNetwork", true);
  Application::SetInternetReachability(NetworkReachability::ViaCarrierData);
  dialog->btnTryAgain->onClick.Invoke();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(dialog->gameObject().activeSelf());
}

TEST_F(SmallDialogsTest, NoNetworkPanelGrowsIn) {
  auto* dialog = dynamic_cast<UINoNetwork*>(manager->OpenUI("UINoNetwork", true));
  EXPECT_EQ(dialog->BG->localScale(), Vector3(0, 0, 0));
  Frames(15);  // half of 0.5 s, eased out as the engine's default ease does: 3/4 grown
  // Quadratic ease-out at half time: 1 - (1 - 0.5)^2 = 0.75.
  EXPECT_NEAR(dialog->BG->localScale().x, 0.75f, 0.01f);
  // 31 frames in all are about 0.517 s, just past the end of the 0.5 s growth.
  Frames(16);
  EXPECT_NEAR(dialog->BG->localScale().x, 1, 1e-4);
}

TEST_F(SmallDialogsTest, CountdownBannerCountsGameSecondsAndCloses) {
  auto* banner = dynamic_cast<UIInterstitialAdsTip*>(manager->OpenUI("UIInterstitialAdsTip", true));
  ASSERT_NE(banner, nullptr);
  auto shown = [&] { return banner->txtTips->text; };
  EXPECT_EQ(shown(), "Interstitial Ads will display within 3s");
  // 0.8 s have passed, so the first second is not over; the next frame reaches 1.2 s and the count
  // drops to 2.
  Frames(2, 0.4f);
  EXPECT_EQ(shown(), "Interstitial Ads will display within 3s");
  Frames(1, 0.4f);
  EXPECT_EQ(shown(), "Interstitial Ads will display within 2s");
  Frames(5, 0.4f);  // 3.2 s
  EXPECT_FALSE(manager->GetUIIsOpened("UIInterstitialAdsTip"));
}

TEST_F(SmallDialogsTest, AchievementShowsTheCountAndCloses) {
  // Set before opening, because the text is checked right after OpenUI with no frame in between.
  DataMgr::playerData.achievement = 12;
  auto* dialog = dynamic_cast<UIAchievement*>(manager->OpenUI("UIAchievement", true));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->txtAchievement->text, "12");
  Frames(1);
  dialog->btnClose->onClick.Invoke();
  EXPECT_FALSE(manager->GetUIIsOpened("UIAchievement"));
  // Player data is static and would carry the count of 12 into later tests.
  DataMgr::playerData = PlayerData{};
}

TEST_F(SmallDialogsTest, EveryButtonOfTheScreensPlaysTheClickSound) {
  GameObject* sound = Resources::LoadPrefab("Prefabs/AudioMgr")->Instantiate();
  Frames(1);
  AudioMgr* audio = sound->GetComponent<AudioMgr>();
  ASSERT_NE(audio, nullptr);
  int buttons = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Prefabs/UI")) {
    const std::string name = entry.path().stem().string();
    GameObject* screen = Resources::LoadPrefab("Prefabs/UI/" + name)->Instantiate(&popCanvas->transform());
    screen->SetActive(true);
    // The argument true collects inactive buttons as well, so hidden ones are checked too.
    for (Button* button : screen->GetComponentsInChildren<Button>(true)) {
      ++buttons;
      EXPECT_NE(dynamic_cast<UniversalButton*>(button), nullptr)
          << name << ": " << button->gameObject().name() << " should be a UniversalButton";
      button->gameObject().SetActive(true);
      Frames(1);  // a new frame, so the repeat limit of the sound manager starts afresh
      // Silences the click of the previous button, which could otherwise still be playing and
      // count for this one.
      for (auto& channel : audio->sourceList) channel->Stop();
      button->onClick.Invoke();
      bool clicked = false;
      for (auto& channel : audio->sourceList)
        clicked |= channel->isPlaying() && channel->clip && channel->clip->name == "ButtonClick";
      EXPECT_TRUE(clicked) << name << ": " << button->gameObject().name() << " played no click";
    }
  }
  // Keeps the test from passing when the folder yields no screens or no buttons.
  EXPECT_GE(buttons, 3);
  // The manager is reached through a static reference, which must not outlive this test.
  AudioMgr::This.reset();
}

}  // namespace
