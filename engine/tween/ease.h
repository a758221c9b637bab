#pragma once
// Easing curves: the Penner set, numbered the way designers' templates store them.
namespace engine {

enum class Ease {
  Unset = 0,  // the engine's default ease (Tweens::defaultEase)
  Linear = 1,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  // Flash kinds are accepted and play linearly.
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

struct EaseParams {
  float overshoot = 1.70158f;  // Back kinds: how far past the ends
  float amplitude = 1.0f;      // Elastic kinds: at least 1
  float period = 0;            // Elastic kinds: 0 picks 0.3 (0.45 for InOut)
};

// Eased progress for t in [0, 1]; 0 at t = 0 and 1 at t = 1 for every kind.
float Evaluate(Ease ease, float t, const EaseParams& params = {});

}  // namespace engine
