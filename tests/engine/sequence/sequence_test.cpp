/*
 * Drives coroutines through engine ticks of 1/60 s and reads what they logged, with frame numbers,
 * to pin down when each wait resumes and what stops a sequence. StartSequence runs the first step
 * at once; later steps run inside Tick until the sequence ends, throws, is stopped or replaced by
 * name, or its component is disabled or its object deactivated or destroyed. Delayed calls are
 * checked beside them, as they follow another rule for inactive objects.
 */
#include "engine/sequence/sequence.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/sequence/behaviour.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60;

struct Runner : Behaviour {
  std::vector<std::string> log;
  Sequence Steps(float seconds) {
    log.push_back("begin@" + std::to_string(Time::frameCount()));
    co_await Wait(seconds);
    log.push_back("end@" + std::to_string(Time::frameCount()));
  }
  // The tag is taken by value so that the coroutine owns a copy; a reference to the caller's
  // temporary string would dangle once the starting statement ends.
  Sequence Forever(std::string tag) {
    for (;;) {
      log.push_back(tag);
      co_await NextFrame();
    }
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(kStep);
  }
  Runner* Make() { return GameObject::Create("runner")->AddComponent<Runner>(); }
  Engine engine;
};

TEST_F(SequenceTest, WaitResumesOnFirstFrameAtOrAfterDeadline) {
  struct Case {
    float seconds;
    long resumeFrame;  // frames counted from 1
  };
  // The cases share one engine, so frames are counted from each start: the third begins at frame
  // 140, and 0.05 s is three steps, giving end@143. A wait of 0.051 s is not over at the third
  // step and takes the fourth. Seventy frames outlast the longest wait of 60.
  for (Case c : {Case{0, 1}, Case{kStep, 1}, Case{0.05f, 3}, Case{0.051f, 4}, Case{1.0f, 60}}) {
    Runner* r = Make();
    long start = Time::frameCount();
    r->StartSequence("s", r->Steps(c.seconds));
    ASSERT_EQ(r->log.size(), 1u) << "the first step runs synchronously";
    Frames(70);
    ASSERT_EQ(r->log.size(), 2u);
    EXPECT_EQ(r->log[1], "end@" + std::to_string(start + c.resumeFrame)) << "wait " << c.seconds;
  }
}

TEST_F(SequenceTest, NextFrameEndOfFrameAndUntil) {
  Runner* r = Make();
  bool flag = false;
  std::vector<std::string>& log = r->log;
  // A lambda coroutine reads its captures from the lambda object, not from a copy of its own, so
  // the lambda is kept in a local while its sequence runs.
  auto seq = [&]() -> Sequence {
    co_await NextFrame();
    log.push_back("next@" + std::to_string(Time::frameCount()));
    co_await WaitEndOfFrame();
    log.push_back("eof@" + std::to_string(Time::frameCount()));
    co_await WaitUntil([&] { return flag; });
    log.push_back("until@" + std::to_string(Time::frameCount()));
  };
  r->StartSequence("s", seq());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"next@1", "eof@1"}));
  Frames(3);
  flag = true;
  Frames(1);
  EXPECT_EQ(log.back(), "until@5");
}

TEST_F(SequenceTest, RealtimeWaitIgnoresTimeScale) {
  Runner* r = Make();
  Time::SetTimeScale(0);
  auto seq = [r]() -> Sequence {
    co_await WaitRealtime(0.1f);
    r->log.push_back("real");
    co_await Wait(0.1f);
    r->log.push_back("game");
  };
  r->StartSequence("s", seq());
  Frames(6);
  EXPECT_EQ(r->log, (std::vector<std::string>{"real"}));
  Frames(100);
  EXPECT_EQ(r->log.size(), 1u) << "game time stands still at time scale 0";
  // No game time passed while the scale was 0, so the second wait still needs its whole 0.1 s, six
  // frames.
  Time::SetTimeScale(1);
  Frames(6);
  EXPECT_EQ(r->log.size(), 2u);
}

TEST_F(SequenceTest, StartingByNameStopsTheRunningOneOfThatName) {
  Runner* r = Make();
  r->StartSequence("a", r->Forever("first"));
  r->StartSequence("b", r->Forever("other"));
  Frames(1);
  r->StartSequence("a", r->Forever("second"));
  // The restarted sequence has already logged its first step, so the log is cleared to see one
  // frame alone. It now runs behind "b", which was started before it.
  r->log.clear();
  Frames(1);
  EXPECT_EQ(r->log, (std::vector<std::string>{"other", "second"}));
  r->StopSequence("b");
  EXPECT_FALSE(r->IsSequenceRunning("b"));
  EXPECT_TRUE(r->IsSequenceRunning("a"));
}

TEST_F(SequenceTest, StopsWhenComponentDisabledOrObjectDeactivatedOrDestroyed) {
  for (int how = 0; how < 3; ++how) {
    Runner* r = Make();
    // The raw pointer dangles once the object is destroyed; the Ref can be asked whether it is
    // still there.
    Ref<Runner> ref(r);
    r->StartSequence("s", r->Forever("tick"));
    Frames(1);
    if (how == 0) r->SetEnabled(false);
    if (how == 1) r->gameObject().SetActive(false);
    if (how == 2) Destroy(&r->gameObject());
    Frames(1);
    if (ref) {
      ref->log.clear();
      // Coming back does not bring the sequence back, even within the same frame.
      ref->SetEnabled(true);
      ref->gameObject().SetActive(true);
      Frames(2);
      EXPECT_TRUE(ref->log.empty()) << "case " << how;
      EXPECT_FALSE(ref->IsSequenceRunning("s"));
    }
  }
}

TEST_F(SequenceTest, DeactivateAndReactivateInOneFrameStillStops) {
  Runner* r = Make();
  r->StartSequence("s", r->Forever("tick"));
  // No tick runs between the two calls, so the stop has to come from SetActive itself: a check
  // made once a frame would find the object active.
  r->gameObject().SetActive(false);
  r->gameObject().SetActive(true);
  r->log.clear();
  Frames(2);
  EXPECT_TRUE(r->log.empty());
}

TEST_F(SequenceTest, StoppedSequenceReleasesItsLocals) {
  Runner* r = Make();
  auto alive = std::make_shared<int>(1);
  std::weak_ptr<int> watch = alive;
  auto seq = [](std::shared_ptr<int> held) -> Sequence {
    co_await Wait(100);
    (void)held;
  };
  // Moving the pointer in leaves the coroutine its sole owner, so watch expires just when the
  // coroutine's state is destroyed, here without another tick.
  r->StartSequence("s", seq(std::move(alive)));
  EXPECT_FALSE(watch.expired());
  r->StopAllSequences();
  EXPECT_TRUE(watch.expired());
}

TEST_F(SequenceTest, ErrorInStepIsLoggedAndEndsOnlyThatSequence) {
  Runner* r = Make();
  std::vector<std::string> errors;
  int hook = Log::AddHook([&](LogType type, const std::string& message, const std::string&) {
    if (type == LogType::Exception) errors.push_back(message);
  });
  auto failing = []() -> Sequence {
    co_await NextFrame();
    throw std::runtime_error("broken step");
  };
  r->StartSequence("bad", failing());
  r->StartSequence("good", r->Forever("ok"));
  Frames(2);
  // Removed before the first ASSERT, which may return early: a hook left behind would write to a
  // vector that no longer exists.
  Log::RemoveHook(hook);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken step"), std::string::npos);
  EXPECT_FALSE(r->IsSequenceRunning("bad"));
  EXPECT_TRUE(r->IsSequenceRunning("good"));
}

// A wait condition that throws is logged once, under its sequence's name, and ends only that
// sequence; one that holds resumes its sequence in the same pass.
TEST_F(SequenceTest, AThrowingWaitConditionIsLoggedAndEndsOnlyItsSequence) {
  Runner* r = Make();
  std::vector<std::pair<std::string, std::string>> errors;  // message, where
  int hook = Log::AddHook([&](LogType type, const std::string& message, const std::string& where) {
    if (type == LogType::Exception) errors.emplace_back(message, where);
  });
  int checks = 0;
  auto failing = [&checks]() -> Sequence {
    WaitAwaiter broken = WaitUntil([&checks]() -> bool {
      // One check a frame: false in frames 1 and 2, a throw in frame 3. The other sequence's
      // condition is checked after it, already sees 3 and resumes in that frame.
      if (++checks == 3) throw std::runtime_error("broken condition");
      return false;
    });
    co_await broken;
  };
  auto waiting = [r, &checks]() -> Sequence {
    WaitAwaiter third = WaitUntil([&checks] { return checks >= 3; });
    co_await third;
    r->log.push_back("resumed@" + std::to_string(Time::frameCount()));
  };
  r->StartSequence("bad", failing());
  r->StartSequence("good", waiting());
  Frames(6);
  Log::RemoveHook(hook);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, "broken condition");
  EXPECT_NE(errors[0].second.find("sequence 'bad' of "), std::string::npos) << errors[0].second;
  EXPECT_NE(errors[0].second.find("(wait condition)"), std::string::npos) << errors[0].second;
  EXPECT_EQ(checks, 3);  // never checked again
  EXPECT_FALSE(r->IsSequenceRunning("bad"));
  EXPECT_EQ(r->log, (std::vector<std::string>{"resumed@3"}));
}

TEST_F(SequenceTest, NestedSequenceRunsToItsEndInsideTheParent) {
  Runner* r = Make();
  auto inner = [r]() -> Sequence {
    r->log.push_back("inner-begin");
    co_await Wait(2 * kStep);
    r->log.push_back("inner-end@" + std::to_string(Time::frameCount()));
  };
  // The inner sequence waits two steps and ends in frame 2; the outer one goes on in that same
  // frame, so returning from a nested sequence costs no frame.
  auto outer = [r, inner]() -> Sequence {
    co_await inner();
    r->log.push_back("outer@" + std::to_string(Time::frameCount()));
    co_await NextFrame();
    r->log.push_back("outer-next@" + std::to_string(Time::frameCount()));
  };
  r->StartSequence("s", outer());
  EXPECT_EQ(r->log, (std::vector<std::string>{"inner-begin"}));
  Frames(3);
  EXPECT_EQ(r->log, (std::vector<std::string>{"inner-begin", "inner-end@2", "outer@2", "outer-next@3"}));
}

TEST_F(SequenceTest, SequenceMayStopItselfOrDeactivateItsObject) {
  Runner* r = Make();
  auto seq = [r]() -> Sequence {
    co_await NextFrame();
    r->log.push_back("stepping");
    // This stops the sequence, but a coroutine may not be destroyed while it is running, so the
    // step goes on to its next co_await and is not resumed from there.
    r->gameObject().SetActive(false);
    r->log.push_back("rest of step");
    co_await NextFrame();
    r->log.push_back("never");
  };
  r->StartSequence("s", seq());
  Frames(3);
  r->gameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(r->log, (std::vector<std::string>{"stepping", "rest of step"}));
}

TEST_F(SequenceTest, StartOnInactiveObjectIsRefused) {
  Runner* r = Make();
  r->gameObject().SetActive(false);
  // Forever logs in its first step, so the empty log shows that not even that step ran, and that
  // calling Forever alone starts nothing.
  r->StartSequence("s", r->Forever("x"));
  EXPECT_TRUE(r->log.empty());
  EXPECT_FALSE(r->IsSequenceRunning("s"));
}

TEST_F(SequenceTest, PlainComponentUsesFreeFunctions) {
  struct Plain : Component {
    int steps = 0;
  };
  auto* p = GameObject::Create("plain")->AddComponent<Plain>();
  auto seq = [p]() -> Sequence {
    for (;;) {
      ++p->steps;
      co_await NextFrame();
    }
  };
  StartSequence(*p, "count", seq());
  Frames(3);
  // One step at the start and one in each of three frames.
  EXPECT_EQ(p->steps, 4);
  StopSequence(*p, "count");
  Frames(3);
  EXPECT_EQ(p->steps, 4);
}

TEST_F(SequenceTest, DelayedCallSurvivesDeactivationNotDestruction) {
  Runner* r = Make();
  int calls = 0;
  r->Invoke(
      "hide", [&] { ++calls; }, 0.1f);
  // Unlike a sequence, the delayed call stays pending on an inactive object: 0.1 s is six steps,
  // so five frames are too few and the sixth runs it.
  r->gameObject().SetActive(false);
  Frames(5);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(r->IsInvoking("hide"));
  Frames(1);
  EXPECT_EQ(calls, 1) << "runs at the first frame at or after 0.1 s";
  EXPECT_FALSE(r->IsInvoking("hide"));

  r->gameObject().SetActive(true);
  r->Invoke(
      "later", [&] { ++calls; }, 0.1f);
  Destroy(&r->gameObject());
  Frames(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, RepeatingAndCancelledCalls) {
  Runner* r = Make();
  int repeats = 0, cancelled = 0;
  r->InvokeRepeating(
      "tick", [&] { ++repeats; }, 0, 0.05f);
  r->Invoke(
      "gone", [&] { ++cancelled; }, 0.05f);
  r->CancelInvoke("gone");
  Frames(30);  // 0.5 s: at 0, 0.05, ..., 0.5
  EXPECT_EQ(repeats, 11);
  EXPECT_EQ(cancelled, 0);
  // Without a name, the repeating call is cancelled too.
  r->CancelInvoke();
  Frames(10);
  EXPECT_EQ(repeats, 11);
}

TEST_F(SequenceTest, PausedApplicationFreezesWaits) {
  Runner* r = Make();
  r->StartSequence("s", r->Steps(0.05f));
  // Ten ticks would be more than the 0.05 s asked for, but game time stands still in them, so the
  // wait takes its full three frames afterwards.
  engine.SetPaused(true);
  Frames(10);
  EXPECT_EQ(r->log.size(), 1u);
  engine.SetPaused(false);
  Frames(3);
  EXPECT_EQ(r->log.size(), 2u);
}

}  // namespace
