/*
 * Plays a list of effects one after another, where a step can start particles, a tween and an
 * animator clip together. Enabling the component saves the pose of each target, puts it in its
 * start state and, with auto play, begins the list. PlayEffect starts a step and cb ends it,
 * either at once or after the DelayAni wait, then moves on to the next. They share playindex and
 * curEffect. Entrances tween back to the saved pose, so it must be taken before a start state is
 * applied.
 */
#include "game/core/ui_animator.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_methods.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

ENGINE_REGISTER_COMPONENT(UIAnimator);
// A template may start an animator's list from an event (a button, another animator's step).
ENGINE_REGISTER_METHOD(UIAnimator, StartEffect,
                       [](UIAnimator& animator, const std::string&) { animator.StartEffect(nullptr); });

using engine::Tweens;
using engine::Vector3;
using Type = UIAnimatorType;

namespace {

enum class Edge { None, Left, Right, Top, Bottom };

// The in and out kinds of a side share one edge, because OffScreen gives the start of an entrance
// and the end of an exit alike.
Edge EdgeOf(Type t) {
  switch (t) {
    case Type::FadeInFromLeft:
    case Type::FadeOutToLeft:
    case Type::MoveInFromLeft:
    case Type::MoveOutToLeft:
      return Edge::Left;
    case Type::FadeInFromRight:
    case Type::FadeOutToRight:
    case Type::MoveInFromRight:
    case Type::MoveOutToRight:
      return Edge::Right;
    case Type::FadeInFromTop:
    case Type::FadeOutToTop:
    case Type::MoveInFromTop:
    case Type::MoveOutToTop:
      return Edge::Top;
    case Type::FadeInFromBottom:
    case Type::FadeOutToBottom:
    case Type::MoveInFromBottom:
    case Type::MoveOutToBottom:
      return Edge::Bottom;
    default:
      return Edge::None;
  }
}

// Covers only the fades that also move from an edge; the plain FadeIn has no edge and is handled
// by itself.
bool IsFadeIn(Type t) {
  return t == Type::FadeInFromLeft || t == Type::FadeInFromRight || t == Type::FadeInFromTop ||
         t == Type::FadeInFromBottom;
}
bool IsFadeOut(Type t) {
  return t == Type::FadeOutToLeft || t == Type::FadeOutToRight || t == Type::FadeOutToTop ||
         t == Type::FadeOutToBottom;
}
bool IsMoveIn(Type t) {
  return t == Type::MoveInFromLeft || t == Type::MoveInFromRight || t == Type::MoveInFromTop ||
         t == Type::MoveInFromBottom;
}
bool IsMoveOut(Type t) {
  return t == Type::MoveOutToLeft || t == Type::MoveOutToRight || t == Type::MoveOutToTop ||
         t == Type::MoveOutToBottom;
}

// A target without a RectTransform counts as having no size, so OffScreen puts it right on the
// edge instead of one size beyond.
engine::Vector2 RectSize(const engine::Transform& t) {
  if (auto* rect = dynamic_cast<const engine::RectTransform*>(&t)) return rect->rect().size();
  return {0, 0};
}

}  // namespace

void UIAnimator::ComputeScreenCorners() {
  // UI world space is the screen in pixels; a 3D element takes the main camera's view at depth 0.
  const float w = static_cast<float>(engine::Screen::width()),
              h = static_cast<float>(engine::Screen::height());
  bool onCanvas = gameObject().GetComponentInParent<engine::Canvas>() != nullptr;
  // The camera stays null for an element on a canvas, and also when there is no main camera; both
  // cases use plain pixel coordinates.
  engine::Camera* camera = onCanvas ? nullptr : engine::Camera::main();
  auto corner = [&](float x, float y) {
    return camera ? camera->ScreenToWorldPoint({x, y, 0}) : Vector3(x, y, 0);
  };
  lbwPos = corner(0, 0);
  rbwPos = corner(w, 0);
  ltwPos = corner(0, h);
  rtwPos = corner(w, h);
}

void UIAnimator::SavePose(UIEffect& e) {
  engine::Transform& t = *e.target;
  // Records whose pose this is, so that OnEnable notices when the effect has been given another
  // target.
  e.oriTarget = &t;
  e.oriGraphic = t.gameObject().GetComponent<engine::Graphic>();
  e.oriGroup = t.gameObject().GetComponent<engine::CanvasGroup>();
  e.oriLocalPos = t.localPosition();
  e.oriLocalScale = t.localScale();
  if (e.oriGraphic) e.oriColor = e.oriGraphic->color;
  // Written after the graphic's colour, so a group's alpha wins when the target has both. This is
  // the alpha that entrances fade to.
  if (e.oriGroup) e.oriColor.a = e.oriGroup->alpha;
  e.oriRotation = t.rotation();
}

Vector3 UIAnimator::OffScreen(const UIEffect& e, Type kind) const {
  engine::Transform& t = *e.target;
  engine::Transform* parent = t.parent();
  // Targets are moved by local position, so the world corners must first be brought into the
  // parent's space.
  auto local = [&](const Vector3& world) { return parent ? parent->InverseTransformPoint(world) : world; };
  engine::Vector2 size = RectSize(t);
  // Starts from the saved position and changes only the axis of the edge. Without a parent, on a
  // screen 1920 wide, a target 200 wide goes to x = 2120 on the right or -200 on the left, with y
  // kept.
  Vector3 p = e.oriLocalPos;
  switch (EdgeOf(kind)) {
    case Edge::Left:
      p.x = local(lbwPos).x - size.x;
      break;
    case Edge::Right:
      p.x = local(rbwPos).x + size.x;
      break;
    case Edge::Top:
      p.y = local(ltwPos).y + size.y;
      break;
    case Edge::Bottom:
      p.y = local(lbwPos).y - size.y;
      break;
    case Edge::None:
      break;
  }
  return p;
}

void UIAnimator::SetAlpha(UIEffect& e, float alpha) {
  if (e.oriGraphic) e.oriGraphic->color.a = alpha;
  if (e.oriGroup) e.oriGroup->alpha = alpha;
}

void UIAnimator::FadeTo(UIEffect& e, float alpha) {
  if (e.oriGraphic) Tweens::DOFade(*e.oriGraphic, alpha, e.dur).SetEase(e.ease);
  if (e.oriGroup) Tweens::DOFade(*e.oriGroup, alpha, e.dur).SetEase(e.ease);
}

// Only entrances and Grow are prepared here; the other kinds begin from the state the target is
// in. A MoveIn changes the position but leaves the alpha alone.
void UIAnimator::PutInStartState(UIEffect& e) {
  const Type kind = e.action;
  if (IsFadeIn(kind) || kind == Type::Grow || kind == Type::FadeIn) SetAlpha(e, 0);
  if (IsFadeIn(kind) || IsMoveIn(kind)) e.target->SetLocalPosition(OffScreen(e, kind));
  if (kind == Type::Grow) e.target->SetLocalScale({0, 0, 0});
}

void UIAnimator::OnEnable() {
  // Must come before PutInStartState, which reads the corners through OffScreen. Repeating it on
  // each enable picks up a changed screen size.
  ComputeScreenCorners();
  for (auto& e : effects) {
    if (!e.target) continue;
    // On a later enable the target may still be hidden or off screen from the last run, and saving
    // again would make that its resting pose.
    if (!isInit || e.target != e.oriTarget) SavePose(e);
    PutInStartState(e);
  }
  isInit = true;
  // Runs after the loop so that all targets are in their start state before the first step plays.
  if (isAutoPlay) StartEffect(nullptr);
}

void UIAnimator::StartEffect(std::function<void(engine::Transform*)> callback) {
  // Replaces the previous callback even when the new one is null, as it is for auto play.
  mCallback = std::move(callback);
  playindex = 0;
  if (!effects.empty()) PlayEffect(effects[0]);
  // The time counts from the start of the list, not from the end of its last step.
  if (destoryTime > 0) engine::Destroy(&gameObject(), destoryTime);
}

void UIAnimator::PlayParticles(UIEffect& e) {
  engine::ParticleSystem& ps = *e.ps;
  // A system that draws its own seed needs no new one here.
  if (!ps.useAutoRandomSeed) {
    const uint32_t oldSeed = ps.randomSeed;
    const auto seed = static_cast<uint32_t>(engine::Random::Range(120752680, 520752680));
    bool shared = false;
    for (auto& other : pslist) {
      // Skips empty entries, the system itself, and those with an automatic or a different seed.
      // If two systems both hold seed 7, both receive the new one; a system that shares its seed
      // with none keeps it.
      if (!other || other.get() == &ps || other->useAutoRandomSeed || other->randomSeed != oldSeed) continue;
      other->randomSeed = seed;
      shared = true;
    }
    // Systems that shared a seed keep sharing one.
    if (shared) ps.randomSeed = seed;
  }
  ps.gameObject().SetActive(true);
  ps.Play(true);
}

// Entrances end at the saved pose, while exits leave from wherever the target is now. The tweens
// of one step run side by side with the same duration and ease.
void UIAnimator::StartTween(UIEffect& e) {
  engine::Transform& t = *e.target;
  const Type kind = e.action;
  const float alpha = e.oriColor.a;
  if (IsFadeIn(kind)) {
    FadeTo(e, alpha);
    Tweens::DOLocalMove(t, e.oriLocalPos, e.dur).SetEase(e.ease);
  } else if (IsFadeOut(kind)) {
    FadeTo(e, 0);
    Tweens::DOLocalMove(t, OffScreen(e, kind), e.dur).SetEase(e.ease);
  } else if (IsMoveIn(kind)) {
    Tweens::DOLocalMove(t, e.oriLocalPos, e.dur).SetEase(e.ease);
  } else if (IsMoveOut(kind)) {
    Tweens::DOLocalMove(t, OffScreen(e, kind), e.dur).SetEase(e.ease);
  } else if (kind == Type::Grow) {
    FadeTo(e, alpha);
    Tweens::DOScale(t, e.oriLocalScale, e.dur).SetEase(e.ease);
  } else if (kind == Type::Shrink) {
    FadeTo(e, 0);
    Tweens::DOScale(t, Vector3(0, 0, 1), e.dur).SetEase(e.ease);
  } else if (kind == Type::RotateLeft || kind == Type::RotateRight) {
    // The end is a full turn away, for instance 30 to 390. Both angles are the same orientation,
    // so the rotate mode has to allow going beyond 360 for a turn to be seen.
    Vector3 end = t.localEulerAngles() + Vector3(0, 0, kind == Type::RotateLeft ? 360.0f : -360.0f);
    Tweens::DOLocalRotate(t, end, e.dur, engine::RotateMode::FastBeyond360).SetEase(e.ease);
  } else if (kind == Type::FadeIn) {
    FadeTo(e, alpha);
  } else if (kind == Type::FadeOut) {
    FadeTo(e, 0);
  } else if (kind == Type::Bounce) {
    // Ends where it began; `data1` is the height of the jump and `data2` the number of jumps, cut
    // to a whole number.
    Tweens::DOLocalJump(t, t.localPosition(), e.data1, static_cast<int>(e.data2), e.dur).SetEase(e.ease);
  }
}

void UIAnimator::PlayEffect(UIEffect& effect) {
  if (effect.ps) PlayParticles(effect);
  if (effect.action != Type::None && effect.target) StartTween(effect);
  if (effect.ani && !effect.aniClipName.empty()) effect.ani->Play(effect.aniClipName);
  if (!isActiveAndEnabled()) return;  // the step never completes
  // The position in the list is derived from the address, so `effect` should be an element of
  // `effects`. With -1, cb skips the completion work but still advances.
  const auto index = &effect - effects.data();
  curEffect =
      index >= 0 && index < static_cast<std::ptrdiff_t>(effects.size()) ? static_cast<int>(index) : -1;
  // `completeTime` alone decides when the next step starts, not the tween's `dur`: with 0.5
  // against 1, two steps overlap. At zero or below the step completes inside this call.
  if (effect.completeTime > 0) {
    // The reference is tested when the wait is over, so an animator destroyed in the meantime is
    // not called.
    engine::Ref<UIAnimator> self(this);
    StartSequence("DelayAni", DelayAni(effect.completeTime, [self] {
                    if (self) self->cb();
                  }));
  } else {
    cb();
  }
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the wait.
engine::Sequence UIAnimator::DelayAni(float time, std::function<void()> then) {
  co_await engine::Wait(time);
  if (then) then();
}

namespace {

// Steps that complete at once chain within one call; a list whose completion restarts itself
// (an event that starts its own animator) would chain without end.
constexpr int kMaxChainedSteps = 256;
// Counts nested cb calls on this thread across all animators, so lists that start each other are
// caught as well. A step that waits first continues from the sequence and does not deepen the
// chain.
thread_local int chainedSteps = 0;

// Lowers the count on every way out of cb, including the early return; copying is disabled because
// a copy would lower it twice.
struct ChainedStep {
  ChainedStep() { ++chainedSteps; }
  ~ChainedStep() { --chainedSteps; }
  ChainedStep(const ChainedStep&) = delete;
  ChainedStep& operator=(const ChainedStep&) = delete;
};

}  // namespace

void UIAnimator::cb() {
  ChainedStep chained;
  // Checked before any event runs, so the call that exceeds the limit triggers nothing further.
  if (chainedSteps > kMaxChainedSteps) {
    engine::Log::Error("UIAnimator on \"" + gameObject().name() +
                       "\": its steps restart each other at once without end; stopped");
    return;
  }
  if (curEffect >= 0 && curEffect < static_cast<int>(effects.size())) {
    UIEffect& e = effects[curEffect];
    // The step's event runs first, then its onComplete action, and only then does the next step
    // start. `showHideTarget` belongs to the animator and is shared by all steps.
    e.eventComplete.Invoke(*this);
    switch (e.onComplete) {
      case UIAnimatorCallbackType::ShowTarget:
        if (showHideTarget && !showHideTarget->gameObject().activeSelf())
          showHideTarget->gameObject().SetActive(true);
        break;
      case UIAnimatorCallbackType::HideTarget:
        if (showHideTarget && showHideTarget->gameObject().activeSelf())
          showHideTarget->gameObject().SetActive(false);
        break;
      case UIAnimatorCallbackType::Callback:
        Callback();
        break;
      case UIAnimatorCallbackType::None:
        break;
    }
  }
  // After the last step the index equals the list size and the chain ends here.
  ++playindex;
  if (playindex >= 0 && playindex < static_cast<int>(effects.size())) PlayEffect(effects[playindex]);
}

void UIAnimator::Callback() {
  // The callback receives null as its transform. It runs once for each completed step whose action
  // is Callback, so a list can call it several times or not at all.
  if (mCallback) mCallback(nullptr);
}

void UIAnimator::OnEditorValidate() {
  // Rebuilt from scratch so that removed systems do not linger. PlayParticles looks only in this
  // list for systems that share a seed; `true` includes inactive children.
  pslist.clear();
  for (auto* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) pslist.emplace_back(ps);
  // Used only for effects without an animator of their own; one that is already set is kept.
  auto* own = gameObject().GetComponent<engine::Animator>();
  for (auto& e : effects)
    if (!e.ani) e.ani = own;
}
