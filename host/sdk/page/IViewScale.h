// IViewScale (on a layout view, 1554): the view's zoom, 1.0 at 100 %.
// Changes are announced on the view's subject under protocol 1554.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class IViewScale : public INxUnknown {
 public:
  virtual NxReal GetScale() const = 0;
};
