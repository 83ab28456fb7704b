/*
 * Checks the colour conversions in both directions, first through the free functions and then
 * through a counted HarmonyColorSpace. The tables cover greys, black, sector borders and hues
 * inside a sector, with small tolerances where single precision rounds. The last test checks that
 * a clone is a separate object with its own count.
 */
#include "engine/harmony/HarmonyColorSpace.h"

#include <gtest/gtest.h>

namespace HarmonyEngine {
namespace {

struct Triple {
  float a, b, c;
};

TEST(HarmonyColorSpaceTest, RGBToHSV) {
  // Black and grey have no hue of their own and must give 0 rather than NaN. For (0.2, 0.4, 0.6)
  // blue is largest: (0.2 - 0.4) / 0.4 + 4 = 3.5 sixths, or 210 degrees, with saturation 0.4 /
  // 0.6.
  struct Case {
    Triple rgb, hsv;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
      {{0, 0, 1}, {240, 1, 1}},
      {{1, 0, 0.5f}, {330, 1, 1}},
      {{0.2f, 0.4f, 0.6f}, {210, 2.0f / 3, 0.6f}},
      {{0.25f, 1, 0}, {105, 1, 1}},
  };
  for (const Case& c : cases) {
    const HSVColor hsv = RGBToHSV(c.rgb.a, c.rgb.b, c.rgb.c);
    EXPECT_NEAR(hsv.hue, c.hsv.a, 1e-4) << c.rgb.a << " " << c.rgb.b << " " << c.rgb.c;
    EXPECT_NEAR(hsv.saturation, c.hsv.b, 1e-6);
    EXPECT_EQ(hsv.value, c.hsv.c);
  }
}

TEST(HarmonyColorSpaceTest, HSVToRGB) {
  struct Case {
    Triple hsv, rgb;
  } cases[] = {
      {{360, 1, 1}, {1, 0, 0}},
      {{120, 0.5f, 0.8f}, {0.4f, 0.8f, 0.4f}},
      {{77, 0, 0.3f}, {0.3f, 0.3f, 0.3f}},
      {{30, 1, 1}, {1, 0.5f, 0}},
      {{210, 0.5f, 1}, {0.5f, 0.75f, 1}},
      {{300, 1, 0.5f}, {0.5f, 0, 0.5f}},
      {{359.99997f, 1, 1}, {1, 0, 0}},  // a sixth that rounds up to 6
  };
  for (const Case& c : cases) {
    // Starting at -1, which no case expects, shows up a component that HSVToRGB fails to write.
    float red = -1, green = -1, blue = -1;
    HSVToRGB(c.hsv.a, c.hsv.b, c.hsv.c, red, green, blue);
    EXPECT_NEAR(red, c.rgb.a, 1e-5) << "hue " << c.hsv.a;
    EXPECT_NEAR(green, c.rgb.b, 1e-5) << "hue " << c.hsv.a;
    EXPECT_NEAR(blue, c.rgb.c, 1e-5) << "hue " << c.hsv.a;
  }
}

TEST(HarmonyColorSpaceTest, ToRGBComputesOnlyRGBAndFromRGBGivesAPoint) {
  const auto space = VantuUtils::MakeCounted<HarmonyColorSpace>();
  const ColorValue rgb = space->ToRGB(CylindricalColor(120, 0.5f, 0.8f), kColorModelRGB);
  EXPECT_EQ(rgb.model, kColorModelRGB);
  EXPECT_FLOAT_EQ(rgb.components[0], 0.4f);
  EXPECT_FLOAT_EQ(rgb.components[1], 0.8f);
  EXPECT_FLOAT_EQ(rgb.components[2], 0.4f);

  // Any model other than kColorModelRGB would do here; the number must come back although nothing
  // is converted.
  const ColorValue other = space->ToRGB(CylindricalColor(120, 0.5f, 0.8f), 3);
  EXPECT_EQ(other.model, 3);
  for (float component : other.components) EXPECT_EQ(component, 0.0f);

  // Converts the result from above back, so the hue and saturation carry the rounding of two
  // conversions.
  const CylindricalPoint back = space->FromRGB(rgb);
  EXPECT_NEAR(back.GetHue(), 120, 1e-4);
  EXPECT_NEAR(back.GetRadius(), 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(back.GetHeight(), 0.8f);
}

TEST(HarmonyColorSpaceTest, CloneIsANewUnsharedSpace) {
  const auto space = VantuUtils::MakeCounted<HarmonyColorSpace>();
  const VantuUtils::CountedPtr<HarmonyColorSpace> clone = space->Clone();
  ASSERT_TRUE(clone);
  EXPECT_NE(clone.get(), space.get());
  // The returned pointer is the one holder, so the clone's count does not include the original's.
  EXPECT_EQ(clone->GetReferenceCount(), 1);
  EXPECT_EQ(clone->CountListeners(), 0u);
}

}  // namespace
}  // namespace HarmonyEngine
