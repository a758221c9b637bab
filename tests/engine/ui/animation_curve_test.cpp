/*
 * Samples curves at chosen times to check easing between two plain keys, held values beyond the
 * end keys, straight lines from Linear, and zero from a curve without keys.
 */
#include "engine/ui/animation_curve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, FlatKeysEaseAndEndsHold) {
  AnimationCurve scale{Keyframe{0, 1}, Keyframe{1, 0.5f}};
  EXPECT_FLOAT_EQ(scale.Evaluate(-1), 1);
  EXPECT_FLOAT_EQ(scale.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(scale.Evaluate(0.5f), 0.75f);
  // A straight line from 1 to 0.5 would give exactly 0.875 here.
  EXPECT_GT(scale.Evaluate(0.25f), 0.75f + 0.125f);  // eased: slow start
  EXPECT_FLOAT_EQ(scale.Evaluate(2), 0.5f);
}

TEST(AnimationCurveTest, LinearCurveIsAStraightLine) {
  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) EXPECT_NEAR(line.Evaluate(t), 2 * t, 1e-5) << t;
  // The new key falls between those at 0 and 2, hence index 1.
  EXPECT_EQ(line.AddKey(1, 10), 1);
  EXPECT_FLOAT_EQ(line.Evaluate(1), 10);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

}  // namespace
