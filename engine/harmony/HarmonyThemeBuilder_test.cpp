/*
 * Checks harmony themes end to end: a theme kind and a packed colour go in, and the RGB colours
 * that come out are compared with worked numbers, with the picked colour and with the artistic
 * wheel. Most tests go through Build, which makes a new builder per call, so no rule or scheme
 * carries over from one case to the next. The last two tests work on a builder and a scheme of
 * their own, because they look at what a builder keeps and at a scheme of only two regions.
 */
#include "engine/harmony/HarmonyThemeBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/harmony/ArtisticColorWheel.h"
#include "engine/harmony/StandardHarmonyRule.h"

namespace {

using HarmonyEngine::StandardRuleKind;

struct RGB {
  double red, green, blue;
};

// Channels are copied into plain values before the builder goes at the end of the call, so a
// result can be compared freely with that of a later call.
std::vector<RGB> Build(ThemeKind kind, uint32 packed) {
  HarmonyThemeBuilder builder(false);
  tintoro::Color picked(packed);
  TqVector<ColorArray> theme;
  builder.BuildTheme(kind, picked, theme);
  std::vector<RGB> colors;
  for (const ColorArray& color : theme) {
    EXPECT_EQ(color.size(), 3u);
    colors.push_back({color[0], color[1], color[2]});
  }
  return colors;
}

// The RGB hue of a colour, in degrees.
double HueOf(const RGB& rgb) {
  // Set replaces all three channels before the hue is read back. The hue comes as a fraction of a
  // turn, so 0.5 means 180 degrees.
  tintoro::Color color(0u);
  color.GetRGB().Set(rgb.red, rgb.green, rgb.blue);
  return color.GetHSB().hue() * 360.0;
}

TEST(HarmonyThemeBuilderTest, WorkedThemesToFourPlaces) {
  struct Case {
    const char* what;
    ThemeKind kind;
    uint32 picked;
    std::vector<RGB> colors;
  } cases[] = {
      {"red, shades", kThemeKindShades, 0xFF0000,
       {{0.75, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {0.25, 0, 0}, {0.9, 0, 0}}},
      {"slate blue, shades", kThemeKindShades, 0x336699,
       {{0.1167, 0.2333, 0.35}, {0.3, 0.6, 0.9}, {0.2, 0.4, 0.6}, {0.2167, 0.4333, 0.65}, {0.1667, 0.3333, 0.5}}},
      {"slate blue, analogous", kThemeKindAnalogous, 0x336699,
       {{0.1969, 0.1842, 0.65}, {0.1955, 0.3126, 0.69}, {0.2, 0.4, 0.6}, {0.1955, 0.5729, 0.69},
        {0.1842, 0.65, 0.6368}}},
      {"red, complementary", kThemeKindComplementary, 0xFF0000,
       {{0.7, 0, 0}, {1, 0.1, 0.1}, {1, 0, 0}, {0, 0.7, 0.1981}, {0, 1, 0.283}}},
  };
  for (const Case& c : cases) {
    const std::vector<RGB> colors = Build(c.kind, c.picked);
    // A wrong count must end the test here, since the loop below indexes both lists alike.
    ASSERT_EQ(colors.size(), c.colors.size()) << c.what;
    for (std::size_t i = 0; i < colors.size(); ++i) {
      // Half a unit in the fourth decimal place, the precision of the table.
      EXPECT_NEAR(colors[i].red, c.colors[i].red, 5e-5) << c.what << ", colour " << i;
      EXPECT_NEAR(colors[i].green, c.colors[i].green, 5e-5) << c.what << ", colour " << i;
      EXPECT_NEAR(colors[i].blue, c.colors[i].blue, 5e-5) << c.what << ", colour " << i;
    }
  }
}

TEST(HarmonyThemeBuilderTest, EveryThemeHasFiveColoursWithThePickedOneThird) {
  // Black, white and grey have no hue of their own, and black lies below both channel floors; the
  // picked colour must come back unchanged even so, as a zero offset returns the base value before
  // a floor is looked at.
  const uint32 picks[] = {0xFF0000, 0x336699, 0x000000, 0xFFFFFF, 0x808080, 0x12F0A4, 0xFE01FF, 0x0A0B0C};
  // Runs one past kThemeKindCompound, so that a kind outside the harmonies is covered too.
  for (int32 kind = kThemeKindColorful; kind <= kThemeKindCompound + 1; ++kind) {
    for (uint32 packed : picks) {
      const std::vector<RGB> colors = Build(static_cast<ThemeKind>(kind), packed);
      ASSERT_EQ(colors.size(), 5u) << "kind " << kind;
      EXPECT_NEAR(colors[2].red, ((packed >> 16) & 0xFF) / 255.0, 1e-6) << "kind " << kind << " #" << std::hex << packed;
      EXPECT_NEAR(colors[2].green, ((packed >> 8) & 0xFF) / 255.0, 1e-6) << "kind " << kind << " #" << std::hex << packed;
      EXPECT_NEAR(colors[2].blue, (packed & 0xFF) / 255.0, 1e-6) << "kind " << kind << " #" << std::hex << packed;
    }
  }
}

TEST(HarmonyThemeBuilderTest, ComplementSitsHalfATurnAwayOnTheArtisticWheel) {
  for (uint32 packed : {0xFF0000u, 0x336699u, 0x12F0A4u, 0xC08020u}) {
    tintoro::Color picked(packed);
    const double pickedHue = picked.GetHSB().hue() * 360.0;
    // The fifth colour is the complementary region with no other offsets.
    const RGB complement = Build(kThemeKindComplementary, packed)[4];
    // Both hues are taken to the artistic wheel before they are compared. For red the complement
    // (0, 1, 0.283) has an RGB hue of about 137 degrees, which is 180 on the artistic wheel.
    const double artistic = HarmonyEngine::RGBToArtisticHue(HueOf(complement));
    const double expected = std::fmod(HarmonyEngine::RGBToArtisticHue(pickedHue) + 180.0, 360.0);
    EXPECT_NEAR(artistic, expected, 1e-3) << std::hex << packed;
    EXPECT_GT(std::fabs(HueOf(complement) - std::fmod(pickedHue + 180.0, 360.0)), 1.0)
        << "not the RGB complement, #" << std::hex << packed;
  }
}

TEST(HarmonyThemeBuilderTest, KindsOutsideTheHarmoniesGiveAnalogous) {
  const std::vector<RGB> analogous = Build(kThemeKindAnalogous, 0x336699);
  for (ThemeKind kind : {kThemeKindDark, kThemeKindColorful, static_cast<ThemeKind>(42)}) {
    const std::vector<RGB> colors = Build(kind, 0x336699);
    ASSERT_EQ(colors.size(), analogous.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
      // Exact equality is right here: the fallback runs the same computation, so not even rounding
      // may differ.
      EXPECT_EQ(colors[i].red, analogous[i].red) << "kind " << kind;
      EXPECT_EQ(colors[i].blue, analogous[i].blue) << "kind " << kind;
    }
  }
}

TEST(HarmonyThemeBuilderTest, KeepsEveryRuleAndSchemeOfItsCalls) {
  HarmonyThemeBuilder builder(false);
  tintoro::Color picked(0x336699u);
  TqVector<ColorArray> theme;
  // A stray colour put in beforehand; if BuildTheme appended instead of replacing, the first size
  // would be 6.
  theme.push_back(ColorArray{9, 9, 9});
  for (ThemeKind kind : {kThemeKindAnalogous, kThemeKindMonochromatic, kThemeKindTriad, kThemeKindComplementary,
                         kThemeKindCompound, kThemeKindShades}) {
    builder.BuildTheme(kind, picked, theme);
    EXPECT_EQ(theme.size(), 5u);  // emptied first
  }
  std::vector<int32> kinds;
  for (const auto& rule : builder.GetRules().GetRules()) kinds.push_back(rule->GetKind());
  // Rules stand in the order of their first use, as the builder started with an empty list.
  EXPECT_EQ(kinds, (std::vector<int32>{6, 9, 13, 2, 18, 11}));
  ASSERT_EQ(builder.GetFormula().GetSchemes().size(), 6u);
  // All schemes share the builder's colour space.
  const auto& schemes = builder.GetFormula().GetSchemes();
  EXPECT_EQ(schemes.front()->GetColorSpace(), schemes.back()->GetColorSpace());
  // One listener for each of the six schemes.
  EXPECT_EQ(schemes.front()->GetColorSpace()->CountListeners(), 6u);

  // A repeated kind finds its rule again but still gets a new scheme, so only the second count
  // grows.
  builder.BuildTheme(kThemeKindShades, picked, theme);
  EXPECT_EQ(builder.GetRules().GetRules().size(), 6u);
  EXPECT_EQ(builder.GetFormula().GetSchemes().size(), 7u);
}

TEST(HarmonyThemeBuilderTest, SchemesWithFewerRegionsGiveOnlyTheColoursTheyHave) {
  const auto rule = VantuUtils::MakeCounted<HarmonyEngine::StandardHarmonyRule>(StandardRuleKind::Complementary);
  VantuUtils::CountedPtr<HarmonyEngine::ColorScheme> scheme;
  rule->CreateScheme(scheme, nullptr, VantuUtils::MakeCounted<HarmonyEngine::HarmonyColorSpace>());
  scheme->SetBaseColor(HarmonyEngine::CylindricalColor(0, 1, 1), true);
  TqVector<ColorArray> theme;
  HarmonyThemeBuilder::CollectThemeColors(*scheme, theme);
  // Of the positions 1, 2, 0, 3 and 4 this scheme has just 1 and 0, which is why the complement
  // comes before the base.
  ASSERT_EQ(theme.size(), 2u);
  // The complementary region first, then the base colour (red).
  EXPECT_NEAR(HueOf({theme[0][0], theme[0][1], theme[0][2]}), HarmonyEngine::ArtisticToRGBHue(180), 1e-3);
  EXPECT_EQ(theme[1][0], 1.0);
  EXPECT_EQ(theme[1][1], 0.0);
  EXPECT_EQ(theme[1][2], 0.0);
}

}  // namespace
