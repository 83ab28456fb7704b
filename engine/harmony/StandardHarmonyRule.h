// HarmonyEngine::StandardHarmonyRule: one of the 25 standard rules, all
// read from StandardRuleTable.
#pragma once

#include "engine/harmony/HarmonyRule.h"
#include "engine/harmony/StandardRuleTable.h"

namespace HarmonyEngine {

class StandardHarmonyRule final : public HarmonyRule {
 public:
  // Throws BadParameterError for a value that is not one of the kinds.
  explicit StandardHarmonyRule(StandardRuleKind kind);

  int32 GetColorCount() const override { return definition_.colorCount; }
  void BuildRegions(VantuUtils::CountedPtr<ColorScheme> scheme) override;

 protected:
  float GetAngleAtCreation() const override { return definition_.angleAtCreation; }
  float GetAngleAtReset() const override { return definition_.angleAtReset; }

 private:
  explicit StandardHarmonyRule(const StandardRuleDefinition& definition);

  const StandardRuleDefinition& definition_;
};

}  // namespace HarmonyEngine
