// IStartupShutdownService: a plug-in's work at host start and shut-down. The
// host makes one object of every class that carries this interface, after the
// plug-ins registered and the session is complete, and calls Startup on each in
// class order; at shut-down it calls Shutdown in the reverse order, before the
// session is taken apart, and then releases them. Main thread.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

constexpr NxIID kStartupShutdownServiceInterfaceID{kStandInIdBase + 0x1300};

class IStartupShutdownService : public INxUnknown {
 public:
  virtual void Startup() = 0;
  virtual void Shutdown() = 0;
};
