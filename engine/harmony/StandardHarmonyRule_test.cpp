/*
 * Checks the standard rules from two sides. One test loops over every kind and compares the built
 * schemes with the definition found in the table, so it follows table edits; the others compare
 * chosen kinds with numbers and names written out here, so they fail when those rows change. The
 * last two cover refusals: kinds outside the range and null schemes. CreateScheme and
 * ExpectSameRegions are the shared helpers.
 */
#include "engine/harmony/StandardHarmonyRule.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/harmony/BadParameterError.h"
#include "engine/harmony/HarmonyFormula.h"

namespace HarmonyEngine {
namespace {

using VantuUtils::CountedPtr;
using VantuUtils::MakeCounted;

// The rule lives only in this function while the scheme is returned, so the tests using this
// helper also rely on a scheme outliving the handle to the rule that made it.
CountedPtr<ColorScheme> CreateScheme(StandardRuleKind kind, const CountedPtr<HarmonyFormula>& formula) {
  const auto rule = MakeCounted<StandardHarmonyRule>(kind);
  CountedPtr<ColorScheme> scheme;
  rule->CreateScheme(scheme, formula, MakeCounted<HarmonyColorSpace>());
  return scheme;
}

// Compares two schemes region by region, with the kind and region index in each message because
// the caller runs in a loop over kinds. It returns void because a fatal ASSERT needs that.
void ExpectSameRegions(const ColorScheme& a, const ColorScheme& b, int32 kind) {
  // Fatal, since the loop below indexes both schemes by the count of the first. It leaves only
  // this helper; the calling test goes on with the next kind.
  ASSERT_EQ(a.CountRegions(), b.CountRegions()) << "kind " << kind;
  for (std::size_t i = 0; i < a.CountRegions(); ++i) {
    const RelativeColorRegion& x = *a.GetRegion(i);
    const RelativeColorRegion& y = *b.GetRegion(i);
    EXPECT_EQ(x.GetHueOffset(), y.GetHueOffset()) << "kind " << kind << " region " << i;
    EXPECT_EQ(x.GetSaturationOffset(), y.GetSaturationOffset()) << "kind " << kind << " region " << i;
    EXPECT_EQ(x.GetBrightnessOffset(), y.GetBrightnessOffset()) << "kind " << kind << " region " << i;
    EXPECT_EQ(x.GetSaturationMode(), y.GetSaturationMode()) << "kind " << kind << " region " << i;
    EXPECT_EQ(x.GetBrightnessMode(), y.GetBrightnessMode()) << "kind " << kind << " region " << i;
    EXPECT_EQ(x.GetHueMultiplier(), y.GetHueMultiplier()) << "kind " << kind << " region " << i;
    EXPECT_EQ(x.IsFromComplement(), y.IsFromComplement()) << "kind " << kind << " region " << i;
    EXPECT_EQ(x.IsSaturationLinked(), y.IsSaturationLinked()) << "kind " << kind << " region " << i;
    EXPECT_EQ(x.IsBrightnessLinked(), y.IsBrightnessLinked()) << "kind " << kind << " region " << i;
  }
  // The offsets above must match exactly, as both come from the same table row, while these bounds
  // may differ by a few units in the last place.
  EXPECT_FLOAT_EQ(a.GetSaturationBounds().lowest, b.GetSaturationBounds().lowest) << "kind " << kind;
  EXPECT_FLOAT_EQ(a.GetBrightnessBounds().highest, b.GetBrightnessBounds().highest) << "kind " << kind;
}

TEST(StandardHarmonyRuleTest, EveryRuleBuildsItsColourCountAndResetsToAFreshScheme) {
  for (int32 kind = kFirstStandardRuleKind; kind <= kLastStandardRuleKind; ++kind) {
    // A new formula for each kind, so that the size check below can expect exactly one scheme.
    const auto formula = MakeCounted<HarmonyFormula>();
    const auto rule = MakeCounted<StandardHarmonyRule>(static_cast<StandardRuleKind>(kind));
    const StandardRuleDefinition& definition = *FindStandardRuleDefinition(kind);
    EXPECT_EQ(rule->GetKind(), kind);
    EXPECT_EQ(rule->GetName(), definition.name);

    CountedPtr<ColorScheme> scheme;
    rule->CreateScheme(scheme, formula, MakeCounted<HarmonyColorSpace>());
    ASSERT_TRUE(scheme);
    EXPECT_EQ(static_cast<int32>(scheme->CountRegions()), rule->GetColorCount()) << "kind " << kind;
    // The table's colour count is typed by hand, and this ties it to the rows: Triad has 2 rows
    // plus the base colour, which makes 3.
    EXPECT_EQ(rule->GetColorCount(), static_cast<int32>(definition.regionCount) + 1) << "kind " << kind;
    EXPECT_EQ(scheme->GetKind(), kind);
    EXPECT_EQ(scheme->GetAngle(), definition.angleAtCreation) << "kind " << kind;
    EXPECT_TRUE(scheme->GetRegion(0)->IsBaseRegion()) << "kind " << kind;
    EXPECT_EQ(scheme->GetBaseRegion(), scheme->GetRegion(0)) << "kind " << kind;
    ASSERT_EQ(formula->GetSchemes().size(), 1u);
    EXPECT_EQ(formula->GetSchemes().back(), scheme);

    // A second scheme of the same rule, reset: the same regions as a fresh one.
    CountedPtr<ColorScheme> reset;
    rule->CreateScheme(reset, formula, MakeCounted<HarmonyColorSpace>());
    // The handle is kept across the reset to show that the base region stays the same object and
    // is not replaced by an equal one.
    const auto firstBase = reset->GetRegion(0);
    rule->ResetScheme(reset);
    EXPECT_EQ(reset->GetRegion(0), firstBase) << "kind " << kind;
    EXPECT_EQ(reset->GetKind(), kind);
    // The reset angle can differ from the one at creation: Complementary starts at 30 and resets
    // to 180. The regions must still equal those of the scheme that was never reset.
    EXPECT_EQ(reset->GetAngle(), definition.angleAtReset) << "kind " << kind;
    ExpectSameRegions(*scheme, *reset, kind);
  }
}

TEST(StandardHarmonyRuleTest, RegionsFollowTheRuleTable) {
  const auto formula = MakeCounted<HarmonyFormula>();
  const auto complementary = CreateScheme(StandardRuleKind::Complementary, formula);
  ASSERT_EQ(complementary->CountRegions(), 2u);
  EXPECT_EQ(complementary->GetKind(), 1);
  // This is the creation angle; after a reset the same rule would give 180.
  EXPECT_EQ(complementary->GetAngle(), 30.0f);
  const RelativeColorRegion& opposite = *complementary->GetRegion(1);
  EXPECT_EQ(opposite.GetHueOffset(), 180.0f);
  EXPECT_EQ(opposite.GetSaturationMode(), kRegionBoundMirror);
  EXPECT_EQ(opposite.GetBrightnessMode(), kRegionBoundScale);

  const auto tetrad3 = CreateScheme(StandardRuleKind::Tetrad3, formula);
  // Region 0 is the base, so region 4 comes from the fourth table row. That row says 280 degrees,
  // which the region reports as 280 - 360 = -80.
  const RelativeColorRegion& fourth = *tetrad3->GetRegion(4);
  EXPECT_EQ(fourth.GetHueOffset(), -80.0f);
  EXPECT_EQ(fourth.IsFromComplement(), 1);
  EXPECT_EQ(fourth.GetHueMultiplier(), 1.0f);

  const auto monochromatic2 = CreateScheme(StandardRuleKind::Monochromatic2, formula);
  const RelativeColorRegion& first = *monochromatic2->GetRegion(1);
  // Hue linking comes from BuildRegions, not from a table flag. The other links follow the row:
  // the first has kSaturationLinked, the second kBrightnessLinked.
  EXPECT_EQ(first.IsHueLinked(), 1);
  EXPECT_EQ(first.IsSaturationLinked(), 1);
  EXPECT_EQ(first.IsBrightnessLinked(), 0);
  EXPECT_EQ(first.GetBrightnessMode(), kRegionBoundWrap);
  EXPECT_EQ(monochromatic2->GetRegion(2)->IsBrightnessLinked(), 1);

  // Schemes are appended to the formula in order of creation.
  ASSERT_EQ(formula->GetSchemes().size(), 3u);
  EXPECT_EQ(formula->GetSchemes()[0], complementary);
  EXPECT_EQ(formula->GetSchemes()[2], monochromatic2);
}

TEST(StandardHarmonyRuleTest, NamesAreTranslationKeysWithDefaults) {
  struct Case {
    StandardRuleKind kind;
    const char* name;
  } cases[] = {
      {StandardRuleKind::Shades2, "$$$/ColorHarmony/DefaultRuleNames/Shades2=Shades2"},
      {StandardRuleKind::Complementary2, "$$$/ColorHarmony/DefaultRuleNames/Complementary2=Complementary 2"},
      {StandardRuleKind::LeftComplementary, "$$$/ColorHarmony/DefaultRuleNames/LeftComplement=Left Complement"},
      {StandardRuleKind::SplitComplementary,
       "$$$/ColorHarmony/DefaultRuleNames/SplitComplementary=Split Complementary"},
      {StandardRuleKind::HighContrast4, "$$$/ColorHarmony/DefaultRuleNames/HighContrast4=High Contrast 4"},
      {StandardRuleKind::Hexagon, "$$$/ColorHarmony/DefaultRuleNames/Hexagon=Hexagon"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StandardHarmonyRule(c.kind).GetName(), c.name);
  }
}

TEST(StandardHarmonyRuleTest, UnknownKindsAreRefused) {
  EXPECT_EQ(FindStandardRuleDefinition(0), nullptr);
  // 0 and 26 are the nearest values outside the range from 1 to 25, so a bound that is off by one
  // shows up here.
  EXPECT_EQ(FindStandardRuleDefinition(26), nullptr);
  EXPECT_THROW(StandardHarmonyRule(static_cast<StandardRuleKind>(26)), BadParameterError);
}

TEST(StandardHarmonyRuleTest, ANullSchemeIsRefused) {
  // The kind does not matter here; any valid one gets past the constructor to the null checks.
  StandardHarmonyRule rule(StandardRuleKind::Triad);
  EXPECT_THROW(rule.ResetScheme(nullptr), BadParameterError);
  EXPECT_THROW(rule.BuildRegions(nullptr), BadParameterError);
}

}  // namespace
}  // namespace HarmonyEngine
