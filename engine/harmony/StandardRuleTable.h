// The 25 standard harmony rules as data: for each kind its name (a
// translation key with its default text after the equals sign), its colour
// count, the spread angles it gives its schemes, and the regions it adds
// behind a scheme's base region, in order.
#pragma once

#include <cstddef>

#include "host/sdk/NxTypes.h"

namespace HarmonyEngine {

enum class StandardRuleKind : int32 {
  Complementary = 1,
  Complementary2 = 2,
  SplitComplementary = 3,
  LeftComplementary = 4,
  RightComplementary = 5,
  Analogous = 6,
  Analogous2 = 7,
  Monochromatic = 8,
  Monochromatic2 = 9,
  Shades = 10,
  Shades2 = 11,
  Triad = 12,
  Triad2 = 13,
  Triad3 = 14,
  Tetrad = 15,
  Tetrad2 = 16,
  Tetrad3 = 17,
  Compound1 = 18,
  Compound2 = 19,
  HighContrast1 = 20,
  HighContrast2 = 21,
  HighContrast3 = 22,
  HighContrast4 = 23,
  Pentagram = 24,
  Hexagon = 25,
};

constexpr int32 kFirstStandardRuleKind = 1;
constexpr int32 kLastStandardRuleKind = 25;

// Region flags besides hueLinked, which every standard region has.
enum StandardRegionFlags : uint8 {
  kNoFlags = 0,
  kSaturationLinked = 1,
  kBrightnessLinked = 2,
  kFromComplement = 4,
};

struct StandardRegionDefinition {
  float hue;  // degrees, as written; the region normalises it
  float saturation;
  float brightness;
  int32 saturationMode;  // RegionBoundMode
  int32 brightnessMode;
  float hueMultiplier;
  uint8 flags;  // StandardRegionFlags
};

struct StandardRuleDefinition {
  StandardRuleKind kind;
  const char* name;
  int32 colorCount;  // the base colour included
  float angleAtCreation;
  float angleAtReset;
  const StandardRegionDefinition* regions;
  std::size_t regionCount;
};

// The definition of a kind from 1 to 25, or null.
const StandardRuleDefinition* FindStandardRuleDefinition(int32 kind);

}  // namespace HarmonyEngine
