// The page hit test both tools use, and the eyedropper's attribute store.
// Main thread only.
#pragma once

#include "eyedropper/IGenericAttributes.h"
#include "host/sdk/NxPoint.h"
#include "host/sdk/page/IControlView.h"

// The hit target (kHitTargetClass, AddRef'd) of what lies under point
// (pasteboard coordinates) in view, or in the front view when view is nil;
// nil when nothing is hit. hitClass receives the class of the hit: text 704,
// page item 11361, table cell 46614; on a nil answer the class of the last
// successful hit, and without any view it is left untouched. The target
// records the kind of hit (its IEyeDropperState), the text range of a text
// hit and the cell of a table hit. A point that is not finite hits nothing.
INxUnknown* QueryHitTarget(IControlView* view, const NxPoint& point, bool pickup, ClassID& hitClass);

// Releases a held hit target (a text hit first lets go of its text range)
// and forgets it; nil does nothing.
void ReleaseHitTarget(INxUnknown*& target);

// The eyedropper tool's store (AddRef'd), or nil.
IGenericAttributes* QueryEyeDropperToolAttributes();
