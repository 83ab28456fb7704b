// IToolBoxUtils (utilities, 411): the tools of the toolbox.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class IToolBoxUtils : public INxUnknown {
 public:
  // The toolbox's one tool of the class, AddRef'd; nil for a class that is not defined.
  virtual INxUnknown* QueryTool(const ClassID& toolClass) const = 0;
};
