/*
 * Creates tweens and edits them through handles. Rotation, jump and path tweens fill a TweenCore
 * with a startup step that reads the start value and an apply step that writes the value for a
 * given progress; simpler ones pass a getter, a setter and a lerp to Make. Adopt applies the
 * common settings and registers the core with TweenManager. Handles share that core, so settings
 * made after creation still reach the registered tween. A sequence places tweens that have not
 * started yet, and callbacks, on a timeline of its own.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/engine.h"
#include "engine/math/euler.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_path.h"

namespace engine {

// Read when a tween is adopted, so a change reaches later tweens only, or those that call SetEase
// with Unset.
Ease Tweens::defaultEase = Ease::OutQuad;

Color LerpUnclamped(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {

Vector3 LerpV3(const Vector3& a, const Vector3& b, float t) {
  return a + (b - a) * t;
}
float LerpF(const float& a, const float& b, float t) {
  return a + (b - a) * t;
}
Color LerpC(const Color& a, const Color& b, float t) {
  return LerpUnclamped(a, b, t);
}

enum class Space { World, Local };

Vector3 ReadPosition(const Transform* t, Space s) {
  return s == Space::World ? t->position() : t->localPosition();
}
void WritePosition(Transform* t, Space s, const Vector3& p) {
  if (s == Space::World)
    t->SetPosition(p);
  else
    t->SetLocalPosition(p);
}

Tween MoveAxis(Transform& t, Space space, int axis, float end, float duration) {
  // The lambdas hold this plain pointer, so they must not run after the transform dies; passing &t
  // as the target ties the tween to it.
  Transform* tp = &t;
  return Tweens::Make<float>(
      &t, [tp, space, axis] { return ReadPosition(tp, space)[axis]; },
      [tp, space, axis](const float& v) {
        // Reads the position afresh on each write and changes one axis, so tweens on the other
        // axes can run at the same time.
        Vector3 p = ReadPosition(tp, space);
        p[axis] = v;
        WritePosition(tp, space, p);
      },
      end, duration, LerpF);
}

Tween Move(Transform& t, Space space, const Vector3& end, float duration) {
  Transform* tp = &t;
  return Tweens::Make<Vector3>(
      &t, [tp, space] { return ReadPosition(tp, space); },
      [tp, space](const Vector3& v) { WritePosition(tp, space, v); }, end, duration, LerpV3);
}

Tween Rotate(Transform& t, Space space, const Vector3& endEuler, float duration, RotateMode mode) {
  struct State {
    Vector3 start{0}, change{0};
  };
  auto state = std::make_shared<State>();
  Transform* tp = &t;
  auto core = std::make_shared<TweenCore>();
  core->startup = [state, tp, space, endEuler, mode](TweenCore& c) {
    // Read in startup, not at creation, so the tween begins at the angles the object has by then.
    state->start = space == Space::World ? tp->eulerAngles() : tp->localEulerAngles();
    Vector3 change = c.relative ? endEuler : endEuler - state->start;
    // Takes the short way round: from 350 to 10 the change of -340 becomes 20. A relative change
    // is wrapped as well, so 270 turns into -90.
    if (mode == RotateMode::Fast)
      for (int i = 0; i < 3; ++i) change[i] = WrapDegrees180(change[i]);
    state->change = change;
  };
  core->apply = [state, tp, space](float eased, int loop) {
    // Each counted loop adds one whole change: at eased 0.5 with loop 2 the angles are the start
    // plus 2.5 changes.
    Vector3 euler = state->start + state->change * (eased + static_cast<float>(loop));
    if (space == Space::World)
      tp->SetEulerAngles(euler);
    else
      tp->SetLocalEulerAngles(euler);
  };
  return Tweens::Adopt(core, &t, duration);
}

Tween Jump(Transform& t, Space space, const Vector3& end, float power, int jumps, float duration) {
  auto start = std::make_shared<Vector3>(0);
  Transform* tp = &t;
  int hops = std::max(jumps, 1);
  auto core = std::make_shared<TweenCore>();
  core->startup = [start, tp, space](TweenCore&) { *start = ReadPosition(tp, space); };
  core->apply = [start, tp, space, end, power, hops](float eased, int) {
    Vector3 p = LerpV3(*start, end, eased);
    // With 2 hops, eased 0.25 gives f = 0.5, the middle of the first hop, where 4 * 0.5 * 0.5 = 1
    // adds the full power.
    float f = eased * static_cast<float>(hops);
    // The fraction of the current hop. It is 0 from the end on, so an ease that overshoots past 1
    // starts no further arc.
    float within = eased >= 1 ? 0 : f - std::floor(f);
    p.y += power * 4 * within * (1 - within);  // one arc per hop, `power` high at its top
    WritePosition(tp, space, p);
  };
  return Tweens::Adopt(core, &t, duration);
}

Tween Path(Transform& t, Space space, std::vector<Vector3> waypoints, float duration, PathType type,
           int resolution) {
  // Empty until startup builds the path, whose first point is the position at that moment. The
  // apply step dereferences it and so needs startup to have run.
  auto path = std::make_shared<std::optional<TweenPath>>();
  Transform* tp = &t;
  auto core = std::make_shared<TweenCore>();
  core->startup = [path, tp, space, waypoints = std::move(waypoints), type, resolution](TweenCore&) {
    std::vector<Vector3> points{ReadPosition(tp, space)};
    points.insert(points.end(), waypoints.begin(), waypoints.end());
    path->emplace(std::move(points), type == PathType::CatmullRom, resolution);
  };
  core->apply = [path, tp, space](float eased, int) { WritePosition(tp, space, (*path)->PointAt(eased)); };
  return Tweens::Adopt(core, &t, duration);
}

void KillCore(TweenCore& c, bool complete) {
  if (complete) c.CompleteNow();
  c.Kill();
}

}  // namespace

Tween Tweens::Adopt(std::shared_ptr<TweenCore> core, const Object* target, float duration) {
  core->duration = std::max(duration, 0.0f);
  // Without a target the tween is tied to no object, and Kill(target) and IsTweening do not find
  // it.
  if (target) core->targetLife = target->lifetime();
  // Overwrites any ease already on the core, so a factory that needs another one must set it after
  // Adopt, as CreateSequence does.
  core->ease = defaultEase;
  TweenManager::Get().Add(core);
  return Tween(std::move(core));
}

Tween Tweens::DOMove(Transform& t, const Vector3& end, float duration) {
  return Move(t, Space::World, end, duration);
}
Tween Tweens::DOLocalMove(Transform& t, const Vector3& end, float duration) {
  return Move(t, Space::Local, end, duration);
}
Tween Tweens::DOMoveX(Transform& t, float end, float duration) {
  return MoveAxis(t, Space::World, 0, end, duration);
}
Tween Tweens::DOMoveY(Transform& t, float end, float duration) {
  return MoveAxis(t, Space::World, 1, end, duration);
}
Tween Tweens::DOMoveZ(Transform& t, float end, float duration) {
  return MoveAxis(t, Space::World, 2, end, duration);
}
Tween Tweens::DOLocalMoveX(Transform& t, float end, float duration) {
  return MoveAxis(t, Space::Local, 0, end, duration);
}
Tween Tweens::DOLocalMoveY(Transform& t, float end, float duration) {
  return MoveAxis(t, Space::Local, 1, end, duration);
}
Tween Tweens::DOLocalMoveZ(Transform& t, float end, float duration) {
  return MoveAxis(t, Space::Local, 2, end, duration);
}
Tween Tweens::DORotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
  return Rotate(t, Space::World, endEuler, duration, mode);
}
Tween Tweens::DOLocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
  return Rotate(t, Space::Local, endEuler, duration, mode);
}
Tween Tweens::DOScale(Transform& t, const Vector3& end, float duration) {
  Transform* tp = &t;
  return Make<Vector3>(
      &t, [tp] { return tp->localScale(); }, [tp](const Vector3& v) { tp->SetLocalScale(v); }, end, duration,
      LerpV3);
}
Tween Tweens::DOScale(Transform& t, float end, float duration) {
  return DOScale(t, Vector3(end), duration);
}
Tween Tweens::DOJump(Transform& t, const Vector3& end, float power, int jumps, float duration) {
  return Jump(t, Space::World, end, power, jumps, duration);
}
Tween Tweens::DOLocalJump(Transform& t, const Vector3& end, float power, int jumps, float duration) {
  return Jump(t, Space::Local, end, power, jumps, duration);
}
Tween Tweens::DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode,
                     int resolution) {
  return Path(t, Space::World, std::move(waypoints), duration, type, resolution);
}
Tween Tweens::DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type,
                          PathMode, int resolution) {
  return Path(t, Space::Local, std::move(waypoints), duration, type, resolution);
}

Tween Tweens::DOFade(const Object* target, std::function<float()> get, std::function<void(float)> set,
                     float endAlpha, float duration) {
  return Make<float>(
      target, std::move(get), [set = std::move(set)](const float& a) { set(a); }, endAlpha, duration, LerpF);
}
Tween Tweens::DOColor(const Object* target, std::function<Color()> get, std::function<void(Color)> set,
                      const Color& end, float duration) {
  return Make<Color>(
      target, std::move(get), [set = std::move(set)](const Color& c) { set(c); }, end, duration, LerpC);
}

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  // No target is recorded, so whatever get and set refer to must outlive the tween, unless the
  // tween is killed first.
  return Make<float>(
      nullptr, std::move(get), [set = std::move(set)](const float& v) { set(v); }, end, duration, LerpF);
}
Tween Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, const Vector3& end,
                 float duration) {
  return Make<Vector3>(
      nullptr, std::move(get), [set = std::move(set)](const Vector3& v) { set(v); }, end, duration, LerpV3);
}
Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, const Color& end,
                 float duration) {
  return Make<Color>(
      nullptr, std::move(get), [set = std::move(set)](const Color& v) { set(v); }, end, duration, LerpC);
}
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
  // The getter returns the fixed first value, so the start does not depend on when the tween
  // begins.
  return Make<float>(
      nullptr, [from] { return from; }, [onValue = std::move(onValue)](const float& v) { onValue(v); }, to,
      duration, LerpF);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> call, bool unscaledTime) {
  auto core = std::make_shared<TweenCore>();
  core->delay = std::max(delay, 0.0f);
  core->unscaled = unscaledTime;
  // The delay is the waiting time, and the tween itself has no length. The call sits in the
  // onComplete slot, so OnComplete on the returned handle would replace it.
  core->onComplete = std::move(call);
  return Adopt(core, nullptr, 0);
}

TweenSequence Tweens::CreateSequence() {
  auto core = std::make_shared<TweenCore>();
  core->isSequence = true;
  Tween made = Adopt(core, nullptr, 0);
  // A curved ease would bend the timing of the items on the timeline.
  core->ease = Ease::Linear;
  return TweenSequence(made.core());
}

int Tweens::Kill(const Object& target, bool complete) {
  int killed = 0;
  TweenManager::Get().ForEach([&](TweenCore& c) {
    // Nested tweens are not left out here, unlike in KillAll, so a sequence's child can be matched
    // by its own target.
    if (c.Active() && c.targetLife == target.lifetime()) {
      KillCore(c, complete);
      ++killed;
    }
  });
  return killed;
}

int Tweens::KillById(const std::string& id, bool complete) {
  int killed = 0;
  TweenManager::Get().ForEach([&](TweenCore& c) {
    // A tween without an id has an empty one, so an empty argument matches nothing.
    if (c.Active() && !c.id.empty() && c.id == id) {
      KillCore(c, complete);
      ++killed;
    }
  });
  return killed;
}

void Tweens::KillAll(bool complete) {
  TweenManager::Get().ForEach([&](TweenCore& c) {
    if (!c.nested) KillCore(c, complete);
  });
}

bool Tweens::IsTweening(const Object& target) {
  bool found = false;
  TweenManager::Get().ForEach(
      [&](TweenCore& c) { found = found || (c.Active() && c.targetLife == target.lifetime()); });
  return found;
}

int Tweens::PlayingCount() {
  int count = 0;
  // Children of a sequence are not counted, nor are paused tweens.
  TweenManager::Get().ForEach([&](TweenCore& c) { count += !c.nested && c.Active() && c.playing; });
  return count;
}

// The handle.
Tween& Tween::SetEase(Ease ease) {
  // Unset is resolved now, so a later change of defaultEase does not reach this tween.
  if (core_) core_->ease = ease == Ease::Unset ? Tweens::defaultEase : ease;
  return *this;
}
Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  SetEase(ease);
  if (core_) {
    // One number can serve both, because no ease reads the two together: Back kinds use the
    // overshoot, Elastic kinds the amplitude.
    core_->easeParams.overshoot = overshootOrAmplitude;
    core_->easeParams.amplitude = overshootOrAmplitude;
    core_->easeParams.period = period;
  }
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // Ignored once the tween has started, as in SetLoops and SetRelative.
  if (core_ && !core_->started) core_->delay = std::max(seconds, 0.0f);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_ && !core_->started) {
    // Any negative count becomes -1, which means endless; 0 becomes 1.
    core_->loops = loops < 0 ? -1 : std::max(loops, 1);
    core_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
  if (core_) core_->unscaled = unscaledTime;
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (core_ && !core_->started) core_->relative = relative;
  return *this;
}
Tween& Tween::SetTarget(const Object& target) {
  if (core_) core_->targetLife = target.lifetime();
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (core_) core_->id = std::move(id);
  return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
  // There is one slot per event: a second callback replaces the first. The other callback setters
  // work the same way.
  if (core_) core_->onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (core_) core_->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (core_) core_->onStepComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
  if (core_) core_->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_) return;
  if (complete) core_->CompleteNow();
  core_->Kill();
}
void Tween::Complete() {
  if (core_) core_->CompleteNow();
}
void Tween::Pause() {
  if (core_) core_->playing = false;
}
void Tween::Play() {
  if (core_) core_->playing = true;
}
float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  double length = core_->LoopLength();
  if (!includeLoops) return static_cast<float>(length);
  // Three loops of 0.5 seconds give 1.5; endless loops give infinity.
  return core_->loops < 0 ? INFINITY : static_cast<float>(length * core_->loops);
}
float Tween::Elapsed() const {
  return core_ ? static_cast<float>(core_->position) : 0;
}

WaitAwaiter Tween::WaitForCompletion() const {
  // The condition holds its own share of the core, so it can outlive this handle. With an empty
  // handle it is true at the first check, one frame later.
  auto core = core_;
  return WaitUntil([core] { return !core || !core->Active(); });
}

// Sequences.
TweenSequence& TweenSequence::Insert(float at, const Tween& tween) {
  auto& self = *core();
  auto child = tween.core();
  // Silently refused are an empty handle, the sequence itself, and a tween that already belongs to
  // a sequence or has started.
  if (!child || child == core() || child->nested || child->started) return *this;
  // From now on KillAll and PlayingCount pass over the child.
  child->nested = true;
  self.items.push_back({child, {}, std::max(at, 0.0f)});
  self.lastAppendAt = std::max(at, 0.0f);
  // The span is read now, so settle the child's own timing before adding it. Appending 1 second,
  // joining 2 and appending again puts the three at 0, 0 and 2.
  self.timelineLength = std::max(self.timelineLength, self.lastAppendAt + child->Span());
  return *this;
}
TweenSequence& TweenSequence::Append(const Tween& tween) {
  return Insert(static_cast<float>(core()->timelineLength), tween);
}
TweenSequence& TweenSequence::Join(const Tween& tween) {
  return Insert(static_cast<float>(core()->lastAppendAt), tween);
}
TweenSequence& TweenSequence::PrependInterval(float seconds) {
  auto& self = *core();
  double shift = std::max(seconds, 0.0f);
  // Everything moves by the same amount, lastAppendAt included, so a later Join still meets the
  // same tween.
  for (auto& item : self.items) item.at += shift;
  self.timelineLength += shift;
  self.lastAppendAt += shift;
  return *this;
}
TweenSequence& TweenSequence::Prepend(const Tween& tween) {
  auto child = tween.core();
  // Insert makes the same test, but it must come before the shift too, or a refused tween would
  // leave an empty gap at the front.
  if (!child || child == core() || child->nested || child->started) return *this;
  PrependInterval(static_cast<float>(child->Span()));
  // Sets lastAppendAt to 0, so a following Join runs beside the prepended tween.
  Insert(0, tween);
  return *this;
}
TweenSequence& TweenSequence::AppendInterval(float seconds) {
  // lastAppendAt stays, so a Join after an interval still starts together with the last tween
  // added, not after the gap.
  core()->timelineLength += std::max(seconds, 0.0f);
  return *this;
}
TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(static_cast<float>(core()->timelineLength), std::move(callback));
}
TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> callback) {
  auto& self = *core();
  self.items.push_back({nullptr, std::move(callback), std::max(at, 0.0f)});
  // A callback beyond the end stretches the timeline to its time. lastAppendAt is untouched, so
  // Join takes no notice of callbacks.
  self.timelineLength = std::max(self.timelineLength, static_cast<double>(std::max(at, 0.0f)));
  return *this;
}

}  // namespace engine
