// IItemPaint (5664): whether a page item paints anything inside a rectangle,
// learnt by painting it into a graphics context (a non-marking one paints
// nothing visible). The context's port carries the item's inner-to-
// pasteboard transform; the rectangle is in view coordinates.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxRect.h"

class IGraphicsContext;

class IItemPaint : public INxUnknown {
 public:
  virtual bool16 PaintsInRect(IGraphicsContext* context, const NxRect& viewRect) = 0;
};
