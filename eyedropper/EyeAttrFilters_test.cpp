// The ten session filters as the host builds them from the module: their
// defaults, their groups and the locale rule.
#include <algorithm>

#include "eyedropper/AttributeGroups.h"
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperTesting.h"
#include "host/sdk/HostClassIDs.h"

namespace {

// One row per category: what a newly built session filter must hold, and what must remain once all
// its groups are off. The tests below loop over these rows, so a change to a category's defaults
// or groups has to be matched here.
struct CategoryCase {
  AttributeCategory category;
  NxIID filter;
  int32 defaults;
  // What switching every group off leaves.
  std::vector<uint32> leftovers;
  // A style group owns no classes and switches only the style flag. After all groups go off,
  // IsStyleIncluded must therefore be the opposite of this field.
  bool hasStyleGroup;
};

// Leftovers are default classes that no group of the same category removes. Class 16936 is one: it
// is among the Japanese character defaults, but the group that carries it, "Mojikumi", belongs to
// the Japanese paragraph category. The table category has no row because it has neither defaults
// nor groups; it is tested separately.
const CategoryCase kCategories[] = {
    {kAttributeCategoryStroke, kEyeStrokeAttrFilterInterfaceID, 111, {}, false},
    {kAttributeCategoryFill, kEyeFillAttrFilterInterfaceID, 98, {}, false},
    {kAttributeCategoryCharacter, kEyeCharAttrFilterInterfaceID, 63, {}, true},
    {kAttributeCategoryParagraph, kEyeParaAttrFilterInterfaceID, 88, {7107, 7108}, true},
    {kAttributeCategoryObject, kEyeObjectAttrFilterInterfaceID, 174, {}, false},
    {kAttributeCategoryJCharacter, kCJKEyeCharAttrFilterInterfaceID, 73, {16936}, false},
    {kAttributeCategoryJParagraph, kCJKEyeParaAttrFilterInterfaceID, 18, {}, false},
    {kAttributeCategoryMECharacter, kMEEyeCharAttrFilterInterfaceID, 11, {}, false},
    {kAttributeCategoryMEParagraph, kMEEyeParaAttrFilterInterfaceID, 3, {}, false},
};

// The ids come out in table row order, which is also the order in which the rows of
// GetAttrFilterRules are indexed further down.
std::vector<WidgetID> GroupsOf(AttributeCategory category) {
  std::vector<WidgetID> groups;
  for (uint32 r = 0; r < gAttributeGroupCounts[category]; ++r) groups.push_back(gAttributeGroupTables[category][r].id);
  return groups;
}

using EyeAttrFiltersTest = EyeDropperHostTest;

TEST_F(EyeAttrFiltersTest, NewFiltersHoldTheirDefaultsWithEveryGroupOn) {
  for (const CategoryCase& c : kCategories) {
    SCOPED_TRACE(c.category);
    auto filter = SessionFilter(c.filter);
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->GetCount(), c.defaults);
    // Whole vectors are compared, so the order of the defaults counts as well as their content.
    EXPECT_EQ(ClassesOf(filter.get()), Raw(GetAttrFilterRules(c.category).defaults));
    EXPECT_TRUE(filter->IsEnabled());
    EXPECT_TRUE(filter->IsStyleIncluded());
    EXPECT_TRUE(filter->AreAllGroupsOn());
    for (WidgetID group : GroupsOf(c.category)) EXPECT_TRUE(filter->IsGroupOn(group)) << group.Get();
  }
  // Nothing is announced while the host builds the filters.
  EXPECT_TRUE(host.PreDirties().empty());
}

// Shows that no two groups of a category depend on each other: with one off, each of the others
// must still report on, although AreAllGroupsOn already turns false.
TEST_F(EyeAttrFiltersTest, SwitchingOneGroupOffTurnsOffOnlyThatGroup) {
  for (const CategoryCase& c : kCategories) {
    for (WidgetID off : GroupsOf(c.category)) {
      SCOPED_TRACE(testing::Message() << "category " << c.category << " group " << std::hex << off.Get());
      auto filter = SessionFilter(c.filter);
      ASSERT_TRUE(filter);
      filter->SetGroupOn(off, false);
      EXPECT_FALSE(filter->IsGroupOn(off));
      EXPECT_FALSE(filter->AreAllGroupsOn());
      for (WidgetID other : GroupsOf(c.category)) {
        if (other != off) {
          EXPECT_TRUE(filter->IsGroupOn(other)) << std::hex << other.Get();
        }
      }
      // Puts the switched-off classes and the style flag back on the session filter. A group left
      // off here would make the check of the other groups fail in the next pass.
      filter->SetDefaults();
    }
  }
}

TEST_F(EyeAttrFiltersTest, SwitchingEveryGroupOffLeavesOnlyTheUngroupedClasses) {
  for (const CategoryCase& c : kCategories) {
    SCOPED_TRACE(c.category);
    auto filter = SessionFilter(c.filter);
    ASSERT_TRUE(filter);
    for (WidgetID group : GroupsOf(c.category)) filter->SetGroupOn(group, false);
    // An empty expected list proves that the groups together cover all the defaults. For
    // paragraphs, 88 defaults must shrink to exactly 7107 and 7108.
    EXPECT_EQ(ClassesOf(filter.get()), c.leftovers);
    EXPECT_EQ(filter->IsStyleIncluded(), !c.hasStyleGroup);
    for (WidgetID group : GroupsOf(c.category)) EXPECT_FALSE(filter->IsGroupOn(group)) << group.Get();
    EXPECT_FALSE(filter->AreAllGroupsOn());
    // Emptying the list through its groups does not disable the filter; the enabled flag is
    // separate state.
    EXPECT_TRUE(filter->IsEnabled());
  }
}

// Switching a group on appends its classes in the order of its rule instead of restoring their old
// places, so the list order changes while the groups still all count as on.
TEST_F(EyeAttrFiltersTest, OffThenOnMovesTheGroupsClassesToTheEnd) {
  for (const CategoryCase& c : kCategories) {
    const AttrFilterRules& rules = GetAttrFilterRules(c.category);
    // One row number indexes both the rules and the widget table, so the two must keep the same
    // order; otherwise a group id would be checked against another group's classes.
    for (uint32 row = 0; row < gAttributeGroupCounts[c.category]; ++row) {
      const AttrGroupRule& rule = rules.groups[row];
      // A style group changes no list entries, so there is nothing to find at the end.
      if (rule.IsStyleGroup()) continue;
      const WidgetID group = gAttributeGroupTables[c.category][row].id;
      SCOPED_TRACE(testing::Message() << "category " << c.category << " group " << std::hex << group.Get());
      auto filter = SessionFilter(c.filter);
      ASSERT_TRUE(filter);
      filter->SetGroupOn(group, false);
      filter->SetGroupOn(group, true);
      const std::vector<uint32> list = ClassesOf(filter.get());
      const std::vector<uint32> expected = Raw(rule.classes);
      // Has to stop the test when it fails: with a shorter list, the subtraction below would step
      // in front of the first element.
      ASSERT_GE(list.size(), expected.size());
      EXPECT_EQ(std::vector<uint32>(list.end() - static_cast<std::ptrdiff_t>(expected.size()), list.end()), expected);
      EXPECT_TRUE(filter->IsGroupOn(group));
      EXPECT_TRUE(filter->AreAllGroupsOn());
      filter->SetDefaults();
    }
  }
}

// The class list must be the same before, between and after the two switches. AreAllGroupsOn still
// follows the change, so it takes the style flag into account as well as the list.
TEST_F(EyeAttrFiltersTest, StyleGroupsSwitchOnlyTheStyleFlag) {
  const struct {
    NxIID filter;
    WidgetID group;
  } cases[] = {{kEyeCharAttrFilterInterfaceID, kCharCharacterStyleWidgetID},
               {kEyeParaAttrFilterInterfaceID, kParaParagraphStyleWidgetID}};
  for (const auto& c : cases) {
    auto filter = SessionFilter(c.filter);
    ASSERT_TRUE(filter);
    const std::vector<uint32> before = ClassesOf(filter.get());
    filter->SetGroupOn(c.group, false);
    EXPECT_EQ(ClassesOf(filter.get()), before);
    EXPECT_FALSE(filter->IsStyleIncluded());
    EXPECT_FALSE(filter->IsGroupOn(c.group));
    EXPECT_FALSE(filter->AreAllGroupsOn());
    filter->SetGroupOn(c.group, true);
    EXPECT_EQ(ClassesOf(filter.get()), before);
    EXPECT_TRUE(filter->AreAllGroupsOn());
  }
}

// A filter looks a group id up among its own category's groups only. A foreign id changes no
// class, raises no notice and reads as off, as does the invalid id.
TEST_F(EyeAttrFiltersTest, GroupsOfAnotherCategoryAreIgnored) {
  auto stroke = SessionFilter(kEyeStrokeAttrFilterInterfaceID);
  ASSERT_TRUE(stroke);
  // 0xBA03 is both the character filter's interface and the "Size&" group.
  stroke->SetGroupOn(kCharSizeWidgetID, false);
  stroke->SetGroupOn(kFillTransparencyWidgetID, false);
  EXPECT_EQ(stroke->GetCount(), 111);
  EXPECT_FALSE(stroke->IsGroupOn(kCharSizeWidgetID));
  EXPECT_FALSE(stroke->IsGroupOn(kInvalidWidgetID));
  EXPECT_TRUE(host.PreDirties().empty());
}

TEST_F(EyeAttrFiltersTest, GroupsAreOnOnlyWhileEnabledExceptInTheJapaneseFilters) {
  for (const CategoryCase& c : kCategories) {
    SCOPED_TRACE(c.category);
    auto filter = SessionFilter(c.filter);
    ASSERT_TRUE(filter);
    filter->SetEnabled(false);
    const bool japanese = c.category == kAttributeCategoryJCharacter || c.category == kAttributeCategoryJParagraph;
    // A disabled filter reports its groups as off, except in the two Japanese categories, where
    // the answer ignores the enabled flag.
    for (WidgetID group : GroupsOf(c.category)) EXPECT_EQ(filter->IsGroupOn(group), japanese) << group.Get();
    // The list and the style flag decide, whatever the enabled flag says.
    EXPECT_TRUE(filter->AreAllGroupsOn());
    // The first class is still in the list, so only the cleared enabled flag can make it inactive.
    EXPECT_FALSE(filter->IsClassActive(filter->GetClassAt(0)));
  }
}

TEST_F(EyeAttrFiltersTest, ParticularGroups) {
  auto stroke = SessionFilter(kEyeStrokeAttrFilterInterfaceID);
  auto fill = SessionFilter(kEyeFillAttrFilterInterfaceID);
  auto para = SessionFilter(kEyeParaAttrFilterInterfaceID);
  auto jpara = SessionFilter(kCJKEyeParaAttrFilterInterfaceID);
  auto mechar = SessionFilter(kMEEyeCharAttrFilterInterfaceID);
  ASSERT_TRUE(stroke && fill && para && jpara && mechar);

  // "Type" is keyed on 45058: appending 28270 alone does not turn it on.
  stroke->SetGroupOn(kStrokeTypeWidgetID, false);
  // Position -2 appends. The class is in the list afterwards, but the group is judged by its key
  // class 45058, which is still absent.
  stroke->InsertClass(ClassID(28270), -2);
  EXPECT_FALSE(stroke->IsGroupOn(kStrokeTypeWidgetID));

  // Colour and tint off: not every group is on, yet "Overprint" is.
  stroke->SetDefaults();
  stroke->SetGroupOn(kStrokeColorAndTintWidgetID, false);
  // FindClass answers -1 for an absent class and an index from 0 upwards for one that is present.
  EXPECT_EQ(stroke->FindClass(ClassID(28297)), -1);
  EXPECT_EQ(stroke->FindClass(ClassID(28298)), -1);
  EXPECT_FALSE(stroke->AreAllGroupsOn());
  EXPECT_TRUE(stroke->IsGroupOn(kStrokeOverprintWidgetID));

  // Fill transparency comes back in ascending order, unlike the defaults.
  fill->SetGroupOn(kFillTransparencyWidgetID, false);
  fill->SetGroupOn(kFillTransparencyWidgetID, true);
  const std::vector<uint32> list = ClassesOf(fill.get());
  EXPECT_EQ(std::vector<uint32>(list.end() - 4, list.end()), (std::vector<uint32>{67800, 67801, 67802, 67803}));

  // "Span Columns" off is enough to make the paragraph filter incomplete.
  para->SetGroupOn(kParaSpanColumnsWidgetID, false);
  // The group takes four classes with it: 88 - 4 = 84.
  EXPECT_EQ(para->GetCount(), 84);
  EXPECT_FALSE(para->AreAllGroupsOn());

  // "Mojikumi" brings 16936, which the Japanese paragraph defaults lack.
  jpara->SetGroupOn(kJParaMojikumiWidgetID, false);
  jpara->SetGroupOn(kJParaMojikumiWidgetID, true);
  // Switching off removes only those classes of the rule that are listed, while switching on
  // appends them all. The one class missing from the defaults is thus gained: 18 becomes 19.
  EXPECT_EQ(jpara->GetCount(), 19);
  EXPECT_GE(jpara->FindClass(ClassID(16936)), 0);

  // Diacritic adjustment shares its class numbers with two interface ids.
  mechar->SetGroupOn(kMECharDiacriticAdjustmentWidgetID, false);
  EXPECT_EQ(mechar->FindClass(ClassID(0x50F2F)), -1);
  EXPECT_EQ(mechar->FindClass(ClassID(0x50F30)), -1);
  EXPECT_FALSE(mechar->AreAllGroupsOn());
  EXPECT_TRUE(mechar->IsGroupOn(kMECharOpenTypeWidgetID));
}

// Switching on does not look for classes already present, so duplicates build up, and each
// switch-off takes away one copy of each class. The font group has two classes: 63 + 2 = 65, then
// 63, then 61.
TEST_F(EyeAttrFiltersTest, GroupSwitchedOnTwiceNeedsTwoOffsToGo) {
  auto filter = SessionFilter(kEyeCharAttrFilterInterfaceID);
  ASSERT_TRUE(filter);
  filter->SetGroupOn(kCharFontWidgetID, true);
  EXPECT_EQ(filter->GetCount(), 65);
  filter->SetGroupOn(kCharFontWidgetID, false);
  // The copies from the defaults are still listed, so the group stays on after the first
  // switch-off.
  EXPECT_TRUE(filter->IsGroupOn(kCharFontWidgetID));
  filter->SetGroupOn(kCharFontWidgetID, false);
  EXPECT_FALSE(filter->IsGroupOn(kCharFontWidgetID));
  // An absent class's removal is harmless.
  filter->SetGroupOn(kCharFontWidgetID, false);
  EXPECT_EQ(filter->GetCount(), 61);
}

// Notices follow actual changes, not calls: three removals and three insertions give 6, while
// removing absent classes or setting a flag to its present value adds none.
TEST_F(EyeAttrFiltersTest, GroupSwitchesAnnounceOncePerClassChanged) {
  auto filter = SessionFilter(kEyeCharAttrFilterInterfaceID);
  ASSERT_TRUE(filter);
  filter->SetGroupOn(kCharKerningTrackingWidgetID, false);  // three classes go
  EXPECT_EQ(NoticesFor(filter.get()), 3u);
  filter->SetGroupOn(kCharKerningTrackingWidgetID, false);  // none left to remove
  EXPECT_EQ(NoticesFor(filter.get()), 3u);
  filter->SetGroupOn(kCharKerningTrackingWidgetID, true);
  EXPECT_EQ(NoticesFor(filter.get()), 6u);
  filter->SetGroupOn(kCharCharacterStyleWidgetID, true);  // already included
  EXPECT_EQ(NoticesFor(filter.get()), 6u);
  // The defaults come back silently; only the style flag's return is announced.
  filter->SetGroupOn(kCharCharacterStyleWidgetID, false);
  // Drops the notices counted so far, including the one for the style flag just cleared, so that
  // the count below belongs to SetDefaults alone.
  host.ClearRecords();
  filter->SetDefaults();
  EXPECT_EQ(NoticesFor(filter.get()), 1u);
  // The style flag is already set by now, so a second call has nothing to announce.
  filter->SetDefaults();
  EXPECT_EQ(NoticesFor(filter.get()), 1u);
}

TEST_F(EyeAttrFiltersTest, TableFilterHasNoDefaultsAndNoGroups) {
  auto table = SessionFilter(kEyeTableAttrFilterInterfaceID);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->GetCount(), 0);
  // Gives SetDefaults something to remove; on an empty list the zero below would prove nothing.
  table->InsertClass(ClassID(6955), -2);
  table->SetDefaults();
  EXPECT_EQ(table->GetCount(), 0);
  // A filter without groups never counts as having them all on.
  EXPECT_FALSE(table->AreAllGroupsOn());
  for (std::size_t c = 0; c < kAttributeCategoryCount; ++c) {
    for (WidgetID group : GroupsOf(static_cast<AttributeCategory>(c))) {
      table->SetGroupOn(group, true);
      EXPECT_FALSE(table->IsGroupOn(group));
    }
  }
  EXPECT_EQ(table->GetCount(), 0);
}

// New filters under each kind of locale: the graphic categories start empty
// and disabled when the high byte is 0x02 or 0xFF, whatever the feature set.
TEST_F(EyeAttrFiltersTest, LocaleDecidesHowTheGraphicFiltersStart) {
  // The low byte varies to show that it has no influence: 0x0003 has the high byte 0x00 and is
  // unrestricted, while 0x0203 has 0x02 and is restricted.
  const struct {
    uint16 firstWord;
    bool restricted;
  } locales[] = {
      {0x0000, false}, {0x0001, false}, {0x0003, false}, {0x0100, false}, {0x0301, false},
      {0x0200, true},  {0x0201, true},  {0x0203, true},  {0xFF00, true},  {0xFF01, true},
  };
  for (const auto& locale : locales) {
    SCOPED_TRACE(testing::Message() << "locale " << std::hex << locale.firstWord);
    // Must come before the object is created, since the locale is consulted while the filter is
    // built.
    host.SetLocale(locale.firstWord);
    for (const CategoryCase& c : kCategories) {
      // A new preferences object, built under this locale.
      auto filter = host.CreateObject<IEyeAttrFilter>(kWorkspaceClass, c.filter);
      ASSERT_TRUE(filter) << c.category;
      const bool graphic = c.category == kAttributeCategoryStroke || c.category == kAttributeCategoryFill ||
                           c.category == kAttributeCategoryObject;
      const bool startsEmpty = graphic && locale.restricted;
      EXPECT_EQ(filter->GetCount(), startsEmpty ? 0 : c.defaults) << c.category;
      EXPECT_EQ(filter->IsEnabled(), !startsEmpty) << c.category;
      EXPECT_TRUE(filter->IsStyleIncluded()) << c.category;
      EXPECT_EQ(filter->AreAllGroupsOn(), !startsEmpty) << c.category;
      if (startsEmpty) {
        for (WidgetID group : GroupsOf(c.category)) EXPECT_FALSE(filter->IsGroupOn(group));
        // The defaults fill the list but leave the filter disabled.
        filter->SetDefaults();
        // SetDefaults does not apply the locale rule: a stroke filter that started with 0 classes
        // now has 111. The enabled flag is left as it was.
        EXPECT_EQ(filter->GetCount(), c.defaults);
        EXPECT_FALSE(filter->IsEnabled());
      }
    }
  }
  // The SetDefaults calls above stay silent too, because the style flag was already set in the new
  // filters.
  EXPECT_TRUE(host.PreDirties().empty());
}

}  // namespace
