#include "engine/harmony/HueAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace HarmonyEngine {
namespace {

// Whole turns added or taken one at a time, as the ranges are defined:
// into (low, high], or into [low, high) when the low end is included.
float StepInto(float hue, float low, float high, bool lowIncluded) {
  while (lowIncluded ? hue < low : hue <= low) hue += 360.0f;
  while (lowIncluded ? hue >= high : hue > high) hue -= 360.0f;
  return hue;
}

TEST(HueAngleTest, EachRangeMatchesTurnByTurnStepping) {
  const float hues[] = {0.0f,     -0.0f,   10.0f,   179.9f,  180.0f,  -180.0f,  190.0f,  280.0f,  359.99f,
                        360.0f,   -360.0f, 370.25f, 720.0f,  -720.0f, -400.0f,  1e-6f,   -1e-6f,  -1e-30f,
                        5000.3f,  -5000.3f, 123456.7f, -98765.4f, 1e6f + 0.5f};
  for (float hue : hues) {
    EXPECT_EQ(NormalizeHueSigned(hue), StepInto(hue, -360.0f, 360.0f, false)) << hue;
    EXPECT_EQ(NormalizeHue(hue), StepInto(hue, 0.0f, 360.0f, true)) << hue;
    EXPECT_EQ(NormalizeHueOffset(hue), StepInto(hue, -180.0f, 180.0f, false)) << hue;
  }
}

TEST(HueAngleTest, NamedCases) {
  EXPECT_EQ(NormalizeHueSigned(720.0f), 360.0f);
  EXPECT_EQ(NormalizeHueSigned(-400.0f), -40.0f);
  EXPECT_EQ(NormalizeHue(-30.0f), 330.0f);
  EXPECT_EQ(NormalizeHue(-1e-6f), 0.0f);  // rounds up to a whole turn, which wraps
  EXPECT_EQ(NormalizeHueOffset(280.0f), -80.0f);
  EXPECT_EQ(NormalizeHueOffset(-180.0f), 180.0f);
}

TEST(HueAngleTest, NonFiniteAnglesEndAsNaN) {
  const float infinity = std::numeric_limits<float>::infinity();
  for (float hue : {infinity, -infinity, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_TRUE(std::isnan(NormalizeHueSigned(hue))) << hue;
    EXPECT_TRUE(std::isnan(NormalizeHue(hue))) << hue;
    EXPECT_TRUE(std::isnan(NormalizeHueOffset(hue))) << hue;
  }
}

}  // namespace
}  // namespace HarmonyEngine
