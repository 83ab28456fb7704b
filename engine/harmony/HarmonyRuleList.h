// HarmonyEngine::HarmonyRuleList: the standard rules made so far, in order
// of making. Not counted: it lives inside its owner (the theme builder) and
// releases its rules when it goes.
#pragma once

#include <string>
#include <vector>

#include "engine/harmony/CountedPtr.h"
#include "engine/harmony/HarmonyRule.h"
#include "host/sdk/NxTypes.h"

namespace HarmonyEngine {

class HarmonyRuleList {
 public:
  // Empty; with addAll, AddAllStandardRules.
  explicit HarmonyRuleList(bool addAll);

  // The rules of kinds 1 to 24, in kind order (Hexagon, kind 25, is not
  // among them).
  void AddAllStandardRules();
  // The first rule of the kind, or null.
  VantuUtils::CountedPtr<HarmonyRule> FindRule(int32 kind) const;
  // The rule of the kind, made and appended at the first request. Kinds 1
  // to 19, 24 and 25 are made here; 20 to 23 are found only when
  // AddAllStandardRules has made them. Anything else throws
  // BadParameterError. The name is not used.
  VantuUtils::CountedPtr<HarmonyRule> AddStandardRule(int32 ruleKind, const std::string& name);

  const std::vector<VantuUtils::CountedPtr<HarmonyRule>>& GetRules() const { return rules_; }

 private:
  std::vector<VantuUtils::CountedPtr<HarmonyRule>> rules_;
};

}  // namespace HarmonyEngine
