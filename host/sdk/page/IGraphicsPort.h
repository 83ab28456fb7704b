// IGraphicsPort (5637): where drawing goes, with the transform that takes
// drawing coordinates to the pasteboard. A non-marking port draws nothing
// visible; the paint test uses one. Main thread only.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxMatrix.h"

class IGraphicsPort : public INxUnknown {
 public:
  virtual NxMatrix GetTransform() const = 0;
  virtual void SetTransform(const NxMatrix& transform) = 0;
  virtual bool16 IsMarking() const = 0;
};
