// Spread utilities: the spread under a point (11323) and a spread's bounds
// on the pasteboard (11354). Main thread only.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/UID.h"

class IControlView;

class ISpreadUtils : public INxUnknown {
 public:
  // The spread of view's document whose bounds hold point (pasteboard);
  // kInvalidUIDRef when none does or the view shows no document.
  virtual UIDRef GetSpreadAtPoint(IControlView* view, const NxPoint& point) const = 0;
};

class ISpreadBoundsUtils : public INxUnknown {
 public:
  // The spread's bounds in pasteboard coordinates; kZeroRect for no spread.
  virtual NxRect GetPasteboardBounds(const UIDRef& spread) const = 0;
};
