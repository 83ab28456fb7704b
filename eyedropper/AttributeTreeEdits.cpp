/*
 * Translates between a filter and its check boxes: BranchState reads the filter, the two Apply
 * methods write it. Nothing is kept here, and the filter must not be null.
 */
#include "eyedropper/AttributeTreeEdits.h"

#include "eyedropper/AttributeGroups.h"
#include "host/sdk/widget/WidgetIDs.h"

bool AttributeTreeEdits::IsStyleCategory(int32 category) {
  return category == kAttributeCategoryCharacter || category == kAttributeCategoryParagraph ||
         (category >= kAttributeCategoryJCharacter && category <= kAttributeCategoryMEParagraph);
}

ITriStateControlData::TriState AttributeTreeEdits::BranchState(const IEyeAttrFilter* filter, int32 category) {
  if (!filter->IsEnabled()) return ITriStateControlData::kUnselected;
  const int32 count = filter->GetCount();
  if (count > 0 && filter->AreAllGroupsOn()) return ITriStateControlData::kSelected;
  // An empty paragraph list with its style on passes this test and shows as mixed.
  if (count == 0 && (!IsStyleCategory(category) || !filter->IsStyleIncluded())) return ITriStateControlData::kUnselected;
  return ITriStateControlData::kUnknown;
}

void AttributeTreeEdits::ApplyBranchChange(IEyeAttrFilter* filter, int32 category, const ClassID& change) {
  const bool style = IsStyleCategory(category);
  if (change == kTriStateUncheckedMessage) {
    filter->Clear();
    filter->SetEnabled(false);
    if (style) filter->SetStyleIncluded(false);
  } else if (change == kTriStateCheckedMessage) {
    filter->SetDefaults();
    filter->SetEnabled(true);
    // Set here as well because a filter's SetDefaults turns the style on only if its rules say so.
    if (style) filter->SetStyleIncluded(true);
  }
}

void AttributeTreeEdits::ApplyLeafChange(IEyeAttrFilter* filter, const WidgetID& group, bool on) {
  if (on) {
    // Enabling comes first: IsGroupOn can answer false for a disabled filter that lists the group,
    // and SetGroupOn would then append its classes twice.
    filter->SetEnabled(true);
    if (!filter->IsGroupOn(group)) filter->SetGroupOn(group, true);
  } else {
    filter->SetGroupOn(group, false);
  }
}
