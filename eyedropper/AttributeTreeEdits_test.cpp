// What the options tree shows of a working filter and what clicks on its
// check boxes do, on the module's filters of the dialog's boss.
#include "eyedropper/AttributeTreeEdits.h"

#include <vector>

#include "eyedropper/AttributeGroups.h"
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperTesting.h"
#include "host/sdk/widget/WidgetIDs.h"

namespace {

using TriState = ITriStateControlData::TriState;

// Supplies the working filters of the dialog's boss and the group ids of each category, so that
// the tests run the edit rules on the module's real filters instead of mocks.
class AttributeTreeEditsTest : public EyeDropperHostTest {
 protected:
  // Creates a new filter object on each call, so edits made for one case do not reach the next. A
  // failed creation is only recorded here, which is why callers assert the pointer before using
  // it.
  InterfacePtr<IEyeAttrFilter> Working(int32 category) {
    auto filter = host.CreateObject<IEyeAttrFilter>(kAttrGroupDialogBossClass, gAttributeCategoryFilters[category]);
    EXPECT_TRUE(filter) << category;
    return filter;
  }
  // Lists the ids in row order from the table, so a loop over them visits every leaf of the
  // category.
  std::vector<WidgetID> Groups(int32 category) {
    std::vector<WidgetID> groups;
    for (uint32 r = 0; r < gAttributeGroupCounts[category]; ++r) groups.push_back(gAttributeGroupTables[category][r].id);
    return groups;
  }
};

// Each case puts a filter into one state and checks the box it gives. The cases cover each return
// of BranchState, including full lists that are not shown as checked because the filter is
// disabled or its style is missing.
TEST_F(AttributeTreeEditsTest, BranchStateFollowsEnabledListAndStyle) {
  const struct {
    const char* what;
    int32 category;
    bool enabled;
    bool empty;
    bool style;
    int dropGroup;  // row of a group switched off, -1: none
    TriState expected;
  } cases[] = {
      {"disabled with a full list", kAttributeCategoryStroke, false, false, true, -1, ITriStateControlData::kUnselected},
      {"stroke full", kAttributeCategoryStroke, true, false, true, -1, ITriStateControlData::kSelected},
      {"fill short of a group", kAttributeCategoryFill, true, false, true, 0, ITriStateControlData::kUnknown},
      {"fill empty", kAttributeCategoryFill, true, true, true, -1, ITriStateControlData::kUnselected},
      {"character full with style", kAttributeCategoryCharacter, true, false, true, -1, ITriStateControlData::kSelected},
      {"character every group, no style", kAttributeCategoryCharacter, true, false, false, -1,
       ITriStateControlData::kUnknown},
      {"paragraph empty with its style", kAttributeCategoryParagraph, true, true, true, -1,
       ITriStateControlData::kUnknown},
      {"paragraph empty without style", kAttributeCategoryParagraph, true, true, false, -1,
       ITriStateControlData::kUnselected},
      {"Japanese character empty with style", kAttributeCategoryJCharacter, true, true, true, -1,
       ITriStateControlData::kUnknown},
      {"Middle-Eastern paragraph disabled", kAttributeCategoryMEParagraph, false, false, true, -1,
       ITriStateControlData::kUnselected},
      {"object empty", kAttributeCategoryObject, true, true, true, -1, ITriStateControlData::kUnselected},
  };
  for (const auto& c : cases) {
    auto filter = Working(c.category);
    ASSERT_TRUE(filter);
    if (c.empty) filter->Clear();
    if (c.dropGroup >= 0) filter->SetGroupOn(gAttributeGroupTables[c.category][c.dropGroup].id, false);
    // The style flag is set after the list edits, because switching a style group writes the same
    // flag and would override the case's value.
    filter->SetStyleIncluded(c.style);
    filter->SetEnabled(c.enabled);
    EXPECT_EQ(AttributeTreeEdits::BranchState(filter.get(), c.category), c.expected) << c.what;
  }
}

// Runs the full cycle for every category: edit, uncheck, check, then a change that is neither. The
// default list is recorded before the first edit, as it is what checking must bring back.
TEST_F(AttributeTreeEditsTest, UncheckingABranchEmptiesItAndCheckingRestoresTheDefaults) {
  for (int32 c = 0; c < static_cast<int32>(kAttributeCategoryCount); ++c) {
    SCOPED_TRACE(testing::Message() << "category " << c);
    auto filter = Working(c);
    ASSERT_TRUE(filter);
    const std::vector<uint32> defaults = ClassesOf(filter.get());
    const bool style = AttributeTreeEdits::IsStyleCategory(c);
    // An edited list, then the branch unchecked.
    filter->SetGroupOn(gAttributeGroupTables[c][0].id, false);
    // With one group taken out and one class put in, restoring the defaults gives a different
    // result from merely enabling the edited list again.
    filter->InsertClass(ClassID(6955), -2);
    AttributeTreeEdits::ApplyBranchChange(filter.get(), c, kTriStateUncheckedMessage);
    EXPECT_EQ(filter->GetCount(), 0);
    EXPECT_FALSE(filter->IsEnabled());
    // Unchecking clears the flag only for a style category. For the others it keeps its starting
    // value, true, so the expected value is the opposite of style.
    EXPECT_EQ(filter->IsStyleIncluded(), !style);
    EXPECT_EQ(AttributeTreeEdits::BranchState(filter.get(), c), ITriStateControlData::kUnselected);
    // Checked again: the defaults, not the list before.
    AttributeTreeEdits::ApplyBranchChange(filter.get(), c, kTriStateCheckedMessage);
    EXPECT_EQ(ClassesOf(filter.get()), defaults);
    EXPECT_TRUE(filter->IsEnabled());
    // True for both kinds: a style category has just had the flag set again, and the others never
    // lost it.
    EXPECT_TRUE(filter->IsStyleIncluded());
    EXPECT_EQ(AttributeTreeEdits::BranchState(filter.get(), c), ITriStateControlData::kSelected);
    // Any other change leaves the filter alone.
    filter->SetGroupOn(gAttributeGroupTables[c][0].id, false);
    const std::vector<uint32> edited = ClassesOf(filter.get());
    AttributeTreeEdits::ApplyBranchChange(filter.get(), c, kTriStateMixedMessage);
    EXPECT_EQ(ClassesOf(filter.get()), edited);
    EXPECT_TRUE(filter->IsEnabled());
  }
}

// A disabled category keeps its class list. Checking one leaf must bring that list back into use
// and add only the checked group's classes behind it.
TEST_F(AttributeTreeEditsTest, CheckingALeafOfADisabledCategoryEnablesItWithTheOldListAndTheGroup) {
  auto fill = Working(kAttributeCategoryFill);
  ASSERT_TRUE(fill);
  const WidgetID group = gFillAttributeGroups[2].id;
  fill->SetGroupOn(group, false);
  fill->SetEnabled(false);
  // Taken after the group was removed, so this is the old list without the classes the next step
  // adds.
  const std::vector<uint32> before = ClassesOf(fill.get());

  AttributeTreeEdits::ApplyLeafChange(fill.get(), group, true);
  EXPECT_TRUE(fill->IsEnabled());
  EXPECT_TRUE(fill->IsGroupOn(group));
  const std::vector<uint32> after = ClassesOf(fill.get());
  // This must stop the test when it fails: the std::equal below reads as many elements of after as
  // before has, and would run past the end of a shorter list.
  ASSERT_GT(after.size(), before.size());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
  // Checking a group that is on already lists nothing twice.
  AttributeTreeEdits::ApplyLeafChange(fill.get(), group, true);
  EXPECT_EQ(ClassesOf(fill.get()), after);
}

// Covers one graphic category and two style categories, since unchecking their leaves also reaches
// the style group, which switches a flag instead of removing classes.
TEST_F(AttributeTreeEditsTest, UncheckingEveryLeafKeepsTheCategoryEnabled) {
  for (int32 c : {kAttributeCategoryFill, kAttributeCategoryCharacter, kAttributeCategoryParagraph}) {
    SCOPED_TRACE(testing::Message() << "category " << c);
    auto filter = Working(c);
    ASSERT_TRUE(filter);
    for (WidgetID group : Groups(c)) AttributeTreeEdits::ApplyLeafChange(filter.get(), group, false);
    EXPECT_TRUE(filter->IsEnabled());
    for (WidgetID group : Groups(c)) EXPECT_FALSE(filter->IsGroupOn(group)) << group.Get();
    // The flag has to be off only where it carries a style. Fill may keep it set, as BranchState
    // ignores it there.
    EXPECT_FALSE(filter->IsStyleIncluded() && AttributeTreeEdits::IsStyleCategory(c));
    // Unchecked when nothing is left to carry, mixed while classes outside the groups remain.
    EXPECT_EQ(AttributeTreeEdits::BranchState(filter.get(), c),
              filter->GetCount() == 0 ? ITriStateControlData::kUnselected : ITriStateControlData::kUnknown);
  }
}

}  // namespace
