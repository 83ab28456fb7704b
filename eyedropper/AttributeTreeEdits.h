// AttributeTreeEdits: what the options tree's rows show of a working filter
// and what a click on a row's check box does to it. The widget manager and
// the two check-box observers share these rules. Main thread only.
#pragma once

#include "eyedropper/IEyeAttrFilter.h"
#include "host/sdk/widget/IWidgetData.h"

class AttributeTreeEdits {
 public:
  // The categories whose filter carries a character or paragraph style.
  static bool IsStyleCategory(int32 category);

  // A branch's box: unchecked while disabled; checked with a list and every
  // group on; unchecked for an empty list without a style to carry; else mixed.
  static ITriStateControlData::TriState BranchState(const IEyeAttrFilter* filter, int32 category);

  // Unchecked empties and disables the category, checked gives it its
  // defaults and enables it (the style too, for a style category); any other
  // change leaves the filter alone.
  static void ApplyBranchChange(IEyeAttrFilter* filter, int32 category, const ClassID& change);

  // Checking a group enables its category and adds the group when it is not on
  // yet; unchecking removes the group and leaves the category enabled.
  static void ApplyLeafChange(IEyeAttrFilter* filter, const WidgetID& group, bool on);
};
