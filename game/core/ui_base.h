#pragma once
// Base of every screen. The engine's activation drives the three screen hooks:
//   OnAwake      once, when the screen object is first active (after its input group is taken)
//   OnEnableUI   each time the screen is shown
//   OnDestoryUI  each time it is hidden, and again when it is destroyed
// A screen that replaces the base's show or hide step (overrides OnEnable or OnDisable without
// calling the base) does not get the hook of that step.
//
// A screen hears its events whenever it is shown: it adds its handlers in AddEventHandlers and
// removes them in RemoveEventHandlers; the base calls them as the screen is shown and hidden.
#include <functional>
#include <string>

#include "engine/render/skeleton_animation.h"
#include "engine/sequence/behaviour.h"
#include "engine/ui/canvas_group.h"

class UIBase : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  int DoubleTipsNum = 0;
  double curLevel = 0;
  std::string spriteAtlas;  // set in templates; the framework does not use it
  // The completion handler PlaySGAnimation registered and has not yet removed.
  std::function<void()> acEnd;
  ENGINE_FIELDS(UIBase, spriteAtlas)

  virtual void OnAwake() = 0;
  virtual void OnEnableUI() = 0;
  virtual void OnDestoryUI() = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Pointer input passes through the screen, and is blocked again.
  void OnPause();
  void OnResume();

  void PlaySGAnimation(engine::SkeletonAnimation* skeleton, const std::string& animName, bool loop,
                       std::function<void()> funEnd = nullptr, bool isReplace = false);
  void StopAnim(engine::SkeletonAnimation* sg, int trackIndex, float mixDuration);
  void ResetAnim(engine::SkeletonAnimation* skeleton);

 protected:
  virtual void AddEventHandlers() {}
  virtual void RemoveEventHandlers() {}

 private:
  bool handlersAdded_ = false;
  void DropEventHandlers();
};
