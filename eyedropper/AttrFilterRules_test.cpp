#include "eyedropper/AttrFilterRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "eyedropper/EyeDropperIDs.h"

namespace {

bool Contains(const ClassIDList& list, ClassID id) { return std::find(list.begin(), list.end(), id) != list.end(); }

std::set<uint32> Raw(std::initializer_list<uint32> ids) { return std::set<uint32>(ids); }

// What the tables must hold, category by category: the length of the default
// list, the defaults that no group switches, and the group classes that the
// defaults lack.
struct CategoryShape {
  AttributeCategory category;
  std::size_t defaults;
  std::set<uint32> defaultsInNoGroup;
  std::set<uint32> groupClassesNotInDefaults;
};

const CategoryShape kShapes[] = {
    {kAttributeCategoryStroke, 111, {}, {}},
    {kAttributeCategoryFill, 98, {}, {}},
    {kAttributeCategoryCharacter, 63, {}, {}},
    {kAttributeCategoryParagraph, 88, Raw({7107, 7108}), {}},
    {kAttributeCategoryObject, 174, {}, {}},
    {kAttributeCategoryJCharacter, 73, Raw({16936}), {}},
    {kAttributeCategoryJParagraph, 18, {}, Raw({16936})},
    {kAttributeCategoryMECharacter, 11, {}, {}},
    {kAttributeCategoryMEParagraph, 3, {}, {}},
};

TEST(AttrFilterRulesTest, DefaultListsHaveTheirLengthAndNoDuplicates) {
  for (const CategoryShape& shape : kShapes) {
    const AttrFilterRules& rules = GetAttrFilterRules(shape.category);
    EXPECT_EQ(rules.defaults.size(), shape.defaults) << "category " << shape.category;
    std::set<ClassID> unique(rules.defaults.begin(), rules.defaults.end());
    EXPECT_EQ(unique.size(), rules.defaults.size()) << "category " << shape.category;
  }
}

TEST(AttrFilterRulesTest, OneRulePerRowOfTheGroupTable) {
  for (const CategoryShape& shape : kShapes) {
    EXPECT_EQ(GetAttrFilterRules(shape.category).groups.size(), gAttributeGroupCounts[shape.category])
        << "category " << shape.category;
  }
}

TEST(AttrFilterRulesTest, GroupsPartitionTheDefaultsExceptTheKnownLeftovers) {
  for (const CategoryShape& shape : kShapes) {
    const AttrFilterRules& rules = GetAttrFilterRules(shape.category);
    std::map<uint32, int> groupsOf;
    std::set<uint32> notInDefaults;
    for (const AttrGroupRule& group : rules.groups) {
      for (ClassID id : group.classes) {
        ++groupsOf[id.Get()];
        if (!Contains(rules.defaults, id)) notInDefaults.insert(id.Get());
      }
    }
    std::set<uint32> inNoGroup;
    for (ClassID id : rules.defaults) {
      const int groups = groupsOf[id.Get()];
      if (groups == 0) inNoGroup.insert(id.Get());
      EXPECT_LE(groups, 1) << id.Get() << " in category " << shape.category;
    }
    EXPECT_EQ(inNoGroup, shape.defaultsInNoGroup) << "category " << shape.category;
    EXPECT_EQ(notInDefaults, shape.groupClassesNotInDefaults) << "category " << shape.category;
  }
}

TEST(AttrFilterRulesTest, KeysBelongToTheirGroupAndStyleGroupsSitWhereTheTablesSay) {
  for (const CategoryShape& shape : kShapes) {
    const AttrFilterRules& rules = GetAttrFilterRules(shape.category);
    for (std::size_t row = 0; row < rules.groups.size(); ++row) {
      const AttrGroupRule& group = rules.groups[row];
      if (group.IsStyleGroup()) {
        EXPECT_TRUE(group.classes.empty());
        continue;
      }
      EXPECT_TRUE(Contains(group.classes, group.key)) << "category " << shape.category << " row " << row;
    }
    for (ClassID id : rules.allGroupsOnClasses) {
      EXPECT_TRUE(Contains(rules.defaults, id)) << id.Get() << " in category " << shape.category;
    }
  }
  EXPECT_TRUE(GetAttrFilterRules(kAttributeCategoryCharacter).groups[0].IsStyleGroup());
  EXPECT_TRUE(GetAttrFilterRules(kAttributeCategoryParagraph).groups[3].IsStyleGroup());
}

TEST(AttrFilterRulesTest, KeyClassesThatAreNotTheFirstOfTheirGroup) {
  const struct {
    AttributeCategory category;
    WidgetID group;
    uint32 first;
    uint32 key;
  } cases[] = {
      {kAttributeCategoryStroke, kStrokeTypeWidgetID, 28270, 45058},
      {kAttributeCategoryStroke, kStrokeTransparencyWidgetID, 67729, 67730},
      {kAttributeCategoryFill, kFillTransparencyWidgetID, 67800, 67801},
      {kAttributeCategoryParagraph, kParaRulesWidgetID, 6988, 7005},
      {kAttributeCategoryJCharacter, kJCharRubiAttributesWidgetID, 16941, 16940},
      {kAttributeCategoryJCharacter, kJCharKentenWidgetID, 16967, 16979},
  };
  for (const auto& c : cases) {
    const int32 row = FindAttributeGroupRow(c.category, c.group);
    ASSERT_GE(row, 0);
    const AttrGroupRule& group = GetAttrFilterRules(c.category).groups[static_cast<std::size_t>(row)];
    EXPECT_EQ(group.classes.front(), ClassID(c.first));
    EXPECT_EQ(group.key, ClassID(c.key));
  }
}

TEST(AttrFilterRulesTest, AllGroupsOnSetsAndFlags) {
  const struct {
    AttributeCategory category;
    std::size_t classes;
    bool needsStyle;
    bool ignoresEnabled;
  } cases[] = {
      {kAttributeCategoryStroke, 17, false, false},     {kAttributeCategoryFill, 5, false, false},
      {kAttributeCategoryCharacter, 18, true, false},   {kAttributeCategoryParagraph, 13, true, false},
      {kAttributeCategoryObject, 4, false, false},      {kAttributeCategoryJCharacter, 14, false, true},
      {kAttributeCategoryJParagraph, 11, false, true},  {kAttributeCategoryMECharacter, 11, false, false},
      {kAttributeCategoryMEParagraph, 3, false, false},
  };
  for (const auto& c : cases) {
    const AttrFilterRules& rules = GetAttrFilterRules(c.category);
    EXPECT_EQ(rules.allGroupsOnClasses.size(), c.classes) << "category " << c.category;
    EXPECT_EQ(rules.allGroupsOnNeedsStyle, c.needsStyle) << "category " << c.category;
    EXPECT_EQ(rules.defaultsIncludeStyle, c.needsStyle) << "category " << c.category;
    EXPECT_EQ(rules.groupOnIgnoresEnabled, c.ignoresEnabled) << "category " << c.category;
  }
}

TEST(AttrFilterRulesTest, ListsKeepTheOrderOfTheirRuns) {
  const ClassIDList& fill = GetAttrFilterRules(kAttributeCategoryFill).defaults;
  // The transparency classes follow the 11 colour classes, 67801 first.
  const ClassIDList transparency(fill.begin() + 11, fill.begin() + 15);
  EXPECT_EQ(transparency, (ClassIDList{ClassID(67801), ClassID(67800), ClassID(67802), ClassID(67803)}));
  const ClassIDList& para = GetAttrFilterRules(kAttributeCategoryParagraph).defaults;
  EXPECT_EQ(para.back(), ClassID(7108));
  EXPECT_EQ(para[7], ClassID(7046));
  EXPECT_EQ(para[8], ClassID(6995));
  const ClassIDList& me = GetAttrFilterRules(kAttributeCategoryMECharacter).defaults;
  EXPECT_EQ(me.front(), ClassID(0x50F1F));
  EXPECT_EQ(me.back(), ClassID(0x50F3F));
}

}  // namespace
