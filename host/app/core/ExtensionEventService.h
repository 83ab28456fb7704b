// The session's extension event service (kExtensionEventServiceImpl, 134401):
// the stand-in has no extensions; it records every event it is handed
// (HostRecords::ExtensionEvents). Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IExtensionEventService.h"

class ExtensionEventService : public CNxUnknown<IExtensionEventService> {
 public:
  explicit ExtensionEventService(INxUnknown* boss) : CNxUnknown<IExtensionEventService>(boss) {}

  void SendEvent(const ExtensionEventRecord& record) override;
};
