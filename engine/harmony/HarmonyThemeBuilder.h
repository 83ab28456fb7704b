// HarmonyThemeBuilder: the harmony themes of one picked colour.
//
// For each harmony ThemeKind the builder chooses a standard rule, lets it
// create a scheme around the picked colour on the artistic colour wheel and
// returns five RGB colours, the picked colour third. A builder lives for one
// pick: every scheme it creates stays in its formula, and every rule in its
// list, until the builder is destroyed. Main thread only.
#pragma once

#include "engine/color/Color.h"
#include "engine/harmony/ColorArray.h"
#include "engine/harmony/ColorScheme.h"
#include "engine/harmony/CountedPtr.h"
#include "engine/harmony/HarmonyColorSpace.h"
#include "engine/harmony/HarmonyFormula.h"
#include "engine/harmony/HarmonyRuleList.h"
#include "engine/harmony/ThemeKind.h"
#include "host/sdk/TqVector.h"

class HarmonyThemeBuilder {
 public:
  // With addAllRules false each rule is made at its first use.
  explicit HarmonyThemeBuilder(bool addAllRules);
  HarmonyThemeBuilder(const HarmonyThemeBuilder&) = delete;
  HarmonyThemeBuilder& operator=(const HarmonyThemeBuilder&) = delete;

  // Replaces theme with the colours of the harmony theme of kind around
  // picked. Kinds that are not harmony kinds give the Analogous theme.
  void BuildTheme(const ThemeKind& kind, tintoro::Color& picked, TqVector<ColorArray>& theme);

  // Appends the RGB colours of the scheme's regions at positions 1, 2, 0, 3
  // and 4, skipping positions the scheme does not have, so that the base
  // region stands third and a sixth region is never used.
  static void CollectThemeColors(const HarmonyEngine::ColorScheme& scheme, TqVector<ColorArray>& theme);

  const HarmonyEngine::HarmonyRuleList& GetRules() const { return rules_; }
  const HarmonyEngine::HarmonyFormula& GetFormula() const { return *formula_; }

 private:
  // Declared in this order so that they go in the reverse one: the colour
  // space reference first, then the schemes, then the rules.
  HarmonyEngine::HarmonyRuleList rules_;
  VantuUtils::CountedPtr<HarmonyEngine::HarmonyFormula> formula_;
  VantuUtils::CountedPtr<HarmonyEngine::HarmonyColorSpace> colorSpace_;
};
