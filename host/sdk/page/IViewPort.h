// IViewPort (5634): a surface a view draws on, with its graphics port (the
// same object answers IGraphicsPort). The session's view-port source
// (IViewPortSource, 5841) gives a non-marking one for paint tests.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/page/IGraphicsPort.h"

class IViewPort : public INxUnknown {
 public:
  // Not AddRef'd; lives as long as the view port.
  virtual IGraphicsPort* GetGraphicsPort() const = 0;
};

class IViewPortSource : public INxUnknown {
 public:
  // A non-marking view port object, AddRef'd (ask it for IViewPort).
  virtual INxUnknown* QueryViewPortObject() const = 0;
};
