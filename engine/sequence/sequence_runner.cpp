/*
 * Keeps a list of running sequences and a list of delayed calls and drives both from two frame
 * hooks. Start runs a sequence to its first wait; from then on AfterUpdate resumes it when Ready
 * says so, or EndOfFrame does if it waits for that, and due calls run after the sequences. User
 * code run from here may start, stop or cancel anything, so entries are only marked, and Sweep
 * erases them once depth_ is back to 0.
 */
#include "engine/sequence/sequence_runner.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/engine_service.h"
#include "engine/core/guard.h"

namespace engine {
namespace {

constexpr double kTimeSlack = 1e-6;  // float frame steps must not miss a deadline they reach

// Sits beside every component that has started a sequence, so that the object's deactivation
// and destruction stop its sequences at once, not one frame later.
class SequenceHost : public Component {
 public:
  // Stops the sequences of every component on the object, so one host per object is enough.
  // Disabling just the owning component does not come through here; the frame passes notice that.
  void OnDisable() override {
    if (Engine::Exists()) SequenceRunner::Get().StopAllOnObject(gameObject());
  }
};
ENGINE_REGISTER_COMPONENT(SequenceHost);

std::string Describe(const Component& owner, const std::string& what) {
  return what + " of " + owner.TypeName() + " on " + owner.gameObject().transform().HierarchyPath();
}

}  // namespace

SequenceRunner::SequenceRunner() {
  Engine& engine = Engine::Current();
  afterUpdate_ =
      engine.AddFrameHook(FramePhase::AfterUpdate, HookOrder::kSequences, [this] { AfterUpdate(); });
  endOfFrame_ = engine.AddFrameHook(FramePhase::EndOfFrame, HookOrder::kSequences, [this] { EndOfFrame(); });
}

SequenceRunner& SequenceRunner::Get() {
  return EngineService<SequenceRunner>();
}

SequenceRunner::~SequenceRunner() {
  // A coroutine may only be destroyed while suspended, so one that is in the middle of a step is
  // left alone.
  for (auto& run : runs_)
    if (run->root && !run->running) run->root.destroy();
}

void SequenceRunner::Start(Component& owner, const std::string& name, Sequence sequence) {
  if (!sequence.valid()) return;
  if (!owner.isActiveAndEnabled()) {
    Log::Error("Sequence '" + name + "' could not start: " + owner.TypeName() + " on " +
               owner.gameObject().transform().HierarchyPath() + " is inactive or disabled");
    return;
  }
  // A sequence may restart itself by name: its old run is then only marked here, and its frame
  // goes when the current step returns.
  if (!name.empty()) Stop(owner, name);
  if (!owner.gameObject().GetComponent<SequenceHost>()) owner.gameObject().AddComponent<SequenceHost>();

  auto run = std::make_unique<SequenceRun>();
  run->owner = Ref<Component>(&owner);
  run->name = name;
  run->where = Describe(owner, "sequence '" + name + "'");
  // From here the run owns the coroutine, and Finish, Resume or the destructor destroys it.
  run->root = sequence.release();
  run->current = run->root;
  run->root.promise().run = run.get();
  // Refers to the run itself, not to its slot in runs_: the first step may start more sequences
  // and make the vector reallocate.
  SequenceRun& started = *run;
  runs_.push_back(std::move(run));
  // The first step runs now, up to the first wait.
  Resume(started);
  Sweep();
}

// A suspended run loses its coroutine frame at once; a running one is only marked, and Resume
// destroys the frame after the step. The mark is set first, so a nested call for the same run
// returns early.
void SequenceRunner::Finish(SequenceRun& run) {
  if (run.finished) return;
  run.finished = true;
  if (!run.running && run.root) {
    run.root.destroy();
    run.root = {};
  }
}

void SequenceRunner::Stop(Component& owner, const std::string& name) {
  for (auto& run : runs_)
    if (!run->finished && run->owner == &owner && run->name == name) Finish(*run);
  Sweep();
}

void SequenceRunner::StopAll(Component& owner) {
  for (auto& run : runs_)
    if (!run->finished && run->owner == &owner) Finish(*run);
  Sweep();
}

void SequenceRunner::StopAllOnObject(const GameObject& object) {
  for (auto& run : runs_) {
    // The owner may already be gone; such a run is skipped here and ended by the next frame pass.
    Component* owner = run->owner.get();
    if (!run->finished && owner && &owner->gameObject() == &object) Finish(*run);
  }
  Sweep();
}

bool SequenceRunner::IsRunning(const Component& owner, const std::string& name) const {
  return std::any_of(runs_.begin(), runs_.end(), [&](auto& run) {
    return !run->finished && run->owner.get() == &owner && run->name == name;
  });
}

bool SequenceRunner::Ready(SequenceRun& run) {
  const SequenceWait& w = run.wait;
  // Even a wait of 0 seconds begun in frame 10 resumes in frame 11 at the earliest.
  bool laterFrame = Time::frameCount() > w.frame;
  switch (w.kind) {
    case SequenceWait::Kind::None:
    case SequenceWait::Kind::NextFrame:
      return laterFrame;
    case SequenceWait::Kind::GameTime:
      return laterFrame && Time::time() + kTimeSlack >= w.deadline;
    case SequenceWait::Kind::RealTime:
      return laterFrame && Time::realtimeSinceStartup() + kTimeSlack >= w.deadline;
    case SequenceWait::Kind::EndOfFrame:
      return false;
    case SequenceWait::Kind::Until: {
      if (!laterFrame) return false;
      bool holds = false;
      // A condition that throws ends its sequence. It may also stop the sequence itself, which
      // destroys the suspended frame, so a true result must not lead to a resume then.
      if (!Guard([&] { return run.where + " (wait condition)"; }, [&] { holds = w.until(); })) Finish(run);
      return holds && !run.finished;
    }
  }
  return false;
}

void SequenceRunner::Resume(SequenceRun& run) {
  ++depth_;
  run.running = true;
  // With nested sequences the step belongs to the one in current, while the run as a whole is over
  // only when its root is done.
  Sequence::Handle h = run.current;
  // Cleared before the step, because the step records its next wait here.
  run.wait = {};
  Guard(run.where, [&] { h.resume(); });
  run.running = false;
  bool done = run.root.done();
  if (done)
    if (auto error = run.root.promise().error) Guard(run.where, [&] { std::rethrow_exception(error); });
  if (done || run.finished) {
    // Ended, or stopped from inside its own step: the frame can go now that the step returned.
    run.finished = true;
    run.root.destroy();
    run.root = {};
  }
  --depth_;
}

void SequenceRunner::AfterUpdate() {
  ++depth_;
  // Indexes and a fixed count are used because a step can append to runs_; the raised depth_ keeps
  // entries from being erased and shifting.
  size_t n = runs_.size();  // sequences started during this pass have run their first step
  for (size_t i = 0; i < n; ++i) {
    SequenceRun& run = *runs_[i];
    if (run.finished) continue;
    // Checked before the wait, so a sequence whose owner was disabled ends now even if its
    // deadline is far off.
    if (!run.owner || !run.owner->isActiveAndEnabled()) {
      Finish(run);
      continue;
    }
    if (run.wait.kind != SequenceWait::Kind::EndOfFrame && Ready(run)) Resume(run);
  }
  RunCalls();
  --depth_;
  Sweep();
}

void SequenceRunner::EndOfFrame() {
  ++depth_;
  // Each run is resumed at most once per pass: one that waits for the end of the frame again, or
  // is started during the pass, continues at the end of the next frame.
  size_t n = runs_.size();
  for (size_t i = 0; i < n; ++i) {
    SequenceRun& run = *runs_[i];
    if (run.finished || run.wait.kind != SequenceWait::Kind::EndOfFrame) continue;
    if (!run.owner || !run.owner->isActiveAndEnabled())
      Finish(run);
    else
      Resume(run);
  }
  --depth_;
  Sweep();
}

void SequenceRunner::Sweep() {
  if (depth_ > 0) return;
  std::erase_if(runs_, [](auto& run) { return run->finished && !run->running; });
  std::erase_if(calls_, [](auto& call) { return call->cancelled; });
}

void SequenceRunner::AddCall(Component& owner, const std::string& name, std::function<void()> call,
                             float delay, float interval) {
  auto entry = std::make_unique<DelayedCall>();
  entry->owner = Ref<Component>(&owner);
  entry->name = name;
  entry->where = Describe(owner, "delayed call '" + name + "'");
  entry->call = std::move(call);
  // A negative delay counts as 0. A call added before this frame's RunCalls can still run in the
  // same frame.
  entry->due = Time::time() + std::max(delay, 0.0f);
  entry->interval = interval;
  calls_.push_back(std::move(entry));
}

void SequenceRunner::RunCalls() {
  size_t n = calls_.size();  // calls added while these run wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    DelayedCall& call = *calls_[i];
    if (call.cancelled) continue;
    if (!call.owner) {
      call.cancelled = true;  // its component is gone: the call goes with it
      continue;
    }
    if (Time::time() + kTimeSlack < call.due) continue;
    // A negative interval marks a single call. Repeats count from the due time, not from now, and
    // run at most once a frame: due at 1.0 with interval 0.5 and a frame at 2.2, it runs now, and
    // the next two frames catch up on 1.5 and 2.0. Updating the entry before the call lets the
    // call cancel its own repeats.
    if (call.interval < 0)
      call.cancelled = true;
    else
      call.due += std::max(call.interval, 1e-6f);
    auto fn = call.call;  // the call may cancel itself
    Guard(call.where, fn);
  }
}

// A null name cancels all calls of the owner; an empty one matches just the calls added with an
// empty name.
void SequenceRunner::Cancel(Component& owner, const std::string* name) {
  for (auto& call : calls_)
    if (call->owner == &owner && (!name || call->name == *name)) call->cancelled = true;
  Sweep();
}

bool SequenceRunner::IsInvoking(const Component& owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](auto& call) {
    return !call->cancelled && call->owner.get() == &owner && call->name == name;
  });
}

}  // namespace engine
