// IWorkspace: the session's or a document's workspace. Its boss is where
// settings hang: plug-ins add their own interfaces to it (the session
// workspace also holds the session preferences).
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IWorkspace : public INxUnknown {
 public:
  // The document whose workspace this is; kInvalidUIDRef for the session workspace.
  virtual UIDRef GetDocumentRef() const = 0;
};
