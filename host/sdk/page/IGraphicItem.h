// IGraphicItem (28162): a page item that carries graphic attributes: fill,
// stroke and whether its pixels are left out of colour sampling.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class IGraphicItem : public INxUnknown {
 public:
  // False without a fill; argb is then left alone.
  virtual bool16 GetFill(uint32& argb) const = 0;
  // False without a stroke (no colour or weight 0).
  virtual bool16 GetStroke(uint32& argb, NxReal& weight) const = 0;
  // Non-zero when the item must not be sampled.
  virtual int32 GetExcludedFromSampling() const = 0;
};
