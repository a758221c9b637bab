#pragma once
// Tweens: one property of one target animated from its current value to an end value over a
// duration, with an ease, a delay, loops and callbacks; and tween sequences that place
// tweens and callbacks on a timeline.
//
//   Tweens::DOMove(transform, {0, 2, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([] { ... });
//
// Tweens advance in the frame's tween phase (after timed sequences, before LateUpdate) by
// game time, or by real time with SetUpdate(true). A tween made during a frame reads its
// start value in that frame's tween phase (after its delay) and reaches its end on the first
// frame at or after `duration` seconds later. A killed tween does not run its completion;
// a tween whose target is destroyed dies silently, running no callback at all.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/sequence/sequence.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace engine {

enum class RotateMode {
  Fast,           // each Euler axis the short way, its change wrapped into [-180, 180]
  FastBeyond360,  // the full change: 360 turns once around
};
enum class PathType { Linear, CatmullRom };
enum class PathMode { Full3D };

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever
  Tween& SetUpdate(bool unscaledTime);
  // The end value counts from the start value (end = start + given end).
  Tween& SetRelative(bool relative = true);
  Tween& SetTarget(const Object& target);
  Tween& SetId(std::string id);

  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // Stops the tween; with complete, jumps to its end first (running its completion).
  void Kill(bool complete = false);
  // Jumps to the end (not for endless loops).
  void Complete();
  void Pause();
  void Play();

  bool valid() const { return static_cast<bool>(core_); }
  bool IsActive() const { return core_ && core_->Active(); }
  bool IsPlaying() const { return IsActive() && core_->playing; }
  bool IsComplete() const { return core_ && core_->complete; }
  float Duration(bool includeLoops = true) const;
  float Elapsed() const;  // time played since the delay, over all loops
  float Delay() const { return core_ ? core_->delay : 0; }

  // For timed sequences: co_await tween.WaitForCompletion() (resumes when it completes or dies).
  WaitAwaiter WaitForCompletion() const;

  const std::shared_ptr<TweenCore>& core() const { return core_; }

 private:
  std::shared_ptr<TweenCore> core_;
};

// A timeline of tweens and callbacks, itself a tween (delay, loops, callbacks, kill).
class TweenSequence : public Tween {
 public:
  using Tween::Tween;
  TweenSequence& Append(const Tween& tween);
  TweenSequence& Join(const Tween& tween);  // at the start of the last appended or inserted
  TweenSequence& Insert(float at, const Tween& tween);
  TweenSequence& Prepend(const Tween& tween);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& PrependInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> callback);
  TweenSequence& InsertCallback(float at, std::function<void()> callback);
};

struct Tweens {
  // The ease of a tween that sets none.
  static Ease defaultEase;

  // Transforms.
  static Tween DOMove(Transform& t, const Vector3& end, float duration);
  static Tween DOLocalMove(Transform& t, const Vector3& end, float duration);
  static Tween DOMoveX(Transform& t, float end, float duration);
  static Tween DOMoveY(Transform& t, float end, float duration);
  static Tween DOMoveZ(Transform& t, float end, float duration);
  static Tween DOLocalMoveX(Transform& t, float end, float duration);
  static Tween DOLocalMoveY(Transform& t, float end, float duration);
  static Tween DOLocalMoveZ(Transform& t, float end, float duration);
  static Tween DORotate(Transform& t, const Vector3& endEuler, float duration,
                        RotateMode mode = RotateMode::Fast);
  static Tween DOLocalRotate(Transform& t, const Vector3& endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
  static Tween DOScale(Transform& t, const Vector3& end, float duration);
  static Tween DOScale(Transform& t, float end, float duration);
  // Moves to `end` in `jumps` hops (at least one) that rise `power` above the straight line.
  static Tween DOJump(Transform& t, const Vector3& end, float power, int jumps, float duration);
  static Tween DOLocalJump(Transform& t, const Vector3& end, float power, int jumps, float duration);
  // Through the waypoints from the current position, at an even speed along the path;
  // `resolution` points per segment measure a Catmull-Rom path.
  static Tween DOPath(Transform& t, std::vector<Vector3> waypoints, float duration,
                      PathType type = PathType::Linear, PathMode mode = PathMode::Full3D,
                      int resolution = 10);
  static Tween DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration,
                           PathType type = PathType::Linear, PathMode mode = PathMode::Full3D,
                           int resolution = 10);

  // Alpha and colour of anything with a colour or an alpha (graphics, input groups): a type
  // with `Color color` or `color()`/`SetColor(Color)`, or `float alpha` or `alpha()`/`SetAlpha(float)`.
  template <class G>
  static Tween DOFade(G& target, float endAlpha, float duration);
  template <class G>
  static Tween DOColor(G& target, const Color& end, float duration);
  static Tween DOFade(const Object* target, std::function<float()> get, std::function<void(float)> set,
                      float endAlpha, float duration);
  static Tween DOColor(const Object* target, std::function<Color()> get, std::function<void(Color)> set,
                       const Color& end, float duration);

  // Values through a getter and a setter (target: none unless SetTarget).
  static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, const Vector3& end,
                  float duration);
  static Tween To(std::function<Color()> get, std::function<void(Color)> set, const Color& end,
                  float duration);
  // A number from `from` to `to`, handed to `onValue` each frame.
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
  // A call after `delay` seconds (real seconds with unscaledTime).
  static Tween DelayedCall(float delay, std::function<void()> call, bool unscaledTime = false);

  static TweenSequence CreateSequence();

  // Kills every tween of a target (its own target, not its children's); returns how many.
  // A transform tween's target is the Transform (kill a camera's moves through its transform).
  static int Kill(const Object& target, bool complete = false);
  static int KillById(const std::string& id, bool complete = false);
  static void KillAll(bool complete = false);
  static bool IsTweening(const Object& target);
  static int PlayingCount();

  // Builds a tween of any value type through a getter, a setter and an interpolation.
  template <class T>
  static Tween Make(const Object* target, std::function<T()> get, std::function<void(const T&)> set, T end,
                    float duration, std::function<T(const T& a, const T& b, float t)> lerp);
  // Starts a hand-built tween core (its startup and apply set) on `target` (may be null).
  static Tween Adopt(std::shared_ptr<TweenCore> core, const Object* target, float duration);
};

// Colour arithmetic for tweens.
Color LerpUnclamped(const Color& a, const Color& b, float t);

namespace tween_detail {
template <class G>
concept HasColorField = requires(G g) {
  g.color = Color{};
};
template <class G>
concept HasColorAccessors = requires(G g, Color c) {
  { g.color() } -> std::convertible_to<Color>;
  g.SetColor(c);
};
template <class G>
concept HasAlphaField = requires(G g) {
  g.alpha = 0.0f;
};
template <class G>
concept HasAlphaAccessors = requires(G g, float a) {
  { g.alpha() } -> std::convertible_to<float>;
  g.SetAlpha(a);
};
template <class G>
Color GetColor(G& g) {
  if constexpr (HasColorAccessors<G>)
    return g.color();
  else
    return g.color;
}
template <class G>
void SetColor(G& g, const Color& c) {
  if constexpr (HasColorAccessors<G>)
    g.SetColor(c);
  else
    g.color = c;
}
template <class T>
T Add(const T& a, const T& b) {
  return a + b;
}
inline Color Add(const Color& a, const Color& b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
}  // namespace tween_detail

template <class T>
Tween Tweens::Make(const Object* target, std::function<T()> get, std::function<void(const T&)> set, T end,
                   float duration, std::function<T(const T&, const T&, float)> lerp) {
  struct State {
    T start{}, end{};
  };
  auto state = std::make_shared<State>();
  state->end = end;
  auto core = std::make_shared<TweenCore>();
  core->startup = [state, get, lerp](TweenCore& c) {
    state->start = get();
    if (c.relative) state->end = tween_detail::Add(state->start, state->end);
  };
  core->apply = [state, set, lerp](float eased, int loop) {
    // Incremental loops add one whole change per finished loop.
    T from = loop == 0 ? state->start : lerp(state->start, state->end, static_cast<float>(loop));
    T to = loop == 0 ? state->end : lerp(state->start, state->end, static_cast<float>(loop + 1));
    set(lerp(from, to, eased));
  };
  return Adopt(core, target, duration);
}

template <class G>
Tween Tweens::DOFade(G& target, float endAlpha, float duration) {
  using namespace tween_detail;
  static_assert(std::is_base_of_v<Object, G>, "a fade target is an engine object");
  if constexpr (HasAlphaAccessors<G>) {
    return DOFade(
        &target, [&target] { return target.alpha(); }, [&target](float a) { target.SetAlpha(a); }, endAlpha,
        duration);
  } else if constexpr (HasAlphaField<G>) {
    return DOFade(
        &target, [&target] { return target.alpha; }, [&target](float a) { target.alpha = a; }, endAlpha,
        duration);
  } else {
    static_assert(HasColorField<G> || HasColorAccessors<G>, "DOFade needs a colour or an alpha");
    return DOFade(
        &target, [&target] { return GetColor(target).a; },
        [&target](float a) {
          Color c = GetColor(target);
          c.a = a;
          SetColor(target, c);
        },
        endAlpha, duration);
  }
}

template <class G>
Tween Tweens::DOColor(G& target, const Color& end, float duration) {
  using namespace tween_detail;
  static_assert(std::is_base_of_v<Object, G>, "a colour target is an engine object");
  static_assert(HasColorField<G> || HasColorAccessors<G>, "DOColor needs a colour");
  return DOColor(
      &target, [&target] { return GetColor(target); }, [&target](Color c) { SetColor(target, c); }, end,
      duration);
}

}  // namespace engine
