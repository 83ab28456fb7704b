// ISpread (5122): a spread, the pages shown side by side and the items on
// and around them. Its geometry (IGeometry) places it on the pasteboard.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxRect.h"

class ISpread : public INxUnknown {
 public:
  virtual int32 GetPageCount() const = 0;
  // A page's rectangle in the spread's inner coordinates; kZeroRect outside 0 .. count - 1.
  virtual NxRect GetPageBounds(int32 index) const = 0;
};
