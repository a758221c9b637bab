/*
 * Runs tweens through whole engine frames and compares poses, callbacks and frame numbers with
 * values worked out by hand. The fixture owns an Engine and ticks it 60 times a second, so
 * durations are chosen to be whole numbers of frames: 0.25 s is 15 frames and 0.5 s is 30. A
 * typical test makes a transform, starts a tween or sequence on it, runs frames to a telling
 * moment and looks at the state there. Callbacks write into locals captured by reference, so those
 * locals must outlive the tweens that use them. The last test also pins where tweens run within a
 * frame.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/euler.h"
#include "engine/sequence/behaviour.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60;

// Stand-ins for a UI graphic (a colour field) and an input group (alpha accessors).
struct FakeGraphic : Component {
  Color color{1, 1, 1, 1};
};
struct FakeGroup : Component {
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  float alpha_ = 1;
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TweenTest : public ::testing::Test {
 protected:
  // The default ease is shared state outside the engine instance, so it is set before each test;
  // tweens without SetEase then follow a known curve.
  void SetUp() override { Tweens::defaultEase = Ease::OutQuad; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(kStep);
  }
  Transform& Make(const std::string& name = "t", Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->transform();
  }
  // The test framework builds a new fixture for each test, so each gets its own engine. Tests that
  // expect absolute frame numbers, such as 15 after 15 ticks, rely on the count starting over with
  // it.
  Engine engine;
};

TEST_F(TweenTest, EachKindReachesItsEndPoseOnTime) {
  Transform& parent = Make("parent");
  // The parent stands off the origin so that world and local moves differ: a local target of x = 1
  // ends at world x = 11, while a world target of x = 1 ends at 1.
  parent.SetPosition({10, 0, 0});
  Transform& t = Make("t", &parent);
  auto* graphic = t.gameObject().AddComponent<FakeGraphic>();
  auto* group = t.gameObject().AddComponent<FakeGroup>();
  float value = 0;

  // The tween is made by a callable, not stored ready-made, so that it starts only after the loop
  // has reset the pose. The end check is used twice: it must fail one frame early and hold on the
  // last frame.
  struct Case {
    std::string name;
    std::function<Tween()> start;
    std::function<bool()> atEnd;
  };
  auto near = [](const Vector3& a, const Vector3& b) { return glm::length(a - b) < 1e-3f; };
  std::vector<Case> cases = {
      {"DOMove",
       [&] {
         return Tweens::DOMove(t, {1, 2, 3}, 0.5f);
       },
       [&] {
         return near(t.position(), {1, 2, 3});
       }},
      {"DOLocalMove",
       [&] {
         return Tweens::DOLocalMove(t, {1, 2, 3}, 0.5f);
       },
       [&] {
         return near(t.position(), {11, 2, 3});
       }},
      {"DOMoveX", [&] { return Tweens::DOMoveX(t, 4, 0.5f); },
       [&] { return std::abs(t.position().x - 4) < 1e-3f; }},
      {"DOMoveY", [&] { return Tweens::DOMoveY(t, 5, 0.5f); },
       [&] { return std::abs(t.position().y - 5) < 1e-3f; }},
      {"DOMoveZ", [&] { return Tweens::DOMoveZ(t, 6, 0.5f); },
       [&] { return std::abs(t.position().z - 6) < 1e-3f; }},
      {"DOLocalMoveX", [&] { return Tweens::DOLocalMoveX(t, 1, 0.5f); },
       [&] { return std::abs(t.localPosition().x - 1) < 1e-3f; }},
      {"DOLocalMoveY", [&] { return Tweens::DOLocalMoveY(t, 2, 0.5f); },
       [&] { return std::abs(t.localPosition().y - 2) < 1e-3f; }},
      {"DOLocalMoveZ", [&] { return Tweens::DOLocalMoveZ(t, 3, 0.5f); },
       [&] { return std::abs(t.localPosition().z - 3) < 1e-3f; }},
      {"DOScale",
       [&] {
         return Tweens::DOScale(t, {2, 3, 4}, 0.5f);
       },
       [&] {
         return near(t.localScale(), {2, 3, 4});
       }},
      {"DOScaleUniform", [&] { return Tweens::DOScale(t, 0.5f, 0.5f); },
       [&] {
         return near(t.localScale(), {0.5f, 0.5f, 0.5f});
       }},
      {"DORotate",
       [&] {
         return Tweens::DORotate(t, {0, 90, 0}, 0.5f);
       },
       [&] {
         return near(t.eulerAngles(), {0, 90, 0});
       }},
      {"DOLocalRotate",
       [&] {
         return Tweens::DOLocalRotate(t, {0, 0, 45}, 0.5f);
       },
       [&] {
         return near(t.localEulerAngles(), {0, 0, 45});
       }},
      {"DOJump",
       [&] {
         return Tweens::DOJump(t, {3, 0, 0}, 2, 2, 0.5f);
       },
       [&] {
         return near(t.position(), {3, 0, 0});
       }},
      {"DOLocalJump",
       [&] {
         return Tweens::DOLocalJump(t, {0, 1, 0}, 2, 1, 0.5f);
       },
       [&] {
         return near(t.localPosition(), {0, 1, 0});
       }},
      {"DOPath",
       [&] {
         return Tweens::DOPath(t, {{1, 1, 0}, {2, 0, 0}}, 0.5f, PathType::CatmullRom);
       },
       [&] {
         return near(t.position(), {2, 0, 0});
       }},
      {"DOFadeGraphic", [&] { return Tweens::DOFade(*graphic, 0.25f, 0.5f); },
       [&] { return std::abs(graphic->color.a - 0.25f) < 1e-4f && graphic->color.r == 1; }},
      {"DOFadeGroup", [&] { return Tweens::DOFade(*group, 0, 0.5f); }, [&] { return group->alpha() == 0; }},
      {"DOColor", [&] { return Tweens::DOColor(*graphic, Color(0, 0.5f, 1, 1), 0.5f); },
       [&] { return graphic->color == Color(0, 0.5f, 1, 1); }},
      {"To", [&] { return Tweens::To([&] { return value; }, [&](float v) { value = v; }, 7, 0.5f); },
       [&] { return value == 7; }},
  };
  // The cases share one transform, whose pose is reset here. The graphic's colour is not reset:
  // DOFadeGraphic needs red to be still 1, so it has to stay ahead of DOColor, which leaves red at
  // 0.
  for (auto& c : cases) {
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(Quaternion(1, 0, 0, 0));
    t.SetLocalScale({1, 1, 1});
    int completions = 0;
    // The ease matters for the check at frame 29. InOutSine still has (1 - cos 6°) / 2, about
    // 0.0027 of the way to go, which exceeds the 0.001 tolerance even for a distance of 1. OutQuad
    // would leave (1/30)², about 0.0011, and over DOScaleUniform's distance of 0.87 that would
    // already count as arrived.
    Tween tween = c.start().SetEase(Ease::InOutSine).OnComplete([&] { ++completions; });
    Frames(29);
    EXPECT_FALSE(c.atEnd()) << c.name << " ended early";
    EXPECT_TRUE(tween.IsActive()) << c.name;
    Frames(1);
    EXPECT_TRUE(c.atEnd()) << c.name << " did not reach its end at 0.5 s";
    EXPECT_EQ(completions, 1) << c.name;
    EXPECT_FALSE(tween.IsActive()) << c.name;
    // Extra frames after the end show that a finished tween does not report completion again.
    Frames(2);
    EXPECT_EQ(completions, 1) << c.name;
  }
}

TEST_F(TweenTest, EaseShapesTheMiddleAndDefaultIsOutQuad) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  Tweens::DOMoveX(a, 10, 0.5f).SetEase(Ease::Linear);
  Tweens::DOMoveX(b, 10, 0.5f);
  // Half of 0.5 s has passed. Linear gives 10 * 0.5 = 5; OutQuad gives 10 * (1 - 0.5²) = 7.5.
  Frames(15);
  EXPECT_NEAR(a.position().x, 5, 1e-3);
  EXPECT_NEAR(b.position().x, 7.5, 1e-3);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessFullTurnAsked) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  // From 350 to 10 the short way is +20 degrees, which passes 0 at half time. Plain interpolation
  // of the numbers would go back 340 degrees and stand at 180 there.
  a.SetLocalEulerAngles({0, 350, 0});
  Tweens::DOLocalRotate(a, {0, 10, 0}, 0.5f).SetEase(Ease::Linear);
  // As orientations, 0 and 360 are the same, so the short way would not turn at all. FastBeyond360
  // keeps the full turn, hence 180 at half time.
  Tweens::DOLocalRotate(b, {0, 0, 360}, 0.5f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(15);
  // An angle just below zero may read as nearly 360, so it is wrapped to the range around 0 before
  // comparing.
  EXPECT_NEAR(WrapDegrees180(a.localEulerAngles().y), 0, 1e-2) << "through 0, not back through 180";
  EXPECT_NEAR(b.localEulerAngles().z, 180, 1e-2);
  Frames(15);
  EXPECT_NEAR(a.localEulerAngles().y, 10, 1e-2);
  EXPECT_NEAR(WrapDegrees180(b.localEulerAngles().z), 0, 1e-2);
}

TEST_F(TweenTest, KilledTweenRunsNoCompletion) {
  Transform& t = Make();
  std::vector<std::string> calls;
  Tween tween = Tweens::DOMoveX(t, 10, 0.5f)
                    .SetEase(Ease::Linear)
                    .OnComplete([&] { calls.push_back("complete"); })
                    .OnKill([&] { calls.push_back("kill"); });
  Frames(15);
  tween.Kill();
  // Kill without an argument leaves the object where it stood; this position must still hold 30
  // frames later.
  float x = t.position().x;
  Frames(30);
  EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
  EXPECT_FLOAT_EQ(t.position().x, x);

  calls.clear();
  Tween second = Tweens::DOMoveX(t, 0, 0.5f).OnComplete([&] { calls.push_back("complete"); });
  Tweens::DOScale(t, 2, 0.5f).OnComplete([&] { calls.push_back("complete"); });
  EXPECT_TRUE(Tweens::IsTweening(t));
  // Kill by target returns how many tweens it ended: the second move and the scale. The first move
  // was killed earlier and no longer counts.
  EXPECT_EQ(Tweens::Kill(t), 2);
  EXPECT_FALSE(Tweens::IsTweening(t));
  // 40 frames are more than the 30 that either tween needed, so a surviving one would have logged
  // its completion by now.
  Frames(40);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  Transform& t = Make();
  int completions = 0;
  Tween tween = Tweens::DOMoveX(t, 10, 0.5f).OnComplete([&] { ++completions; });
  Frames(3);
  // Passing true applies the end value and runs OnComplete at once; no frame is ticked between
  // this call and the checks.
  tween.Kill(true);
  EXPECT_FLOAT_EQ(t.position().x, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenDiesWithItsTargetSilently) {
  Transform& t = Make();
  int calls = 0;
  // Both callbacks raise the same counter, so a final 0 proves that neither completion nor kill
  // was reported.
  Tween tween = Tweens::DOMoveX(t, 10, 0.5f).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  Frames(5);
  // From here on the transform must not be touched through its reference, so the checks use only
  // the tween handle and the global count.
  Destroy(&t.gameObject());
  Frames(40);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, LoopKinds) {
  struct Case {
    LoopType type;
    int loops;
    float endX;
  };
  // Expected ends, with 10 units per pass: Restart finishes its last pass at 10, Yoyo returns to 0
  // after an even number of passes and stands at 10 after an odd one, Incremental adds up to 3 *
  // 10 = 30.
  for (Case c : {Case{LoopType::Restart, 3, 10}, Case{LoopType::Yoyo, 2, 0}, Case{LoopType::Yoyo, 3, 10},
                 Case{LoopType::Incremental, 3, 30}}) {
    Transform& t = Make();
    int steps = 0, completions = 0;
    Tweens::DOMoveX(t, 10, 0.25f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    // Each pass takes 15 frames, so three loops end on frame 45 and this stops on frame 44.
    Frames(15 * c.loops - 1);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_NEAR(t.position().x, c.endX, 1e-3) << static_cast<int>(c.type) << " x" << c.loops;
    // The last pass counts as a step too, so the step callback runs once per loop while completion
    // runs once in all.
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, RestartLoopMidwayAndEndlessLoop) {
  Transform& t = Make();
  // A loop count of -1 repeats without end. After 0.75 s, one and a half passes, x is 10 * 0.5 =
  // 5; the 600 further frames are 20 more passes.
  Tween tween = Tweens::DOMoveX(t, 10, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
  Frames(45);  // three quarters into the second pass
  EXPECT_NEAR(t.position().x, 5, 1e-3);
  Frames(600);
  EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, DelayTakesStartValueWhenItEnds) {
  Transform& t = Make();
  bool started = false;
  Tweens::DOMoveX(t, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] { started = true; });
  Frames(14);
  EXPECT_FALSE(started);
  // Moved while the delay is still running. The start value is read when the delay ends in frame
  // 15, so half way is 6 + (10 - 6) / 2 = 8; a value taken at creation would give 5.
  t.SetPosition({6, 0, 0});
  Frames(1);
  EXPECT_TRUE(started);
  Frames(15);
  EXPECT_NEAR(t.position().x, 8, 1e-3) << "half way from 6, where it stood when the delay ended";
  Frames(15);
  EXPECT_NEAR(t.position().x, 10, 1e-4);
}

TEST_F(TweenTest, UnscaledTweenIgnoresTimeScale) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  Time::SetTimeScale(0);
  // With SetUpdate(true) the tween runs on unscaled time and finishes in 30 frames. The other one
  // follows scaled time, which stands still at scale 0.
  Tweens::DOMoveX(a, 10, 0.5f).SetUpdate(true);
  Tweens::DOMoveX(b, 10, 0.5f);
  Frames(30);
  EXPECT_FLOAT_EQ(a.position().x, 10);
  EXPECT_FLOAT_EQ(b.position().x, 0);
}

TEST_F(TweenTest, DelayedCallAndZeroDurationTween) {
  Transform& t = Make();
  t.SetLocalPosition({0, 0, 4});
  std::vector<long> frames;
  Tweens::DelayedCall(0.25f, [&] { frames.push_back(Time::frameCount()); });
  // A zero-length tween to the current value serves as a timer: it changes nothing and completes
  // in the frame its delay ends, 0.5 * 60 = 30.
  Tweens::DOLocalMoveZ(t, t.localPosition().z, 0).SetDelay(0.5f).OnComplete([&] {
    frames.push_back(Time::frameCount());
  });
  Frames(40);
  EXPECT_EQ(frames, (std::vector<long>{15, 30}));
  EXPECT_FLOAT_EQ(t.localPosition().z, 4);
}

TEST_F(TweenTest, SequenceTimelineAppendJoinInsertIntervalCallback) {
  Transform& t = Make();
  std::vector<std::string> log;
  auto stamp = [&](const std::string& what) {
    log.push_back(what + "@" + std::to_string(Time::frameCount()));
  };
  TweenSequence seq = Tweens::CreateSequence();
  // Timeline in seconds: x and scale run from 0 to 0.5, the interval lasts until 0.75, the
  // callback sits at 0.75 and y runs from 0.75 to 1. Insert takes an absolute time, so z runs from
  // 0.25 to 0.5 beside the others and adds nothing to the total of 1.
  seq.Append(Tweens::DOMoveX(t, 10, 0.5f).SetEase(Ease::Linear))
      .Join(Tweens::DOScale(t, 2, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.25f)
      .AppendCallback([&] { stamp("callback"); })
      .Append(Tweens::DOMoveY(t, 5, 0.25f).SetEase(Ease::Linear).OnComplete([&] { stamp("y done"); }))
      .Insert(0.25f, Tweens::DOMoveZ(t, 1, 0.25f).SetEase(Ease::Linear));
  seq.OnComplete([&] { stamp("sequence"); });
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
  Frames(15);
  EXPECT_NEAR(t.position().x, 5, 1e-3);
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-3);
  // Frame 15 is the very moment the inserted tween begins, so z has not moved yet.
  EXPECT_NEAR(t.position().z, 0, 1e-3);
  Frames(15);
  ExpectNear(t.position(), {10, 0, 1});
  Frames(30);
  ExpectNear(t.position(), {10, 5, 1});
  // The last child and the sequence both end in frame 60; the child's completion comes first.
  EXPECT_EQ(log, (std::vector<std::string>{"callback@45", "y done@60", "sequence@60"}));
}

TEST_F(TweenTest, SequenceLoopsRestartChildrenAndCallbacks) {
  Transform& t = Make();
  int callbacks = 0;
  TweenSequence seq = Tweens::CreateSequence();
  seq.AppendCallback([&] { ++callbacks; })
      .Append(Tweens::DOMoveX(t, 10, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2);
  // Frame 45 is half way through the second pass. The callback at time 0 has run once per pass,
  // and the move has been rewound to start from 0 again.
  Frames(45);
  EXPECT_NEAR(t.position().x, 5, 1e-3);
  EXPECT_EQ(callbacks, 2);
  Frames(15);
  EXPECT_NEAR(t.position().x, 10, 1e-3);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, KillByTargetReachesIntoSequences) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  TweenSequence seq = Tweens::CreateSequence();
  seq.Append(Tweens::DOMoveX(a, 10, 0.5f)).Join(Tweens::DOMoveX(b, 10, 0.5f));
  Frames(1);
  // Only the child that moves this target is ended and counted; its sibling plays on inside the
  // same sequence to its end.
  EXPECT_EQ(Tweens::Kill(a), 1);
  Frames(40);
  EXPECT_LT(a.position().x, 10);
  EXPECT_FLOAT_EQ(b.position().x, 10);
}

TEST_F(TweenTest, CatmullRomPathGoesThroughItsWaypointsAtEvenSpeed) {
  Transform& t = Make();
  // A symmetric arch: the middle waypoint is reached half way.
  Tweens::DOPath(t, {{1, 1, 0}, {2, 0, 0}}, 1.0f, PathType::CatmullRom, PathMode::Full3D, 10)
      .SetEase(Ease::Linear);
  // The path runs from where the object stands, (0, 0), to the listed waypoints. Its two halves
  // mirror each other about x = 1 and so have equal length, which at even speed puts the middle
  // waypoint at half time, within 0.02.
  Frames(30);
  ExpectNear(t.position(), {1, 1, 0}, 2e-2f);
  Frames(30);
  ExpectNear(t.position(), {2, 0, 0});
}

TEST_F(TweenTest, SequenceAwaitsTweenCompletion) {
  struct Waiter : Behaviour {};
  auto* w = GameObject::Create("w")->AddComponent<Waiter>();
  Transform& t = Make();
  long resumed = -1;
  // A coroutine lambda reaches its captures through the lambda object, not through copies in its
  // frame. The lambda is therefore kept in a named local that outlives the sequence; calling a
  // temporary one would leave the captures dangling after the first suspension.
  auto seq = [&]() -> Sequence {
    co_await Tweens::DOMoveX(t, 1, 0.25f).WaitForCompletion();
    resumed = Time::frameCount();
  };
  w->StartSequence("s", seq());
  Frames(20);
  EXPECT_EQ(resumed, 16) << "the tween ends in frame 15's tween phase; the sequence goes on next frame";
}

TEST_F(TweenTest, ErrorInCallbackIsLoggedAndFrameGoesOn) {
  Transform& t = Make();
  int errors = 0;
  // The hook captures a local by reference, so it has to be removed before the test returns.
  // Adding the comparison's result counts exceptions only.
  int hook = Log::AddHook(
      [&](LogType type, const std::string&, const std::string&) { errors += type == LogType::Exception; });
  // 0.1 s is 6 frames, so the throw happens inside the 10 frames below. It must not escape from
  // Tick, and the end value stays applied.
  Tweens::DOMoveX(t, 1, 0.1f).OnComplete([] { throw std::runtime_error("bad callback"); });
  Frames(10);
  Log::RemoveHook(hook);
  EXPECT_EQ(errors, 1);
  EXPECT_FLOAT_EQ(t.position().x, 1);
}

}  // namespace

namespace {

// Reads a transform's x in Update and in LateUpdate, each frame.
struct FrameWatcher : Component {
  std::vector<float> inUpdate, inLateUpdate;
  void Update() override { inUpdate.push_back(transform().position().x); }
  void LateUpdate() override { inLateUpdate.push_back(transform().position().x); }
};

}  // namespace

// The frame's order: Update, then timed sequences, then tweens, then LateUpdate. So LateUpdate
// (cameras, followers) sees where this frame's tweens put things, Update sees last frame's, and
// a sequence step that moves a tweened object is overruled by the tween in the same frame.
TEST_F(TweenTest, TweensRunAfterSequencesAndBeforeLateUpdate) {
  Transform& t = Make();
  auto* watcher = t.gameObject().AddComponent<FrameWatcher>();
  auto* owner = t.gameObject().AddComponent<Behaviour>();
  // This frame gives the watcher one entry from before the tween, so its index runs one ahead of
  // the positions collected below.
  Frames(1);
  // Six units in six frames: x goes 1, 2, 3 and so on up to 6, and stays there in the seventh
  // frame.
  Tweens::DOMoveX(t, 6, 6 * kStep).SetEase(Ease::Linear);
  // A delay of 2.5 steps lies midway between two frames, so rounding cannot shift the jump to a
  // neighbouring one. It must also fall within the tween's six frames, since only a running tween
  // writes over the 100.
  owner->Invoke(
      "jump",
      [&t] {
        t.SetPosition({100, 0, 0});
      },
      2.5f * kStep);
  std::vector<float> afterFrame;
  for (int i = 0; i < 7; ++i) {
    engine.Tick(kStep);
    afterFrame.push_back(t.position().x);
  }
  // Fatal on failure, because the loop below indexes up to entry 7 of both lists.
  ASSERT_EQ(watcher->inLateUpdate.size(), 8u);
  EXPECT_FLOAT_EQ(afterFrame.back(), 6);
  for (std::size_t i = 0; i < afterFrame.size(); ++i) {
    const std::size_t frame = i + 1;  // the watcher also saw the frame before the tween
    EXPECT_FLOAT_EQ(watcher->inLateUpdate[frame], afterFrame[i]) << "LateUpdate of frame " << i;
    // Update runs before the tweens and so sees the previous frame's result, or the untouched 0 in
    // the tween's first frame.
    EXPECT_FLOAT_EQ(watcher->inUpdate[frame], frame == 1 ? 0 : afterFrame[i - 1]) << "Update of frame " << i;
    // The tween's values stop at 6 and the jump writes 100, so any limit between them tells which
    // of the two wrote last.
    EXPECT_LT(afterFrame[i], 10) << "the tween overrules the sequence's jump in frame " << i;
    if (i > 0) {
      EXPECT_GE(afterFrame[i], afterFrame[i - 1]);
    }
  }
}
