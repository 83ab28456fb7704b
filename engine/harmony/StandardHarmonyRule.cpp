/*
 * Turns one row of the static rule table into a rule object. The public constructor finds the row
 * by kind and delegates to the private one, which keeps a reference to it. BuildRegions then walks
 * the row's region entries in table order and makes one region per entry on the given scheme.
 */
#include "engine/harmony/StandardHarmonyRule.h"

#include "engine/harmony/BadParameterError.h"
#include "engine/harmony/RelativeColorRegion.h"

namespace HarmonyEngine {
namespace {

const StandardRuleDefinition& DefinitionOf(StandardRuleKind kind) {
  const StandardRuleDefinition* definition = FindStandardRuleDefinition(static_cast<int32>(kind));
  // Null is caught here because the delegated constructor takes a reference.
  if (definition == nullptr) throw BadParameterError("StandardHarmonyRule made with an unknown kind", false);
  return *definition;
}

}  // namespace

StandardHarmonyRule::StandardHarmonyRule(StandardRuleKind kind) : StandardHarmonyRule(DefinitionOf(kind)) {}

StandardHarmonyRule::StandardHarmonyRule(const StandardRuleDefinition& definition)
    : HarmonyRule(static_cast<int32>(definition.kind), definition.name), definition_(definition) {}

void StandardHarmonyRule::BuildRegions(VantuUtils::CountedPtr<ColorScheme> scheme) {
  RequireScheme(scheme);
  for (std::size_t i = 0; i < definition_.regionCount; ++i) {
    const StandardRegionDefinition& row = definition_.regions[i];
    const auto region = VantuUtils::MakeCounted<RelativeColorRegion>(
        scheme, row.hue, row.saturation, row.brightness, uint8{1}, row.hueMultiplier,
        uint8{(row.flags & kFromComplement) != 0}, uint8{(row.flags & kSaturationLinked) != 0},
        uint8{(row.flags & kBrightnessLinked) != 0});
    // The two modes are not constructor arguments, so they are set separately on each new region.
    region->SetSaturationMode(row.saturationMode);
    region->SetBrightnessMode(row.brightnessMode);
  }
  // Stamped last: only a rule-built scheme gets the regions' early floors.
  scheme->SetKind(GetKind());
}

}  // namespace HarmonyEngine
