/*
 * Makes standard rules and keeps them, so that repeated requests for a kind share one object.
 * AddStandardRule looks in the list before making anything, and FindRule does a linear search by
 * kind. A refused kind throws before the list is changed.
 */
#include "engine/harmony/HarmonyRuleList.h"

#include "engine/harmony/BadParameterError.h"
#include "engine/harmony/StandardHarmonyRule.h"
#include "engine/harmony/StandardRuleTable.h"

namespace HarmonyEngine {
namespace {

constexpr const char* kInvalidRuleKindDetail = "AddStandardRule called with invalid ruleKind";

bool IsStandardKind(int32 kind) { return kind >= kFirstStandardRuleKind && kind <= kLastStandardRuleKind; }

// The high-contrast rules come only with all the others.
bool IsMadeOnRequest(int32 kind) {
  return IsStandardKind(kind) && (kind < static_cast<int32>(StandardRuleKind::HighContrast1) ||
                                  kind > static_cast<int32>(StandardRuleKind::HighContrast4));
}

VantuUtils::CountedPtr<HarmonyRule> MakeStandardRule(int32 kind) {
  return VantuUtils::CountedPtr<HarmonyRule>(new StandardHarmonyRule(static_cast<StandardRuleKind>(kind)));
}

}  // namespace

HarmonyRuleList::HarmonyRuleList(bool addAll) {
  if (addAll) AddAllStandardRules();
}

void HarmonyRuleList::AddAllStandardRules() {
  // Stops short of Hexagon, which is made through AddStandardRule.
  for (int32 kind = kFirstStandardRuleKind; kind < static_cast<int32>(StandardRuleKind::Hexagon); ++kind) {
    rules_.push_back(MakeStandardRule(kind));
  }
}

VantuUtils::CountedPtr<HarmonyRule> HarmonyRuleList::FindRule(int32 kind) const {
  for (const auto& rule : rules_) {
    if (rule->GetKind() == kind) return rule;
  }
  return nullptr;
}

VantuUtils::CountedPtr<HarmonyRule> HarmonyRuleList::AddStandardRule(int32 ruleKind, const std::string& /*name*/) {
  // Kinds of -2 and below pass this check, find no rule and are refused by the second throw with
  // the same message.
  if (ruleKind > -2 && !IsStandardKind(ruleKind)) throw BadParameterError(kInvalidRuleKindDetail, false);
  // The lookup comes before the IsMadeOnRequest test so that kinds 20 to 23 are returned when the
  // list was filled with all rules.
  if (VantuUtils::CountedPtr<HarmonyRule> found = FindRule(ruleKind)) return found;
  if (!IsMadeOnRequest(ruleKind)) throw BadParameterError(kInvalidRuleKindDetail, false);
  rules_.push_back(MakeStandardRule(ruleKind));
  return rules_.back();
}

}  // namespace HarmonyEngine
