/*
 * Drives the presentation helpers on a bare engine, advancing time by hand so that results can be
 * checked on an exact frame or fixed step. The fixture owns the engine and ticks it; the animator
 * tests add a controller, which has to exist before the animators that register with it.
 * Controller and audio manager are reachable through static pointers, so the tests that create
 * them clear those pointers while the engine is still alive. Screen, input and application
 * settings are static too and are put back by the tests that depend on it.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/core/animator_event.h"
#include "game/core/audio_mgr.h"
#include "game/core/besizer.h"
#include "game/core/draw_collider_line.h"
#include "game/core/frame_animator.h"
#include "game/core/frame_controller.h"
#include "game/core/pinch_zoom.h"
#include "game/core/set_camera_and_canvas.h"
#include "game/core/tips_panel.h"
#include "game/core/tween_ext.h"
#include "game/core/universal_button.h"

namespace {

using engine::Vector3;

class PresentationTest : public ::testing::Test {
 protected:
  // With the default step, 60 frames make one second, so a duration of 0.5 s ends on frame 30. The
  // frame counts in the tests below rest on this.
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.Tick(dt);
  }
  engine::Engine engine;
};

struct FlipBook {
  FrameAnimator* ani;
  std::vector<std::shared_ptr<engine::Sprite>> frames;
  std::vector<std::string> shown;
};

class FrameAnimatorTest : public PresentationTest {
 protected:
  void SetUp() override { engine::GameObject::Create("FrameController")->AddComponent<FrameController>(); }
  // TearDown runs before the fixture's engine member is destroyed, so the static pointer is
  // cleared while the controller still exists and does not carry over into the next test.
  void TearDown() override { FrameController::This.reset(); }
  // The fields are filled in after AddComponent but before any tick, so playback first sees a
  // complete animator. Sprites are named by position, f0, f1 and so on, which lets Shown tell
  // which one is displayed.
  FrameAnimator* Make(int frames, bool loop, bool autoPlay = true) {
    auto* go = engine::GameObject::Create("ani");
    auto* sp = go->AddComponent<engine::SpriteRenderer>();
    auto* ani = go->AddComponent<FrameAnimator>();
    ani->sp = sp;
    ani->isLoop = loop;
    ani->isAutoPlay = autoPlay;
    for (int i = 0; i < frames; ++i) {
      auto s = std::make_shared<engine::Sprite>();
      s->name = "f" + std::to_string(i);
      ani->frameSprites.push_back(s);
    }
    return ani;
  }
  // An empty result means that no sprite has been shown yet; the first one appears only after a
  // full interval.
  std::string Shown(FrameAnimator* ani) { return ani->sp->sprite ? ani->sp->sprite->name : ""; }
  // Fixed steps: one frame of exactly one fixed step each.
  void Steps(int n) { Frames(n, 0.02f); }
};

// Twelve steps of 0.02 s give 0.24 s, still too short for a sprite; the thirteenth reaches 0.26 s.
// As the excess is dropped, the next sprite needs 13 steps again, and the fourth is due on step
// 52. Completion comes with that last sprite, not one interval later.
TEST_F(FrameAnimatorTest, NewFrameEveryThirteenthFixedStepSinceTheRemainderIsDropped) {
  FrameAnimator* ani = Make(4, false);
  std::vector<int> shownAt;
  for (int i = 0; i < 4; ++i) ani->SetFrameEvent(i, [&, i] { shownAt.push_back(i); });
  int completions = 0;
  ani->OnComplete([&] { ++completions; });
  Steps(12);
  EXPECT_EQ(Shown(ani), "");
  Steps(1);
  EXPECT_EQ(Shown(ani), "f0");
  Steps(13 * 3);
  EXPECT_EQ(Shown(ani), "f3");
  EXPECT_EQ(shownAt, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(ani->isStop);
  // Forty steps would be time for three more sprites, so this shows that a finished one-shot holds
  // its last one.
  Steps(40);
  EXPECT_EQ(Shown(ani), "f3");
}

TEST_F(FrameAnimatorTest, LoopingAnimatorPausesBetweenPasses) {
  FrameAnimator* ani = Make(4, true);
  // Equal bounds leave a single possible pause, which makes the moment of the restart predictable.
  ani->minInterval = ani->maxInterval = 2;
  Steps(13 * 4);
  EXPECT_EQ(Shown(ani), "f3");
  Steps(100);  // 2.0 s of pause is not yet more than 2
  EXPECT_EQ(Shown(ani), "f3");
  // The first sprite returns on the very step that exceeds the pause, without waiting for another
  // 13 steps.
  Steps(1);
  EXPECT_EQ(Shown(ani), "f0");
}

TEST_F(FrameAnimatorTest, PlayContinuesALoopButRestartsAOneShot) {
  FrameAnimator* loop = Make(4, true);
  FrameAnimator* once = Make(4, false);
  // After 26 steps f0 and f1 have been shown and frameIndex is 2, so it names the next sprite
  // rather than the visible one. Play keeps that position for the loop and sets it to 0 for the
  // one-shot.
  Steps(13 * 2);
  loop->Pause();
  once->Pause();
  loop->Play();
  once->Play();
  EXPECT_EQ(loop->frameIndex, 2);
  EXPECT_EQ(once->frameIndex, 0);
  once->Stop();
  EXPECT_TRUE(once->isStop);
}

TEST_F(FrameAnimatorTest, HiddenAnimatorUnregistersAndNoAutoPlayWaits) {
  FrameAnimator* idle = Make(2, false, /*autoPlay=*/false);
  FrameAnimator* hidden = Make(2, false);
  // Registration takes place without a tick and does not depend on isAutoPlay: the idle animator
  // is counted as well.
  EXPECT_EQ(FrameController::This->listAni.size(), 2u);
  hidden->gameObject().SetActive(false);
  EXPECT_EQ(FrameController::This->listAni.size(), 1u);
  // Sixty steps are enough for four intervals, so the empty result shows that an animator without
  // auto-play really waits for Play.
  Steps(60);
  EXPECT_EQ(Shown(idle), "");
  idle->Play();
  Steps(26);
  EXPECT_EQ(Shown(idle), "f0");
}

TEST_F(PresentationTest, IntervalTestCountsPerInterval) {
  auto* fc = engine::GameObject::Create("fc")->AddComponent<FrameController>();
  // Each call adds the delta of the current frame, so four calls inside this one frame count as
  // four lots of 0.1 s. Unlike the animator's interval, the excess is kept.
  Frames(1, 0.1f);
  EXPECT_FALSE(fc->IsDeltaTime(0.25f));  // starts the count at 0.1
  EXPECT_FALSE(fc->IsDeltaTime(0.25f));  // 0.2
  EXPECT_TRUE(fc->IsDeltaTime(0.25f));   // 0.3: keeps 0.05
  EXPECT_FALSE(fc->IsDeltaTime(0.25f));  // 0.15
  // This test uses the plain fixture, so it has to clear the static pointer itself.
  FrameController::This.reset();
}

TEST_F(PresentationTest, TextShortcuts) {
  EXPECT_EQ(TweenExt::ToHour(60), "00:01:00");
  // 3725 is 1 * 3600 + 2 * 60 + 5. ToHour pads all three parts, while ToMinute leaves the minutes
  // unpadded.
  EXPECT_EQ(TweenExt::ToHour(3725), "01:02:05");
  EXPECT_EQ(TweenExt::ToMinute(59), "0:59");
  EXPECT_EQ(TweenExt::ToMinute(125), "2:05");
  // Only the seconds beyond whole minutes are kept and the sign is dropped: -61 leaves 1, padded
  // to 01.
  EXPECT_EQ(TweenExt::ToSecond(-61), "01");
  EXPECT_EQ(TweenExt::Copy({1, 2, 3}), Vector3(1, 2, 3));
}

TEST_F(PresentationTest, DoDelayCompletesAfterItsDurationWithoutMoving) {
  auto& t = engine::GameObject::Create("t")->transform();
  t.SetLocalPosition({1, 2, 3});
  // Starting at -1 keeps a callback that never ran apart from one that ran in frame 0.
  long doneAt = -1;
  TweenExt::DoDelay(t, 0.5f).OnComplete([&] { doneAt = engine::Time::frameCount(); });
  Frames(40);
  EXPECT_EQ(doneAt, 30);
  EXPECT_EQ(t.localPosition(), Vector3(1, 2, 3));
}

TEST_F(PresentationTest, RemoveAllChildAtOnceAtFrameEndOrLater) {
  auto* parent = engine::GameObject::Create("p");
  auto fill = [&] {
    for (int i = 0; i < 5; ++i) engine::GameObject::Create("c", &parent->transform());
  };
  fill();
  // The delay selects the mode: a negative one removes the children inside the call, zero leaves
  // them until the frame ends, and a positive one counts seconds.
  TweenExt::RemoveAllChild(parent->transform(), -1);
  EXPECT_EQ(parent->transform().childCount(), 0);
  fill();
  TweenExt::RemoveAllChild(parent->transform(), 0);
  EXPECT_EQ(parent->transform().childCount(), 5);
  Frames(1);
  EXPECT_EQ(parent->transform().childCount(), 0);
  fill();
  TweenExt::RemoveAllChild(parent->transform(), 0.5f);
  Frames(29);
  EXPECT_EQ(parent->transform().childCount(), 5);
  Frames(1);
  EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(PresentationTest, RandomCircleStaysOnTheCircle) {
  for (int i = 0; i < 20; ++i) {
    // Angles from 0 to 90 degrees keep the point right of and above the centre, hence the lower
    // bounds 1 and 2. The small slack absorbs rounding at the ends of the arc. The z value comes
    // from the centre.
    Vector3 p = TweenExt::RandomCircle({1, 2, 5}, 3, 0, 90);
    EXPECT_NEAR(glm::distance(Vector3(p.x, p.y, 5), Vector3(1, 2, 5)), 3, 1e-4);
    EXPECT_GE(p.x, 1 - 1e-4);
    EXPECT_GE(p.y, 2 - 1e-4);
    EXPECT_EQ(p.z, 5);
  }
}

TEST_F(PresentationTest, BezierFormulasAndCurvedMove) {
  Vector3 a{0, 0, 0}, c{1, 2, 0}, b{2, 0, 0};
  // At 0.5 the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2 =
  // 1.
  EXPECT_EQ(Besizer::Bezier2(a, c, b, 0.5f), Vector3(1, 1, 0));
  EXPECT_EQ(Besizer::Bezier3(a, c, c, b, 1), b);
  Besizer besizer;
  auto path = besizer.Bezier2Path(a, c, b);
  ASSERT_EQ(path.size(), 5u);
  EXPECT_EQ(path.back(), b);
  // The last argument is a distance, not a fraction: a and b are 2 apart, and a fraction of 0.5
  // would give x = 1.
  EXPECT_EQ(Besizer::GetBetweenPointByDis(a, b, 0.5f), Vector3(0.5f, 0, 0));
  EXPECT_EQ(Besizer::Rotate({1, 0, 0}, {0, 0, 0}, 45), Vector3(1, 0, 0)) << "no axis, no turn";
  Vector3 turned = Besizer::Rotate({1, 0, 0}, {0, 0, 1}, 90);
  EXPECT_NEAR(turned.y, 1, 1e-5);

  auto& t = engine::GameObject::Create("mover")->transform();
  t.SetPosition({0, 1, 0});
  // Linear easing puts frame 15 of 30 at half progress, where a straight move would be at (2, 1,
  // 0).
  TweenExt::DoBezierMove(t, {4, 1, 0}, 0.5f, true, -30).SetEase(engine::Ease::Linear);
  Frames(15);
  EXPECT_GT(glm::length(t.position() - Vector3(2, 1, 0)), 0.1f) << "bends away from the straight line";
  Frames(15);
  EXPECT_NEAR(glm::distance(t.position(), Vector3(4, 1, 0)), 0, 1e-4);
}

TEST_F(PresentationTest, CanvasRuleMatchesHeightFromAspect059) {
  struct Case {
    int w, h;
    float match;
  };
  // The aspects are 0.5625, 0.75 and exactly 0.59, so the last case fixes that the boundary itself
  // already matches height.
  for (Case c : {Case{1080, 1920, 0}, Case{1536, 2048, 1}, Case{590, 1000, 1}}) {
    engine::Screen::Set(c.w, c.h, 0);
    auto* go = engine::GameObject::Create("rule");
    auto* main = engine::GameObject::Create("main")->AddComponent<engine::CanvasScaler>();
    auto* pop = engine::GameObject::Create("pop")->AddComponent<engine::CanvasScaler>();
    // Neither expected result is 0.5, so a rule that left a scaler alone would fail in each case.
    main->matchWidthOrHeight = pop->matchWidthOrHeight = 0.5f;
    auto* rule = go->AddComponent<SetCameraAndCanvas>();
    rule->canvas = main;
    rule->popCanvas = pop;
    Frames(1);
    EXPECT_EQ(main->matchWidthOrHeight, c.match) << c.w << "x" << c.h;
    EXPECT_EQ(pop->matchWidthOrHeight, c.match);
  }
  engine::Screen::Set(1080, 1920, 0);
}

TEST_F(PresentationTest, TipsPanelHidesThreeSecondsAfterEachShowing) {
  auto* go = engine::GameObject::Create("tips");
  go->AddComponent<TipsPanel>();
  Frames(179);
  EXPECT_TRUE(go->activeSelf());
  Frames(1);
  EXPECT_FALSE(go->activeSelf());
  go->SetActive(true);
  Frames(60);
  go->SetActive(false);  // hidden early...
  go->SetActive(true);   // ...and shown again: both timers run
  // The first timer of this showing has run for 60 frames and ends after 120 more. The timer
  // started by the second SetActive would need 180, so the panel disappears earlier than three
  // seconds after its last showing.
  Frames(120);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(PresentationTest, AnimatorEventRunsBothCallbacks) {
  auto* e = engine::GameObject::Create("e")->AddComponent<AnimatorEvent>();
  std::vector<std::string> calls;
  // Without any data set this call must do nothing; the final list would otherwise hold more than
  // two entries.
  e->EndOfGuessing();
  e->SetData([&](bool right) { calls.push_back(right ? "right" : "wrong"); }, true);
  // The overload without an argument fills a second slot and does not replace the bool callback,
  // which runs first.
  e->SetData([&] { calls.push_back("done"); });
  e->EndOfGuessing();
  EXPECT_EQ(calls, (std::vector<std::string>{"right", "done"}));
}

TEST_F(PresentationTest, PinchZoomScalesByTheTouchDistanceWithinLimits) {
  engine::Input::EnsureInstalled();
  auto* go = engine::GameObject::Create("zoom");
  go->AddComponent<PinchZoom>();
  Frames(1);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  engine::Input::SimulatePointerDown({100, 100}, 0);
  engine::Input::SimulatePointerDown({200, 100}, 1);
  Frames(1);
  // The fingers go from 100 to 200 apart, which doubles the scale; z stays at 1.
  engine::Input::SimulatePointerMove({300, 100}, 1);
  Frames(1);
  EXPECT_NEAR(go->transform().localScale().x, 2, 1e-4);
  EXPECT_EQ(go->transform().localScale().z, 1);
  // A distance of 1900 would mean a scale of 19, so the result shows the upper limit of 6.
  engine::Input::SimulatePointerMove({2000, 100}, 1);
  Frames(1);
  EXPECT_NEAR(go->transform().localScale().x, 6, 1e-4);
  // The simulated fingers live in static input state, so they are lifted before the test ends.
  engine::Input::SimulatePointerUp(0);
  engine::Input::SimulatePointerUp(1);
  Frames(1);
  engine::Application::Reset();
}

TEST_F(PresentationTest, UniversalButtonClickPlaysTheClickSound) {
  auto* mgr = engine::GameObject::Create("AudioMgr")->AddComponent<AudioMgr>();
  mgr->audioClipList.push_back(
      {MusicAudio::ButtonClick, engine::AudioClip::Create("click", 1), AudioType::Sound});
  Frames(1);
  auto* button = engine::GameObject::Create("b")->AddComponent<UniversalButton>();
  int own = 0;
  button->onClick.AddListener([&] { ++own; });
  // No frame passes between adding the button and this click, so the sound must be hooked up
  // without waiting for a tick.
  button->onClick.Invoke();
  EXPECT_EQ(own, 1);
  EXPECT_TRUE(mgr->sourceList[0]->isPlaying());
  EXPECT_EQ(mgr->sourceList[0]->clip->name, "click");
  AudioMgr::This.reset();
}

TEST_F(PresentationTest, LineTracerAddsAPointForEachNewPointerPosition) {
  auto* cam = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
  // The tracer is given a line but no camera; the tag is what marks this one as the main camera.
  cam->gameObject().SetTag("MainCamera");
  engine::Input::EnsureInstalled();
  auto* lineTemplate = engine::GameObject::Create("line")->AddComponent<engine::LineRenderer>();
  auto* tracer = engine::GameObject::Create("tracer")->AddComponent<DrawColliderLine>();
  tracer->line = lineTemplate;
  Frames(1);
  engine::Input::SimulatePointerDown({100, 100});
  // The pointer rests during the second frame, which must add no point: the count is 2 only after
  // the move below.
  Frames(2);
  engine::Input::SimulatePointerMove({150, 100});
  Frames(1);
  ASSERT_TRUE(tracer->lr);
  EXPECT_EQ(tracer->lr->positionCount(), 2);
  EXPECT_EQ(tracer->colliderPos.size(), 2u);
  EXPECT_EQ(tracer->lr->startWidth, 10);
  EXPECT_NEAR(tracer->lr->startColor.r, 220.0f / 255, 1e-6);
  engine::Input::SimulatePointerUp();
  Frames(1);
}

}  // namespace

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/universal_toggle.h"

namespace {

TEST_F(PresentationTest, UniversalToggleShowsTheGraphicOfItsState) {
  auto* go = engine::CreateUIObject("toggle");
  auto* toggle = go->AddComponent<engine::Toggle>();
  auto* on = engine::CreateUIObject("On", &go->transform())->AddComponent<engine::Image>();
  auto* off = engine::CreateUIObject("Off", &go->transform())->AddComponent<engine::Image>();
  auto* ut = go->AddComponent<UniversalToggle>();
  ut->On = on;
  ut->Off = off;
  // No event is sent for this change, so the component has to read the starting state itself.
  toggle->SetIsOnWithoutNotify(true);
  Frames(1);
  EXPECT_EQ(ut->toggleSelf.get(), toggle);
  EXPECT_TRUE(on->gameObject().activeSelf());
  EXPECT_FALSE(off->gameObject().activeSelf());
  // This one does notify, and the graphics are checked without another tick.
  toggle->SetIsOn(false);
  EXPECT_FALSE(on->gameObject().activeSelf());
  EXPECT_TRUE(off->gameObject().activeSelf());
  ut->Off.reset();
  toggle->SetIsOn(true);
  EXPECT_TRUE(on->gameObject().activeSelf());
  EXPECT_TRUE(off->gameObject().activeSelf()) << "an unset graphic is left alone";
}

}  // namespace
