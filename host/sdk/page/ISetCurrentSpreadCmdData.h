// ISetCurrentSpreadCmdData (4101, on kSetCurrentSpreadCmdClass): the document
// and view whose current spread the command sets; the spread is the first
// item of the command's item list.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IControlView;

class ISetCurrentSpreadCmdData : public INxUnknown {
 public:
  // The view is held (AddRef'd) until the command goes.
  virtual void Set(const UIDRef& document, IControlView* view) = 0;
  virtual UIDRef GetDocument() const = 0;
  // Not AddRef'd.
  virtual IControlView* GetView() const = 0;
};
