// ITextContainer (5837): a page item that holds a text (a text frame).
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class ITextContainer : public INxUnknown {
 public:
  virtual UID GetTextModelUID() const = 0;
};
