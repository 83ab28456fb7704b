// IHitFrameRef (45835): what a text hit leads to: the text frame hit.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IHitFrameRef : public INxUnknown {
 public:
  // A UID of the object's own database.
  virtual UID GetTextFrameUID() const = 0;
};
