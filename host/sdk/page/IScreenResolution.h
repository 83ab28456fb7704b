// IScreenResolution (on the application, 324): the pixels per inch of the
// screen a view is shown on.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class IControlView;

class IScreenResolution : public INxUnknown {
 public:
  // For a nil view, the main screen's.
  virtual NxReal GetResolution(IControlView* view) const = 0;
};
