/*
 * Runs the steps common to all rules, leaving the regions and angles to derived classes. Creation
 * and reset both end up in BuildRegions, which adds the rule's regions behind the base region.
 */
#include "engine/harmony/HarmonyRule.h"

#include <utility>

#include "engine/harmony/BadParameterError.h"
#include "engine/harmony/RelativeColorRegion.h"

namespace HarmonyEngine {

void HarmonyRule::CreateScheme(VantuUtils::CountedPtr<ColorScheme>& scheme,
                               VantuUtils::CountedPtr<HarmonyFormula> formula,
                               VantuUtils::CountedPtr<HarmonyColorSpace> colorSpace) {
  scheme = VantuUtils::MakeCounted<ColorScheme>(GetAngleAtCreation(), std::move(colorSpace));
  // The base region: zero offsets, all linked.
  VantuUtils::MakeCounted<RelativeColorRegion>(scheme, 0.0f, 0.0f, 0.0f, uint8{1});
  BuildRegions(scheme);
  // Comes last, so a scheme whose BuildRegions throws is not added to the formula.
  if (formula) formula->AddScheme(scheme);
}

void HarmonyRule::ResetScheme(VantuUtils::CountedPtr<ColorScheme> scheme) {
  // Must come first, as the next line dereferences the scheme.
  RequireScheme(scheme);
  scheme->ResetRegions(GetAngleAtReset());
  BuildRegions(std::move(scheme));
}

void HarmonyRule::RequireScheme(const VantuUtils::CountedPtr<ColorScheme>& scheme) {
  if (!scheme) throw BadParameterError("HarmonyRule called without a scheme", false);
}

}  // namespace HarmonyEngine
