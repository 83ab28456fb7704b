// IUsageReporter (91163): the host's usage reporter, a service on the session
// (QueryInterface on GetExecutionContextSession()). Main thread only.
#pragma once

#include <string>

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class IUsageReporter : public INxUnknown {
 public:
  // Whether usage events are collected at all.
  virtual bool IsReportingEnabled() const = 0;
  virtual void ReportEvent(const std::string& component, const std::string& category, const std::string& event) = 0;
};
