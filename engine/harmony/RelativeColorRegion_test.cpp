/*
 * Checks how a region turns a base value and an offset into a channel value, and what its Init
 * functions store. RegionInScheme supplies a scheme with a single region for the bound modes and
 * floors, while the scale test fills one scheme with several regions, because that mode depends on
 * the spread of their offsets. Other tests use regions without a scheme, which may live on the
 * stack as nothing takes a counted reference to them.
 */
#include "engine/harmony/RelativeColorRegion.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/harmony/ColorScheme.h"

namespace HarmonyEngine {
namespace {

using VantuUtils::CountedPtr;
using VantuUtils::MakeCounted;

enum Channel { kSaturation, kBrightness };

// A scheme built by a rule (kind 1) or custom, holding one region with the
// given offset on one channel in the given mode.
struct RegionInScheme {
  // Only the chosen channel gets the offset; the other stays at 0. The modes are set after the
  // region is made, because joining the scheme has just put both to scale.
  RegionInScheme(Channel channel, float offset, int32 mode, int32 kind = 1)
      : scheme(MakeCounted<ColorScheme>(0.0f, nullptr)),
        region(MakeCounted<RelativeColorRegion>(scheme, 0.0f, channel == kSaturation ? offset : 0.0f,
                                                channel == kBrightness ? offset : 0.0f, uint8{1})),
        channel(channel) {
    region->SetSaturationMode(mode);
    region->SetBrightnessMode(mode);
    // Set last, so that the scheme has the wanted kind whatever happened while the region joined.
    scheme->SetKind(kind);
  }
  float Adjust(float value) const {
    return channel == kSaturation ? region->AdjustSaturation(value) : region->AdjustBrightness(value);
  }
  // Must stay declared before region, whose initialiser reads it.
  CountedPtr<ColorScheme> scheme;
  CountedPtr<RelativeColorRegion> region;
  Channel channel;
};

TEST(RelativeColorRegionTest, BoundModesInARuleBuiltScheme) {
  struct Case {
    const char* what;
    Channel channel;
    float value, offset;
    int32 mode;
    float expected;
  } cases[] = {
      {"wrap below 0", kBrightness, 0.8f, -0.9f, kRegionBoundWrap, 0.7f},
      {"wrap below the floor from above it", kBrightness, 1.0f, -0.9f, kRegionBoundWrap, 0.9f},
      {"wrap from a base already below the floor", kBrightness, 0.1f, -0.05f, kRegionBoundWrap, 0.05f},
      {"wrap above 1", kBrightness, 0.95f, 0.1f, kRegionBoundWrap, 0.25f},
      {"mirror above 1", kSaturation, 0.98f, 0.05f, kRegionBoundMirror, 0.97f},
      {"mirror below 0", kSaturation, 0.3f, -0.5f, kRegionBoundMirror, 0.4f},
      {"reverse above 1", kSaturation, 0.9f, 0.3f, kRegionBoundReverse, 0.6f},
      {"reverse lands below the floor", kBrightness, 0.95f, 0.9f, kRegionBoundReverse, 0.2f},
      {"reverse lands above 1", kBrightness, 0.5f, -0.7f, kRegionBoundReverse, 1.0f},
      {"clamp above 1", kBrightness, 0.9f, 0.3f, kRegionBoundClamp, 1.0f},
      {"clamp below the floor", kBrightness, 0.1f, -0.3f, kRegionBoundClamp, 0.2f},
      {"in range", kSaturation, 0.4f, 0.3f, kRegionBoundClamp, 0.7f},
      {"free sum", kBrightness, 0.9f, 0.3f, kRegionBoundFree, 1.2f},
      {"an unknown mode acts free", kBrightness, 0.9f, 0.3f, 9, 1.2f},
      {"zero offset", kBrightness, 0.05f, 0.0f, kRegionBoundClamp, 0.05f},
  };
  for (const Case& c : cases) {
    // A new scheme per case keeps the offsets of one case out of the bounds of the next.
    const RegionInScheme fixture(c.channel, c.offset, c.mode);
    EXPECT_NEAR(fixture.Adjust(c.value), c.expected, 1e-6) << c.what;
  }
}

TEST(RelativeColorRegionTest, EarlyFloorOnlyInRuleBuiltSchemes) {
  for (int32 mode : {kRegionBoundClamp, kRegionBoundFree, kRegionBoundWrap, kRegionBoundReverse,
                     kRegionBoundMirror, kRegionBoundScale}) {
    // 0.05 + 0.1 = 0.15 is still under 0.2, so the floor is returned before the mode is looked at;
    // the same holds for saturation with 0.07 under 0.1.
    EXPECT_FLOAT_EQ(RegionInScheme(kBrightness, 0.1f, mode).Adjust(0.05f), 0.2f) << "mode " << mode;
    EXPECT_FLOAT_EQ(RegionInScheme(kSaturation, 0.02f, mode).Adjust(0.05f), 0.1f) << "mode " << mode;
  }
  // The same region in a custom scheme follows its mode.
  EXPECT_FLOAT_EQ(RegionInScheme(kBrightness, 0.1f, kRegionBoundWrap, kCustomSchemeKind).Adjust(0.05f), 0.15f);
}

TEST(RelativeColorRegionTest, ScaleModeFollowsTheSchemesSpreadOfOffsets) {
  const auto scheme = MakeCounted<ColorScheme>(0.0f, nullptr);
  // The returned pointers can be dropped, as the scheme holds both regions. Their offsets set its
  // bounds to -0.3 and 0.3.
  MakeCounted<RelativeColorRegion>(scheme, 0.0f, 0.0f, -0.3f, uint8{1});
  MakeCounted<RelativeColorRegion>(scheme, 0.0f, 0.0f, 0.3f, uint8{1});
  struct Case {
    float value, offset, expected;
  } cases[] = {
      {0.8f, 0.3f, 1.0f}, {0.8f, 0.15f, 0.9f}, {0.2f, -0.3f, 0.0f}, {0.2f, -0.15f, 0.1f}, {0.5f, 0.1f, 0.6f},
  };
  for (const Case& c : cases) {
    // Each case adds one more region to the shared scheme. This is harmless only while the case
    // offsets stay within -0.3 and 0.3; a larger one would widen the bounds and change the
    // expected values.
    const auto region = MakeCounted<RelativeColorRegion>(scheme, 0.0f, 0.0f, c.offset, uint8{1});
    ASSERT_EQ(region->GetBrightnessMode(), kRegionBoundScale);
    scheme->SetKind(1);
    // Raising 0.8 by 0.15 uses half of the remaining 0.2 and gives 0.9, while 0.5 + 0.1 is a plain
    // sum, because even 0.5 + 0.3 stays below 1.
    EXPECT_NEAR(region->AdjustBrightness(c.value), c.expected, 1e-6) << c.value << " + " << c.offset;
  }
  EXPECT_FLOAT_EQ(scheme->GetBrightnessBounds().lowest, -0.3f);
  EXPECT_FLOAT_EQ(scheme->GetBrightnessBounds().highest, 0.3f);
}

TEST(RelativeColorRegionTest, WithoutASchemeRegionsScaleByTheRoomLeftAndHaveNoEarlyFloor) {
  RelativeColorRegion lower(nullptr, 0.0f, 0.0f, -0.5f, 1);
  RelativeColorRegion upper(nullptr, 0.0f, 0.0f, 0.5f, 1);
  // Clamp is the default that a region keeps when it joins no scheme.
  EXPECT_EQ(lower.GetBrightnessMode(), kRegionBoundClamp);
  lower.SetBrightnessMode(kRegionBoundScale);
  upper.SetBrightnessMode(kRegionBoundScale);
  EXPECT_FLOAT_EQ(lower.AdjustBrightness(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(upper.AdjustBrightness(0.5f), 0.75f);

  RelativeColorRegion raised(nullptr, 30.0f, -0.2f, 0.1f, 1);
  // No lift to 0.2 here: the early floor needs a scheme, and clamp lets the sum pass because the
  // base of 0.05 was already below the floor.
  EXPECT_FLOAT_EQ(raised.AdjustBrightness(0.05f), 0.15f);
  const CylindricalColor color = raised.GetColor();  // from (0, 1, 1)
  EXPECT_FLOAT_EQ(color.GetHue(), 30.0f);
  EXPECT_FLOAT_EQ(color.GetSaturation(), 0.8f);
  // 1 + 0.1 stops at the top, whereas the saturation has room for its offset: 1 - 0.2 = 0.8.
  EXPECT_FLOAT_EQ(color.GetBrightness(), 1.0f);
}

TEST(RelativeColorRegionTest, ColorFromBaseTurnsTheHueAndClampsFreeResults) {
  RegionInScheme free(kBrightness, 0.3f, kRegionBoundFree);
  // Init replaces the offsets from the fixture but keeps the free mode and the scheme, on which
  // the checks below rely.
  free.region->Init(280.0f, -0.5f, 0.3f, 1);
  EXPECT_EQ(free.region->GetHueOffset(), -80.0f);

  const CylindricalColor color = free.region->ColorFromBase(CylindricalColor(100, 0.2f, 0.9f));
  // 100 - 80, from the stored offset and not from the 280 that was passed in.
  EXPECT_FLOAT_EQ(color.GetHue(), 20.0f);
  EXPECT_FLOAT_EQ(color.GetBrightness(), 1.0f);  // 1.2 clamped
  // 0.2 - 0.5 leaves no saturation; it must not become a half-turn of hue.
  EXPECT_EQ(color.GetSaturation(), 0.0f);
}

TEST(RelativeColorRegionTest, InitStoresOffsetsInRange) {
  RelativeColorRegion region(nullptr, 0.0f, 0.0f, 0.0f, 1);
  region.InitAll(-540.0f, 1.5f, -2.0f, 1, -3.0f, 1, 0, 1);
  // -540 leaves -180 after one whole turn, and as that end of the range is excluded it becomes
  // 180.
  EXPECT_EQ(region.GetHueOffset(), 180.0f);
  EXPECT_EQ(region.GetSaturationOffset(), 1.0f);
  EXPECT_EQ(region.GetBrightnessOffset(), -1.0f);
  EXPECT_EQ(region.GetHueMultiplier(), -1.0f);
  EXPECT_EQ(region.IsFromComplement(), 1);
  EXPECT_EQ(region.IsSaturationLinked(), 0);

  region.SetSaturationMode(kRegionBoundMirror);
  // The short form clears the multiplier and the complement flag and sets all three links, but
  // must not touch the mode set just before.
  region.Init(10.0f, 0.1f, 0.2f, 1);
  EXPECT_EQ(region.GetHueMultiplier(), 0.0f);
  EXPECT_EQ(region.IsFromComplement(), 0);
  EXPECT_EQ(region.IsSaturationLinked(), 1);
  EXPECT_EQ(region.GetSaturationMode(), kRegionBoundMirror);
}

// The rows depart from the first one in their flags, one offset, the multiplier or the scheme.
// Regions of earlier rows stay in the shared scheme without disturbing later ones, as IsBaseRegion
// reads only the region's own fields.
TEST(RelativeColorRegionTest, BaseRegionNeedsASchemeZeroOffsetsAndAllLinks) {
  const auto scheme = MakeCounted<ColorScheme>(0.0f, nullptr);
  struct Case {
    const char* what;
    bool inScheme;
    float hue, saturation, brightness, multiplier;
    uint8 hueLinked, saturationLinked, brightnessLinked;
    bool base;
  } cases[] = {
      {"zero offsets, linked", true, 0, 0, 0, 0, 1, 1, 1, true},
      {"not linked", true, 0, 0, 0, 0, 0, 0, 0, false},
      {"one link missing", true, 0, 0, 0, 0, 1, 1, 0, false},
      {"a hue offset", true, 5, 0, 0, 0, 1, 1, 1, false},
      {"a brightness offset", true, 0, 0, 0.1f, 0, 1, 1, 1, false},
      {"a multiplier", true, 0, 0, 0, 0.5f, 1, 1, 1, false},
      {"no scheme", false, 0, 0, 0, 0, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    const auto region = MakeCounted<RelativeColorRegion>(c.inScheme ? scheme : nullptr, c.hue, c.saturation,
                                                         c.brightness, c.hueLinked, c.multiplier, uint8{0},
                                                         c.saturationLinked, c.brightnessLinked);
    EXPECT_EQ(region->IsBaseRegion(), c.base) << c.what;
  }
}

}  // namespace
}  // namespace HarmonyEngine
