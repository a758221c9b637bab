#pragma once
// The step animator designers put on screen elements: an authored list of steps (fades,
// slides from or to a screen edge, growing, shrinking, spinning, bouncing), each with a
// particle effect, an animation clip and a completion action, played one after the other.
// Each step remembers its target's pose the first time it is shown, so that steps that bring
// an element in start off-screen or invisible and tween back to the authored pose.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/sequence/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/template_event.h"

enum class UIAnimatorType {
  None = 0,
  FadeInFromLeft = 1,
  FadeOutToLeft = 2,
  FadeInFromRight = 3,
  FadeOutToRight = 4,
  FadeInFromTop = 5,
  FadeOutToTop = 6,
  FadeInFromBottom = 7,
  FadeOutToBottom = 8,
  MoveInFromLeft = 11,
  MoveOutToLeft = 12,
  MoveInFromRight = 13,
  MoveOutToRight = 14,
  MoveInFromTop = 15,
  MoveOutToTop = 16,
  MoveInFromBottom = 17,
  MoveOutToBottom = 18,
  Grow = 50,
  Shrink = 51,
  RotateLeft = 60,
  RotateRight = 61,
  FadeIn = 100,
  FadeOut = 101,
  Bounce = 102,
};

enum class UIAnimatorCallbackType { None = 0, HideTarget = 1, ShowTarget = 2, Callback = 3 };

class UIAnimator;
// Raised with the animator when a step completes: the template's calls, then code's listeners.
using OnUIEffectComplete = engine::TemplateEvent<UIAnimator&>;

struct UIEffect {
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::Animator> ani;
  std::string aniClipName;
  UIAnimatorType action = UIAnimatorType::None;
  engine::Ease ease = engine::Ease::Linear;
  float dur = 0.5f;
  float completeTime = 0;
  UIAnimatorCallbackType onComplete = UIAnimatorCallbackType::None;
  OnUIEffectComplete eventComplete;
  // The saved pose.
  engine::Ref<engine::Graphic> oriGraphic;
  engine::Ref<engine::Transform> oriTarget;
  engine::Vector3 oriLocalPos{0, 0, 0};
  engine::Vector3 oriLocalScale{1, 1, 1};
  engine::Color oriColor;
  engine::Quaternion oriRotation{1, 0, 0, 0};
  engine::Ref<engine::CanvasGroup> oriGroup;
  float data1 = 0;  // Bounce: jump power
  float data2 = 0;  // Bounce: number of jumps
  ENGINE_FIELDS(UIEffect, target, ps, ani, aniClipName, action, ease, dur, completeTime, onComplete,
                eventComplete, data1, data2)
};

class UIAnimator : public engine::Behaviour {
 public:
  bool isAutoPlay = false;
  engine::Ref<engine::Transform> showHideTarget;
  float destoryTime = 0;
  std::vector<UIEffect> effects;
  int playindex = 0;
  std::function<void(engine::Transform*)> mCallback;
  std::vector<engine::Ref<engine::ParticleSystem>> pslist;
  bool isInit = false;
  // The screen's corners in world space: left-bottom, right-bottom, left-top, right-top.
  engine::Vector3 lbwPos{0, 0, 0}, rbwPos{0, 0, 0}, ltwPos{0, 0, 0}, rtwPos{0, 0, 0};
  int curEffect = -1;  // index of the step whose completion is pending
  ENGINE_FIELDS(UIAnimator, isAutoPlay, showHideTarget, destoryTime, effects, pslist)

  void OnEnable() override;

  void StartEffect(std::function<void(engine::Transform*)> callback);
  void PlayEffect(UIEffect& effect);
  void cb();
  void Callback();
  engine::Sequence DelayAni(float time, std::function<void()> cb);

  // What the engine's editor does when the animator is edited: collects the particle systems
  // below it and gives every step without an animation component the animator's own.
  void OnEditorValidate();

 private:
  void ComputeScreenCorners();
  void SavePose(UIEffect& e);
  void PutInStartState(UIEffect& e);
  void StartTween(UIEffect& e);
  void PlayParticles(UIEffect& e);
  // Where a target waits just outside a screen edge, in its parent's space.
  engine::Vector3 OffScreen(const UIEffect& e, UIAnimatorType kind) const;
  void SetAlpha(UIEffect& e, float alpha);
  void FadeTo(UIEffect& e, float alpha);
};
