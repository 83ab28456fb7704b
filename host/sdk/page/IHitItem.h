// IHitItem (5832): the interface by which a page item is held as a hit.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxRect.h"

class IHitItem : public INxUnknown {
 public:
  // The smallest axis-aligned rectangle around the item, in pasteboard coordinates.
  virtual NxRect GetPasteboardBounds() const = 0;
};
