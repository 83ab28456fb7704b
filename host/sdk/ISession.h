// ISession: the running host session. Session-wide services (the
// implementation registry 260 and what plug-ins add) are reached by
// QueryInterface on it.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/IApplication.h"
#include "host/sdk/IWorkspace.h"

class ISession : public INxUnknown {
 public:
  // Both AddRef'd; nil while the host is still starting up.
  virtual IApplication* QueryApplication() const = 0;
  virtual IWorkspace* QueryWorkspace() const = 0;
};
