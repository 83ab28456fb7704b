// IPersistObject (257): a persistent object's identity, and the notice of a
// coming change to it (as PreDirty in PersistUtils.h, on the object's boss).
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IPersistObject : public INxUnknown {
 public:
  virtual UIDRef GetUIDRef() const = 0;
  virtual void PreDirty(const ImplementationID& implID = kInvalidImpl, bool16 allowModification = kTrue) = 0;
};
