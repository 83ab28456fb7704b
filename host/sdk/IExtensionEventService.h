// The host's extension event service (session interface 134401): hands
// events to the host's extensions. The host copies what it needs of the
// record during SendEvent; the strings need not outlive the call. Main thread.
#pragma once

#include "host/sdk/INxUnknown.h"

constexpr NxIID kExtensionEventInterfaceID{134401};

struct ExtensionEventRecord {
  const char* eventType;
  uint32 version;
  const char* applicationCode;
  uint64 reserved1;
  uint64 reserved2;
};

class IExtensionEventService : public INxUnknown {
 public:
  virtual void SendEvent(const ExtensionEventRecord& record) = 0;
};
