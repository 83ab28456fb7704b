// IIntegerData: one integer setting of the object that carries it (the view
// window's presentation flag, 71937). Main thread only.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class IIntegerData : public INxUnknown {
 public:
  virtual int32 GetInt() const = 0;
};
