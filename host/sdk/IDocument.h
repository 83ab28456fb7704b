// IDocument: an open document, the root of its database.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxString.h"
#include "host/sdk/UID.h"

class IDocument : public INxUnknown {
 public:
  virtual NxString GetName() const = 0;
  // The document's workspace (a boss of kDocWorkspaceClass in the document's database).
  virtual UIDRef GetDocWorkSpace() const = 0;
};
