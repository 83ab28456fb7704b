// ICommandSequence: an undo step that groups the commands run while it is
// open. Named sequences show their name to the user ("Apply Color").
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxString.h"

class ICommandSequence : public INxUnknown {
 public:
  virtual void SetName(const NxString& name) = 0;
  virtual NxString GetName() const = 0;
};
