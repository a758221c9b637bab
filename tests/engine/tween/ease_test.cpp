/*
 * Samples the easing curves at their ends, at the middle and at mirrored points. Evaluate takes an
 * ease and a progress from 0 to 1 and returns the eased progress, which may leave that range in
 * between.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so an ease declared outside these two bounds would go unchecked.
  for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutFlash); ++e) {
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
  }
}

TEST(EaseTest, MidpointsOfThePennerSet) {
  struct Case {
    Ease ease;
    float half;
  };
  // For example InQuad gives 0.5 squared = 0.25 and OutQuad 1 - 0.25 = 0.75. The back and elastic
  // curves overshoot, so their values must not be clamped.
  const Case cases[] = {
      {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
      {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
      {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
      {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
      {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
      {Ease::InOutCirc, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
      {Ease::InOutElastic, 0.5f}, {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
      {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
      {Ease::InOutBounce, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5) << static_cast<int>(c.ease);
}

TEST(EaseTest, InAndOutMirrorEachOther) {
  for (auto [in, out] : {std::pair{Ease::InQuad, Ease::OutQuad},
                         {Ease::InCubic, Ease::OutCubic},
                         {Ease::InBounce, Ease::OutBounce},
                         {Ease::InBack, Ease::OutBack}}) {
    // At t = 0.3 InQuad gives 0.09, and OutQuad at 0.7 gives 0.91, which is 1 - 0.09.
    for (float t : {0.1f, 0.3f, 0.7f}) EXPECT_NEAR(Evaluate(in, t), 1 - Evaluate(out, 1 - t), 1e-5);
  }
}

}  // namespace
