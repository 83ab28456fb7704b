/*
 * Holds the standard rules as compile-time data and finds them by kind. Each rule has an array of
 * region rows, and kStandardRules ties that array to a kind, name, colour count and two angles.
 * FindStandardRuleDefinition indexes the table directly instead of searching, so the entries must
 * stand in kind order without gaps, which a static_assert enforces. Row order matters as well:
 * BuildRegions adds the rows in sequence behind the base region, so row 0 becomes region 1.
 */
#include "engine/harmony/StandardRuleTable.h"

#include <iterator>

#include "engine/harmony/RelativeColorRegion.h"

namespace HarmonyEngine {
namespace {

// Short names for the bound modes, typed int32 like the two mode fields they fill. In a row the
// first mode belongs to saturation and the second to brightness; swapping them still compiles.
constexpr int32 kWrap = kRegionBoundWrap;
constexpr int32 kReverse = kRegionBoundReverse;
constexpr int32 kMirror = kRegionBoundMirror;
constexpr int32 kScale = kRegionBoundScale;

// clang-format off
// Hue, saturation, brightness, saturation mode, brightness mode, hue
// multiplier, flags.
constexpr StandardRegionDefinition kComplementaryRegions[] = {
    {180.0f, 0.05f, 0.05f, kMirror, kScale, 0.0f, kNoFlags},
};
// Two rows keep the base hue, two sit opposite it and the last is 10 degrees short of opposite.
// Five rows and the base make the colour count of 6.
constexpr StandardRegionDefinition kComplementary2Regions[] = {
    {0.0f, 0.1f, -0.3f, kScale, kReverse, 0.0f, kNoFlags},
    {0.0f, -0.1f, 0.3f, kScale, kScale, 0.0f, kNoFlags},
    {180.0f, 0.2f, -0.3f, kScale, kReverse, 0.0f, kNoFlags},
    {180.0f, 0.0f, 0.0f, kScale, kScale, 0.0f, kNoFlags},
    {170.0f, -0.1f, 0.2f, kReverse, kReverse, 0.0f, kNoFlags},
};
// The multiplier relates a row's hue to the rule's angle. With the angle at 150, 150 * 1 = 150 and
// 150 * -1 = -150, which are the hues written here. When the angle or a hue changes, keep the
// figures in step.
constexpr StandardRegionDefinition kSplitComplementaryRegions[] = {
    {150.0f, 0.05f, 0.05f, kMirror, kScale, 1.0f, kNoFlags},
    {-150.0f, 0.05f, 0.05f, kMirror, kScale, -1.0f, kNoFlags},
};
// Two variations of the base hue, then three at 150 degrees. The multipliers are 0 although the
// rule's angle is also 150.
constexpr StandardRegionDefinition kLeftComplementaryRegions[] = {
    {0.0f, -0.3f, 0.2f, kReverse, kScale, 0.0f, kNoFlags},
    {0.0f, 0.1f, -0.3f, kScale, kReverse, 0.0f, kNoFlags},
    {150.0f, 0.1f, -0.3f, kScale, kReverse, 0.0f, kNoFlags},
    {150.0f, 0.05f, 0.05f, kScale, kScale, 0.0f, kNoFlags},
    {150.0f, -0.3f, 0.2f, kReverse, kScale, 0.0f, kNoFlags},
};
// The left rule's rows with the hue negated, but the last three run in the opposite order. Copying
// a row across by index would therefore pick the wrong one.
constexpr StandardRegionDefinition kRightComplementaryRegions[] = {
    {0.0f, -0.3f, 0.2f, kReverse, kScale, 0.0f, kNoFlags},
    {0.0f, 0.1f, -0.3f, kScale, kReverse, 0.0f, kNoFlags},
    {-150.0f, -0.3f, 0.2f, kReverse, kScale, 0.0f, kNoFlags},
    {-150.0f, 0.05f, 0.05f, kScale, kScale, 0.0f, kNoFlags},
    {-150.0f, 0.1f, -0.3f, kScale, kReverse, 0.0f, kNoFlags},
};
// Runs from +30 down to -30 with the base hue left out of the middle. At the rule's angle of 30,
// the multiplier 0.5 gives the 15 degree rows and 1 the 30 degree rows.
constexpr StandardRegionDefinition kAnalogousRegions[] = {
    {30.0f, 0.05f, 0.05f, kMirror, kScale, 1.0f, kNoFlags},
    {15.0f, 0.05f, 0.09f, kMirror, kReverse, 0.5f, kNoFlags},
    {-15.0f, 0.05f, 0.09f, kMirror, kReverse, -0.5f, kNoFlags},
    {-30.0f, 0.05f, 0.05f, kMirror, kScale, -1.0f, kNoFlags},
};
constexpr StandardRegionDefinition kAnalogous2Regions[] = {
    {0.0f, 0.0f, 0.3f, kScale, kReverse, 0.0f, kNoFlags},
    {30.0f, -0.2f, 0.05f, kReverse, kScale, 1.0f, kNoFlags},
    {22.5f, -0.1f, 0.3f, kReverse, kReverse, 0.75f, kNoFlags},
    {-30.0f, -0.2f, 0.05f, kReverse, kScale, -0.75f, kNoFlags},
    {-22.5f, -0.1f, 0.3f, kReverse, kReverse, -1.0f, kNoFlags},
};
// Saturation falls in steps of a quarter while brightness is linked and has no offset. The wrap
// mode is on saturation, the value that varies.
constexpr StandardRegionDefinition kMonochromaticRegions[] = {
    {0.0f, -0.25f, 0.0f, kWrap, kScale, 0.0f, kBrightnessLinked},
    {0.0f, -0.5f, 0.0f, kWrap, kScale, 0.0f, kBrightnessLinked},
    {0.0f, -0.75f, 0.0f, kWrap, kScale, 0.0f, kBrightnessLinked},
};
// The links differ from row to row: the first and last link saturation and vary brightness, the
// second links brightness and varies saturation, and the third links neither because it moves
// both.
constexpr StandardRegionDefinition kMonochromatic2Regions[] = {
    {0.0f, 0.0f, 0.3f, kScale, kWrap, 0.0f, kSaturationLinked},
    {0.0f, -0.3f, 0.1f, kReverse, kScale, 0.0f, kBrightnessLinked},
    {0.0f, -0.3f, 0.3f, kReverse, kWrap, 0.0f, kNoFlags},
    {0.0f, 0.0f, 0.6f, kScale, kWrap, 0.0f, kSaturationLinked},
};
// The counterpart of the monochromatic rows: here saturation is linked, and brightness takes the
// quarter steps and the wrap mode.
constexpr StandardRegionDefinition kShadesRegions[] = {
    {0.0f, 0.0f, -0.25f, kScale, kWrap, 0.0f, kSaturationLinked},
    {0.0f, 0.0f, -0.5f, kScale, kWrap, 0.0f, kSaturationLinked},
    {0.0f, 0.0f, -0.75f, kScale, kWrap, 0.0f, kSaturationLinked},
};
// Begins with the same three rows as kShadesRegions and adds a darker one at -0.9. The rows are
// written out again, so a change to one array does not reach the other.
constexpr StandardRegionDefinition kShades2Regions[] = {
    {0.0f, 0.0f, -0.25f, kScale, kWrap, 0.0f, kSaturationLinked},
    {0.0f, 0.0f, -0.5f, kScale, kWrap, 0.0f, kSaturationLinked},
    {0.0f, 0.0f, -0.75f, kScale, kWrap, 0.0f, kSaturationLinked},
    {0.0f, 0.0f, -0.9f, kScale, kWrap, 0.0f, kSaturationLinked},
};
constexpr StandardRegionDefinition kTriadRegions[] = {
    {120.0f, 0.05f, 0.05f, kMirror, kScale, 0.0f, kNoFlags},
    {-120.0f, 0.05f, 0.05f, kMirror, kScale, 0.0f, kNoFlags},
};
// Puts its extra row on the -120 side: one row at 0, one at 120 and two at -120.
constexpr StandardRegionDefinition kTriad2Regions[] = {
    {0.0f, 0.1f, -0.3f, kReverse, kReverse, 0.0f, kNoFlags},
    {120.0f, -0.1f, 0.05f, kReverse, kScale, 0.0f, kNoFlags},
    {-120.0f, 0.1f, -0.2f, kReverse, kReverse, 0.0f, kNoFlags},
    {-120.0f, 0.05f, 0.3f, kReverse, kReverse, 0.0f, kNoFlags},
};
// Puts its extra row on the +120 side instead: one row at 0, two at 120 and one at -120.
constexpr StandardRegionDefinition kTriad3Regions[] = {
    {0.0f, -0.1f, 0.3f, kReverse, kReverse, 0.0f, kNoFlags},
    {120.0f, 0.1f, -0.2f, kReverse, kReverse, 0.0f, kNoFlags},
    {120.0f, 0.05f, 0.3f, kReverse, kReverse, 0.0f, kNoFlags},
    {-120.0f, -0.1f, 0.0f, kReverse, kScale, 0.0f, kNoFlags},
};
// The side rows match the rule's angle of 90 through multipliers 1 and -1. The opposite row has
// multiplier 0, so its 180 is not tied to the angle.
constexpr StandardRegionDefinition kTetradRegions[] = {
    {90.0f, 0.05f, 0.05f, kMirror, kScale, 1.0f, kNoFlags},
    {180.0f, 0.05f, 0.05f, kMirror, kScale, 0.0f, kNoFlags},
    {-90.0f, 0.05f, 0.05f, kMirror, kScale, -1.0f, kNoFlags},
};
constexpr StandardRegionDefinition kTetrad2Regions[] = {
    {0.0f, 0.1f, -0.3f, kReverse, kReverse, 0.0f, kNoFlags},
    {100.0f, 0.1f, -0.3f, kReverse, kReverse, 1.0f, kNoFlags},
    {180.0f, -0.2f, 0.05f, kReverse, kScale, 0.0f, kNoFlags},
    {-100.0f, -0.2f, 0.3f, kReverse, kReverse, -1.0f, kNoFlags},
};
// The last hue is written as 280, which is 180 + 100, and its row is flagged kFromComplement. The
// region normalises it to 280 - 360 = -80, so code reading it back must not expect 280.
constexpr StandardRegionDefinition kTetrad3Regions[] = {
    {0.0f, -0.1f, 0.3f, kReverse, kReverse, 0.0f, kNoFlags},
    {100.0f, -0.2f, 0.3f, kReverse, kReverse, 1.0f, kNoFlags},
    {180.0f, -0.2f, 0.05f, kReverse, kScale, 0.0f, kNoFlags},
    {280.0f, 0.1f, -0.3f, kReverse, kReverse, 1.0f, kFromComplement},
};
// Two rows at 30 degrees, one at 165 and two at 150. The pairs at 30 and 150 share their
// saturation and brightness offsets.
constexpr StandardRegionDefinition kCompound1Regions[] = {
    {30.0f, 0.1f, 0.2f, kReverse, kReverse, 0.0f, kNoFlags},
    {30.0f, -0.4f, 0.4f, kReverse, kReverse, 0.0f, kNoFlags},
    {165.0f, -0.25f, 0.05f, kReverse, kScale, 0.0f, kNoFlags},
    {150.0f, 0.1f, 0.2f, kReverse, kReverse, 0.0f, kNoFlags},
    {150.0f, -0.4f, 0.4f, kReverse, kReverse, 0.0f, kNoFlags},
};
// The rows of kCompound1Regions in the same order with only the hue signs flipped; a change to one
// normally needs the same change in the other.
constexpr StandardRegionDefinition kCompound2Regions[] = {
    {-30.0f, 0.1f, 0.2f, kReverse, kReverse, 0.0f, kNoFlags},
    {-30.0f, -0.4f, 0.4f, kReverse, kReverse, 0.0f, kNoFlags},
    {-165.0f, -0.25f, 0.05f, kReverse, kScale, 0.0f, kNoFlags},
    {-150.0f, 0.1f, 0.2f, kReverse, kReverse, 0.0f, kNoFlags},
    {-150.0f, -0.4f, 0.4f, kReverse, kReverse, 0.0f, kNoFlags},
};
// Brightness uses the wrap mode in every row of this and the other high contrast arrays, with
// offsets as large as 0.8.
constexpr StandardRegionDefinition kHighContrast1Regions[] = {
    {0.0f, 0.5f, 0.7f, kScale, kWrap, 0.0f, kNoFlags},
    {30.0f, 0.5f, 0.4f, kScale, kWrap, 0.0f, kNoFlags},
    {150.0f, 0.4f, 0.39f, kMirror, kWrap, 0.0f, kNoFlags},
    {150.0f, 0.6f, 0.7f, kScale, kWrap, 0.0f, kNoFlags},
};
// The pair at 120 and the pair at -120 have equal offsets and modes; only the signs of hue and
// multiplier differ.
constexpr StandardRegionDefinition kHighContrast2Regions[] = {
    {0.0f, 0.5f, 0.7f, kScale, kWrap, 0.0f, kNoFlags},
    {120.0f, 0.4f, 0.4f, kMirror, kWrap, 1.0f, kNoFlags},
    {120.0f, 0.6f, 0.7f, kScale, kWrap, 1.0f, kNoFlags},
    {-120.0f, 0.4f, 0.4f, kMirror, kWrap, -1.0f, kNoFlags},
    {-120.0f, 0.6f, 0.7f, kScale, kWrap, -1.0f, kNoFlags},
};
// Two hues, 30 and 85, with two rows each that differ in brightness. Only the last row mirrors
// saturation.
constexpr StandardRegionDefinition kHighContrast3Regions[] = {
    {30.0f, 0.6f, 0.5f, kScale, kWrap, 0.0f, kNoFlags},
    {30.0f, 0.6f, 0.8f, kScale, kWrap, 0.0f, kNoFlags},
    {85.0f, 0.6f, 0.3f, kScale, kWrap, 0.0f, kNoFlags},
    {85.0f, 0.4f, 0.5f, kMirror, kWrap, 0.0f, kNoFlags},
};
// Again two rows for each of two hues, here -30 and 170, with only the last row mirroring
// saturation.
constexpr StandardRegionDefinition kHighContrast4Regions[] = {
    {-30.0f, 0.8f, 0.35f, kScale, kWrap, 0.0f, kNoFlags},
    {-30.0f, 0.6f, 0.8f, kScale, kWrap, 0.0f, kNoFlags},
    {170.0f, 0.6f, 0.4f, kScale, kWrap, 0.0f, kNoFlags},
    {170.0f, 0.3f, 0.75f, kMirror, kWrap, 0.0f, kNoFlags},
};
// Steps of 72 degrees, a fifth of the circle. The outer rows are the angle times 1 or -1. The
// inner ones count from the opposite hue: 180 - 0.5 * 72 = 144, and 180 + 0.5 * 72 = 216, written
// as -144.
constexpr StandardRegionDefinition kPentagramRegions[] = {
    {72.0f, 0.1f, 0.1f, kMirror, kScale, 1.0f, kNoFlags},
    {144.0f, 0.15f, 0.1f, kMirror, kReverse, -0.5f, kFromComplement},
    {-144.0f, 0.15f, 0.1f, kMirror, kScale, 0.5f, kFromComplement},
    {-72.0f, 0.1f, 0.1f, kMirror, kReverse, -1.0f, kNoFlags},
};
// Steps of 60 degrees. The rows at 120 and -120 are flagged kFromComplement: 180 - 60 = 120, and
// 180 + 60 = 240, written as -120. That is why their multiplier signs are the reverse of their hue
// signs.
constexpr StandardRegionDefinition kHexagonRegions[] = {
    {60.0f, 0.05f, 0.05f, kMirror, kScale, 1.0f, kNoFlags},
    {120.0f, 0.05f, 0.05f, kMirror, kScale, -1.0f, kFromComplement},
    {180.0f, 0.05f, 0.05f, kMirror, kScale, 0.0f, kNoFlags},
    {-120.0f, 0.05f, 0.05f, kMirror, kScale, 1.0f, kFromComplement},
    {-60.0f, 0.05f, 0.05f, kMirror, kScale, -1.0f, kNoFlags},
};

// The angle at creation comes before the angle at reset, and the two may differ, as in
// Complementary with 30 and 180. The row count is taken from the array by std::size, but the
// colour count is typed by hand and must be one higher for the base colour. Both mentions of the
// region array in an entry must name the same array, or the count will not fit the pointer.
constexpr StandardRuleDefinition kStandardRules[] = {
    {StandardRuleKind::Complementary, "$$$/ColorHarmony/DefaultRuleNames/Complementary=Complementary", 2, 30.0f, 180.0f, kComplementaryRegions, std::size(kComplementaryRegions)},
    {StandardRuleKind::Complementary2, "$$$/ColorHarmony/DefaultRuleNames/Complementary2=Complementary 2", 6, 30.0f, 180.0f, kComplementary2Regions, std::size(kComplementary2Regions)},
    {StandardRuleKind::SplitComplementary, "$$$/ColorHarmony/DefaultRuleNames/SplitComplementary=Split Complementary", 3, 150.0f, 150.0f, kSplitComplementaryRegions, std::size(kSplitComplementaryRegions)},
    {StandardRuleKind::LeftComplementary, "$$$/ColorHarmony/DefaultRuleNames/LeftComplement=Left Complement", 6, 150.0f, 150.0f, kLeftComplementaryRegions, std::size(kLeftComplementaryRegions)},
    {StandardRuleKind::RightComplementary, "$$$/ColorHarmony/DefaultRuleNames/RightComplement=Right Complement", 6, 150.0f, 150.0f, kRightComplementaryRegions, std::size(kRightComplementaryRegions)},
    {StandardRuleKind::Analogous, "$$$/ColorHarmony/DefaultRuleNames/Analogous=Analogous", 5, 30.0f, 30.0f, kAnalogousRegions, std::size(kAnalogousRegions)},
    {StandardRuleKind::Analogous2, "$$$/ColorHarmony/DefaultRuleNames/Analogous2=Analogous 2", 6, 30.0f, 30.0f, kAnalogous2Regions, std::size(kAnalogous2Regions)},
    {StandardRuleKind::Monochromatic, "$$$/ColorHarmony/DefaultRuleNames/Monochromatic=Monochromatic", 4, 0.0f, 0.0f, kMonochromaticRegions, std::size(kMonochromaticRegions)},
    {StandardRuleKind::Monochromatic2, "$$$/ColorHarmony/DefaultRuleNames/Monochromatic2=Monochromatic 2", 5, 0.0f, 0.0f, kMonochromatic2Regions, std::size(kMonochromatic2Regions)},
    {StandardRuleKind::Shades, "$$$/ColorHarmony/DefaultRuleNames/Shades=Shades", 4, 0.0f, 0.0f, kShadesRegions, std::size(kShadesRegions)},
    {StandardRuleKind::Shades2, "$$$/ColorHarmony/DefaultRuleNames/Shades2=Shades2", 5, 0.0f, 0.0f, kShades2Regions, std::size(kShades2Regions)},
    {StandardRuleKind::Triad, "$$$/ColorHarmony/DefaultRuleNames/Triad=Triad", 3, 120.0f, 120.0f, kTriadRegions, std::size(kTriadRegions)},
    {StandardRuleKind::Triad2, "$$$/ColorHarmony/DefaultRuleNames/Triad2=Triad 2", 5, 120.0f, 120.0f, kTriad2Regions, std::size(kTriad2Regions)},
    {StandardRuleKind::Triad3, "$$$/ColorHarmony/DefaultRuleNames/Triad3=Triad 3", 5, 120.0f, 120.0f, kTriad3Regions, std::size(kTriad3Regions)},
    {StandardRuleKind::Tetrad, "$$$/ColorHarmony/DefaultRuleNames/Tetrad=Tetrad", 4, 90.0f, 90.0f, kTetradRegions, std::size(kTetradRegions)},
    {StandardRuleKind::Tetrad2, "$$$/ColorHarmony/DefaultRuleNames/Tetrad2=Tetrad 2", 5, 10.0f, 90.0f, kTetrad2Regions, std::size(kTetrad2Regions)},
    {StandardRuleKind::Tetrad3, "$$$/ColorHarmony/DefaultRuleNames/Tetrad3=Tetrad 3", 5, 10.0f, 90.0f, kTetrad3Regions, std::size(kTetrad3Regions)},
    {StandardRuleKind::Compound1, "$$$/ColorHarmony/DefaultRuleNames/Compound1=Compound 1", 6, 0.0f, 0.0f, kCompound1Regions, std::size(kCompound1Regions)},
    {StandardRuleKind::Compound2, "$$$/ColorHarmony/DefaultRuleNames/Compound2=Compound 2", 6, 0.0f, 0.0f, kCompound2Regions, std::size(kCompound2Regions)},
    {StandardRuleKind::HighContrast1, "$$$/ColorHarmony/DefaultRuleNames/HighContrast1=High Contrast 1", 5, 0.0f, 0.0f, kHighContrast1Regions, std::size(kHighContrast1Regions)},
    {StandardRuleKind::HighContrast2, "$$$/ColorHarmony/DefaultRuleNames/HighContrast2=High Contrast 2", 6, 0.12f, 120.0f, kHighContrast2Regions, std::size(kHighContrast2Regions)},
    {StandardRuleKind::HighContrast3, "$$$/ColorHarmony/DefaultRuleNames/HighContrast3=High Contrast 3", 5, 0.0f, 0.0f, kHighContrast3Regions, std::size(kHighContrast3Regions)},
    {StandardRuleKind::HighContrast4, "$$$/ColorHarmony/DefaultRuleNames/HighContrast4=High Contrast 4", 5, 0.0f, 0.0f, kHighContrast4Regions, std::size(kHighContrast4Regions)},
    {StandardRuleKind::Pentagram, "$$$/ColorHarmony/DefaultRuleNames/Pentagram=Pentagram", 5, 72.0f, 72.0f, kPentagramRegions, std::size(kPentagramRegions)},
    {StandardRuleKind::Hexagon, "$$$/ColorHarmony/DefaultRuleNames/Hexagon=Hexagon", 6, 60.0f, 60.0f, kHexagonRegions, std::size(kHexagonRegions)},
};
// clang-format on

constexpr bool IsInKindOrder() {
  // The entry at index i must have kind i + 1, so index 16 has to be Tetrad3, kind 17.
  for (std::size_t i = 0; i < std::size(kStandardRules); ++i) {
    if (static_cast<int32>(kStandardRules[i].kind) != kFirstStandardRuleKind + static_cast<int32>(i)) return false;
  }
  // The last kind equals the number of entries only because kinds start at 1. Without this check,
  // a short table could pass the loop and the lookup could read past its end.
  return std::size(kStandardRules) == kLastStandardRuleKind;
}
// A new kind needs its enum value, its entry here and a higher kLastStandardRuleKind together;
// otherwise the build stops at this line.
static_assert(IsInKindOrder(), "rules are found by kind");

}  // namespace

// The result points into constant data that lives as long as the program. StandardHarmonyRule
// relies on this when it keeps a reference, and callers must not free it.
const StandardRuleDefinition* FindStandardRuleDefinition(int32 kind) {
  if (kind < kFirstStandardRuleKind || kind > kLastStandardRuleKind) return nullptr;
  // Kind 17 becomes index 16. The range check above has to come first, as the index is not checked
  // again.
  return &kStandardRules[kind - kFirstStandardRuleKind];
}

}  // namespace HarmonyEngine
