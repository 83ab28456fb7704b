/*
 * Checks both hue mappings against a separately written breakpoint table, against points between
 * and beyond the breakpoints, and against each other over a fine sweep. A changed breakpoint in
 * the implementation has to be changed in these tables too.
 */
#include "engine/harmony/ArtisticColorWheel.h"

#include <gtest/gtest.h>

namespace HarmonyEngine {
namespace {

TEST(ArtisticColorWheelTest, BreakpointsMapExactlyBothWays) {
  struct Breakpoint {
    double artistic, rgb;
  } breakpoints[] = {{0, 0},     {60, 35},   {122, 60},  {165, 120},
                     {218, 180}, {275, 240}, {330, 300}, {360, 360}};
  for (const Breakpoint& b : breakpoints) {
    // Exact equality works here: at a segment's start the added term is 0, and at 360 it comes out
    // whole, 330 + 60 * 30 / 60.
    EXPECT_EQ(RGBToArtisticHue(b.rgb), b.artistic) << "rgb " << b.rgb;
    EXPECT_EQ(ArtisticToRGBHue(b.artistic), b.rgb) << "artistic " << b.artistic;
  }
}

TEST(ArtisticColorWheelTest, InterpolatesAndExtrapolatesAlongTheSegments) {
  struct Case {
    double rgb, artistic;
  } cases[] = {
      {90, 143.5},            // 122 + 30 * 43 / 60
      {359, 359.5},           // the last segment
      {210, 246.5},           // 218 + 30 * 57 / 60
      {-35, -60},             // below 0: the first segment's line
      {420, 390},             // past 360: the last segment's line
      {17.5, 30},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RGBToArtisticHue(c.rgb), c.artistic) << "rgb " << c.rgb;
    EXPECT_DOUBLE_EQ(ArtisticToRGBHue(c.artistic), c.rgb) << "artistic " << c.artistic;
  }
}

TEST(ArtisticColorWheelTest, RoundTripsAndKeepsOrder) {
  double previous = RGBToArtisticHue(-10);
  // A step of 0.25 is exact in binary, so the sweep reaches 370 without drift and covers both
  // extrapolated ends.
  for (double rgb = -10; rgb <= 370; rgb += 0.25) {
    const double artistic = RGBToArtisticHue(rgb);
    EXPECT_NEAR(ArtisticToRGBHue(artistic), rgb, 1e-9) << rgb;
    // On the first pass previous is the same value, which a strict comparison would reject.
    if (rgb > -10) {
      EXPECT_GT(artistic, previous) << rgb;
    }
    previous = artistic;
  }
}

}  // namespace
}  // namespace HarmonyEngine
