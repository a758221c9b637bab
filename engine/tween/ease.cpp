/*
 * Turns linear progress into eased progress, without keeping any state. Evaluate answers the two
 * ends itself and picks one formula per kind for the values between. Out and InOut kinds largely
 * reuse the shape of their In curve, mirrored or halved, and the helpers hold the shapes that
 * several kinds share.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  // Four parabolas of equal steepness that meet at 1. At t = 2 / 2.75 the second piece gives
  // 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1, and the last one reaches 1 at t = 1.
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic wave around 0 for u in [0, 1], growing towards u = 1.
float ElasticIn(float u, float amplitude, float period) {
  if (u <= 0) return 0;
  if (u >= 1) return 1;
  // An amplitude below 1 would push asin out of its domain and give NaN.
  float a = std::max(amplitude, 1.0f);
  // This phase shift makes the wave arrive at exactly 1 for u = 1. Amplitude 1 and period 0.3 give
  // 0.075, a quarter period.
  float s = period / (2 * kPi) * std::asin(1 / a);
  float v = u - 1;
  return -(a * std::pow(2.0f, 10 * v) * std::sin((v - s) * (2 * kPi) / period));
}

float InOut(float t, float (*in)(float)) {
  // The second half is the first one turned about the point (0.5, 0.5): with a square curve, 0.25
  // gives 0.125 and 0.75 gives 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Pow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseParams& p) {
  // The ends are answered here because some formulas miss them: InExpo would give about 0.001 at t
  // = 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float s = p.overshoot;
  switch (ease) {
    // Unset plays linearly here; Tween::SetEase swaps it for the default ease beforehand.
    case Ease::Unset:
    case Ease::Linear:
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return Pow(t, 2);
    case Ease::OutQuad:
      return 1 - Pow(1 - t, 2);
    case Ease::InOutQuad:
      return InOut(t, [](float u) { return Pow(u, 2); });
    case Ease::InCubic:
      return Pow(t, 3);
    case Ease::OutCubic:
      return 1 - Pow(1 - t, 3);
    case Ease::InOutCubic:
      return InOut(t, [](float u) { return Pow(u, 3); });
    case Ease::InQuart:
      return Pow(t, 4);
    case Ease::OutQuart:
      return 1 - Pow(1 - t, 4);
    case Ease::InOutQuart:
      return InOut(t, [](float u) { return Pow(u, 4); });
    case Ease::InQuint:
      return Pow(t, 5);
    case Ease::OutQuint:
      return 1 - Pow(1 - t, 5);
    case Ease::InOutQuint:
      return InOut(t, [](float u) { return Pow(u, 5); });
    case Ease::InExpo:
      return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return InOut(t, [](float u) { return u <= 0 ? 0.0f : std::pow(2.0f, 10 * (u - 1)); });
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - Pow(t - 1, 2));
    case Ease::InOutCirc:
      return InOut(t, [](float u) { return 1 - std::sqrt(1 - u * u); });
    case Ease::InElastic:
      return ElasticIn(t, p.amplitude, p.period > 0 ? p.period : 0.3f);
    case Ease::OutElastic:
      return 1 - ElasticIn(1 - t, p.amplitude, p.period > 0 ? p.period : 0.3f);
    case Ease::InOutElastic: {
      float period = p.period > 0 ? p.period : 0.45f;
      return t < 0.5f ? ElasticIn(2 * t, p.amplitude, period) / 2
                      : 1 - ElasticIn(2 - 2 * t, p.amplitude, period) / 2;
    }
    case Ease::InBack:
      // Dips below 0 before it rises: with the default overshoot, t = 0.5 gives about -0.088.
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      float k = s * 1.525f;
      float u = 2 * t;
      if (u < 1) return u * u * ((k + 1) * u - k) / 2;
      u -= 2;
      return (u * u * ((k + 1) * u + k) + 2) / 2;
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}

}  // namespace engine
