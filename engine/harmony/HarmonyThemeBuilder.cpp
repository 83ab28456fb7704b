/*
 * Turns a picked colour and a theme kind into a list of RGB colours. BuildTheme gets the matching
 * rule, has it create a scheme, sets the base colour and then reads the region colours back.
 * Schemes work with hues on the artistic wheel, so the hue is converted on the way in and back
 * again on the way out.
 */
#include "engine/harmony/HarmonyThemeBuilder.h"

#include <cstddef>
#include <string>

#include "engine/harmony/ArtisticColorWheel.h"
#include "engine/harmony/CylindricalColor.h"
#include "engine/harmony/StandardRuleTable.h"

using HarmonyEngine::StandardRuleKind;

namespace {

constexpr double kDegreesPerTurn = 360.0;

// Region positions in theme order: the base region (position 0) third.
constexpr std::size_t kThemePositions[] = {1, 2, 0, 3, 4};

// None of these is a high-contrast rule, so AddStandardRule can make each one even if the builder
// started without rules. An unlisted theme kind falls back to Analogous.
StandardRuleKind RuleKindFor(ThemeKind kind) {
  switch (kind) {
    case kThemeKindShades: return StandardRuleKind::Shades2;
    case kThemeKindMonochromatic: return StandardRuleKind::Monochromatic2;
    case kThemeKindTriad: return StandardRuleKind::Triad2;
    case kThemeKindComplementary: return StandardRuleKind::Complementary2;
    case kThemeKindCompound: return StandardRuleKind::Compound1;
    default: return StandardRuleKind::Analogous;
  }
}

}  // namespace

HarmonyThemeBuilder::HarmonyThemeBuilder(bool addAllRules)
    : rules_(addAllRules),
      formula_(VantuUtils::MakeCounted<HarmonyEngine::HarmonyFormula>()),
      colorSpace_(VantuUtils::MakeCounted<HarmonyEngine::HarmonyColorSpace>()) {}

void HarmonyThemeBuilder::BuildTheme(const ThemeKind& kind, tintoro::Color& picked, TqVector<ColorArray>& theme) {
  const VantuUtils::CountedPtr<HarmonyEngine::HarmonyRule> rule =
      rules_.AddStandardRule(static_cast<int32>(RuleKindFor(kind)), std::string());
  VantuUtils::CountedPtr<HarmonyEngine::ColorScheme> scheme;
  rule->CreateScheme(scheme, formula_, colorSpace_);

  const tintoro::ColorHSB& hsb = picked.GetHSB();
  // The picked hue is a fraction of a turn while the wheel works in degrees: 0.5 becomes 180
  // before the conversion.
  const HarmonyEngine::CylindricalColor base(
      static_cast<float>(HarmonyEngine::RGBToArtisticHue(hsb.hue() * kDegreesPerTurn)),
      static_cast<float>(hsb.saturation()), static_cast<float>(hsb.brightness()));
  scheme->SetBaseColor(base, true);

  // Cleared only once the scheme is ready, so an exception from the steps above leaves the
  // caller's theme as it was.
  theme.clear();
  CollectThemeColors(*scheme, theme);
}

void HarmonyThemeBuilder::CollectThemeColors(const HarmonyEngine::ColorScheme& scheme,
                                             TqVector<ColorArray>& theme) {
  for (std::size_t position : kThemePositions) {
    // A scheme with fewer than five regions gives a shorter theme: with three, the order is 1, 2,
    // 0 and positions 3 and 4 are skipped.
    if (position >= scheme.CountRegions()) continue;
    const HarmonyEngine::CylindricalColor c = scheme.GetRegion(position)->GetColor();
    tintoro::Color color(0u);
    color.SetHSB(HarmonyEngine::ArtisticToRGBHue(c.GetHue()) / kDegreesPerTurn, c.GetSaturation(),
                 c.GetBrightness());
    const tintoro::ColorRGB& rgb = color.GetRGB();
    theme.push_back(ColorArray{rgb.red(), rgb.green(), rgb.blue()});
  }
}
