// IWidgetParent (on a widget or view): the nearest enclosing widget, window
// included, that has an interface. Main thread only.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class IWidgetParent : public INxUnknown {
 public:
  // The parent's interface iid, AddRef'd; nil when no parent has it.
  virtual INxUnknown* QueryParentFor(const NxIID& iid) const = 0;
};
