#pragma once
// A flip-book: shows its sprites one after another on a sprite renderer and/or an image,
// stepped from the fixed physics step by the scene's FrameController.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

class FrameAnimator : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> frameSprites;
  float playDuration = 1;  // seconds for one pass over every frame
  bool isLoop = false;
  float minInterval = 0, maxInterval = 0;  // the random pause between two passes
  engine::Ref<engine::SpriteRenderer> sp;
  engine::Ref<engine::Image> img;
  float frameIntervals = 1;  // seconds per frame
  int frameIndex = 0;        // the next frame to show
  float curFrameTime = 0;
  std::function<void()> onComplete;
  std::map<int, std::function<void()>> callbacks;
  bool isStop = false;
  bool isAutoPlay = false;
  float waitForNext = 0;

  ENGINE_FIELDS(FrameAnimator, frameSprites, playDuration, isLoop, minInterval, maxInterval, sp, img,
                isAutoPlay)

  // A looping animator goes on where it was; another starts from frame 0.
  void Play();
  void Pause();
  void Stop();
  void OnComplete(std::function<void()> callback);
  void SetFrameEvent(int index, std::function<void()> callback);
  void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
  // One fixed step.
  void DoFrameAni();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Rewind();
  void RecomputeInterval();
};
