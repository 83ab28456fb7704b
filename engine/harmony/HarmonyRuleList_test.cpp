/*
 * Checks which rule kinds the list holds, makes or refuses, both when it starts empty and when it
 * starts with all rules. Rules are compared as pointers, which shows that a repeated request
 * returns the same object and not an equal one.
 */
#include "engine/harmony/HarmonyRuleList.h"

#include <gtest/gtest.h>

#include "engine/harmony/BadParameterError.h"

namespace HarmonyEngine {
namespace {

TEST(HarmonyRuleListTest, AllStandardRulesAreKindsOneToTwentyFour) {
  const HarmonyRuleList list(true);
  ASSERT_EQ(list.GetRules().size(), 24u);
  for (int32 kind = 1; kind <= 24; ++kind) {
    EXPECT_EQ(list.GetRules()[kind - 1]->GetKind(), kind);
    EXPECT_EQ(list.FindRule(kind), list.GetRules()[kind - 1]);
  }
  EXPECT_FALSE(list.FindRule(25));
  EXPECT_TRUE(HarmonyRuleList(false).GetRules().empty());
}

TEST(HarmonyRuleListTest, AddStandardRuleRefusesWhatItCannotFindOrMake) {
  // Kinds 20 to 23 appear only with an empty list, because a full one finds them. Kind 25 is
  // missing because it is made on request in either case.
  struct Case {
    int32 kind;
    bool withAll;
  } refused[] = {
      {0, false}, {-1, false}, {26, false}, {0, true}, {-1, true}, {26, true}, {-2, true},
      {20, false}, {21, false}, {22, false}, {23, false},
  };
  for (const Case& c : refused) {
    // A fresh list for each case keeps one request from affecting the next.
    HarmonyRuleList list(c.withAll);
    const std::size_t before = list.GetRules().size();
    try {
      list.AddStandardRule(c.kind, "ignored");
      ADD_FAILURE() << "kind " << c.kind << " accepted";
    } catch (const BadParameterError& error) {
      EXPECT_STREQ(error.what(), "Bad parameter: AddStandardRule called with invalid ruleKind") << c.kind;
      EXPECT_EQ(error.GetCode(), kBadParameterErrorCode);
    }
    // A refusal must leave the list as it was.
    EXPECT_EQ(list.GetRules().size(), before) << "kind " << c.kind;
  }
}

TEST(HarmonyRuleListTest, AddStandardRuleMakesEachKindOnce) {
  HarmonyRuleList list(false);
  const auto hexagon = list.AddStandardRule(25, "");
  ASSERT_TRUE(hexagon);
  EXPECT_EQ(hexagon->GetKind(), 25);
  EXPECT_EQ(hexagon->GetName(), "$$$/ColorHarmony/DefaultRuleNames/Hexagon=Hexagon");
  // The second name has no effect: the kind alone decides which rule comes back.
  EXPECT_EQ(list.AddStandardRule(25, "another name"), hexagon);
  for (int32 kind : {1, 19, 24}) EXPECT_EQ(list.AddStandardRule(kind, "")->GetKind(), kind);
  // Hexagon plus kinds 1, 19 and 24; the repeated request for 25 added nothing.
  EXPECT_EQ(list.GetRules().size(), 4u);

  // The high-contrast rules are found once all rules are there.
  HarmonyRuleList all(true);
  EXPECT_EQ(all.AddStandardRule(21, ""), all.FindRule(21));
  EXPECT_EQ(all.GetRules().size(), 24u);
}

}  // namespace
}  // namespace HarmonyEngine
