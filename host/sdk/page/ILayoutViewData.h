// ILayoutViewData (on a layout view): which document the view shows and its
// current spread. The current spread changes through the set-current-spread
// command (kSetCurrentSpreadCmdClass). Main thread only.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class ILayoutViewData : public INxUnknown {
 public:
  // The document's root object.
  virtual UIDRef GetDocumentRef() const = 0;
  // kInvalidUIDRef for a document without spreads.
  virtual UIDRef GetCurrentSpread() const = 0;
};
