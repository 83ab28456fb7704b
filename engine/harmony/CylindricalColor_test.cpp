/*
 * Checks that CylindricalColor holds HSB values in range whichever way they are set. The same
 * table runs through the constructor and through Set, which have to agree, and a second test takes
 * one colour through the single setters in sequence.
 */
#include "engine/harmony/CylindricalColor.h"

#include <gtest/gtest.h>

namespace HarmonyEngine {
namespace {

struct HSB {
  float hue, saturation, brightness;
};

void ExpectHolds(const CylindricalColor& color, HSB want, const char* what) {
  const HSB held{color.GetHue(), color.GetSaturation(), color.GetBrightness()};
  // Exact comparison works because the expected values come from clamping, sign changes and
  // whole-degree turns.
  EXPECT_TRUE(held.hue == want.hue && held.saturation == want.saturation && held.brightness == want.brightness)
      << what << ": holds (" << held.hue << ", " << held.saturation << ", " << held.brightness << "), wants ("
      << want.hue << ", " << want.saturation << ", " << want.brightness << ")";
}

TEST(CylindricalColorTest, ConstructionAndSetKeepHSBRanges) {
  // In the last case the negative saturation makes the hue 725 + 180 = 905, which is 185 after two
  // full turns, and the saturation 3 is then clamped to 1.
  struct Case {
    HSB given, held;
  } cases[] = {
      {{-30, 1.5f, -0.2f}, {330, 1, 0}},
      {{360, 0.5f, 0.5f}, {0, 0.5f, 0.5f}},
      {{100, -0.4f, 2}, {280, 0.4f, 1}},
      {{725, -3, 0.25f}, {185, 1, 0.25f}},
  };
  for (const Case& c : cases) {
    ExpectHolds(CylindricalColor(c.given.hue, c.given.saturation, c.given.brightness), c.held, "constructor");
    CylindricalColor color(1, 1, 1);
    color.Set(c.given.hue, c.given.saturation, c.given.brightness);
    ExpectHolds(color, c.held, "Set");
  }
}

TEST(CylindricalColorTest, SettersKeepHSBRanges) {
  CylindricalColor color(100, 0.8f, 0.5f);
  color.SetRadius(-0.4f);
  ExpectHolds(color, {280, 0.4f, 0.5f}, "negative saturation turns the hue");
  color.SetRadius(1.7f);
  EXPECT_EQ(color.GetSaturation(), 1.0f);
  color.SetHue(-10);
  EXPECT_EQ(color.GetHue(), 350.0f);
  color.SetHeight(1.2f);
  EXPECT_EQ(color.GetBrightness(), 1.0f);
  color.SetHeight(-0.1f);
  EXPECT_EQ(color.GetBrightness(), 0.0f);
}

}  // namespace
}  // namespace HarmonyEngine
