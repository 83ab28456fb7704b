// IGeometry: an object's own ("inner") rectangle and the transform that
// places it in its parent's inner coordinates. InnerToPasteboardMatrix
// (InnerToPasteboardMatrix.h) composes them up to the pasteboard.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxMatrix.h"
#include "host/sdk/NxRect.h"

class IGeometry : public INxUnknown {
 public:
  virtual NxRect GetInnerBounds() const = 0;
  virtual NxMatrix GetInnerToParentMatrix() const = 0;
};
