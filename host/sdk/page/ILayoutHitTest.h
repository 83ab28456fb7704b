// ILayoutHitTest (on a layout view): the page item under a point, topmost
// first. The filter class decides which items may answer (see the host's
// filter table); the answer is the first such item that has the required
// interface, as that interface. Main thread only.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxPoint.h"

class ILayoutHitTest : public INxUnknown {
 public:
  // The interface required of the item, AddRef'd, or nil when nothing the
  // filter lets through lies under point (pasteboard coordinates). A point
  // that is not finite hits nothing. flags 2: search inside groups.
  virtual INxUnknown* HitTest(const NxPoint& point, const ClassID& filter, const NxIID& required,
                              int32 flags) = 0;
};
