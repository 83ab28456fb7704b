// The session's IUsageReporter (kUsageReporterImpl): keeps every reported
// event in order, so that tests can read what the module counted. Reporting
// starts on; while it is off, reports are dropped. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IUsageReporter.h"

struct UsageRecord {
  std::string component;
  std::string category;
  std::string event;
  bool operator==(const UsageRecord& o) const {
    return component == o.component && category == o.category && event == o.event;
  }
};

class UsageReporter : public CNxUnknown<IUsageReporter> {
 public:
  explicit UsageReporter(INxUnknown* boss) : CNxUnknown<IUsageReporter>(boss) {}

  bool IsReportingEnabled() const override { return fEnabled; }
  void ReportEvent(const std::string& component, const std::string& category, const std::string& event) override;

  // Host side.
  void SetReportingEnabled(bool enabled) { fEnabled = enabled; }
  const std::vector<UsageRecord>& Records() const { return fRecords; }
  void ClearRecords() { fRecords.clear(); }

 private:
  bool fEnabled = true;
  std::vector<UsageRecord> fRecords;
};
