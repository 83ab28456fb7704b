// IItemContent (5898): what a frame holds (a placed image), kInvalidUID when empty.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IItemContent : public INxUnknown {
 public:
  virtual UID GetContentUID() const = 0;
};
