#include "host/app/core/UsageReporter.h"

void UsageReporter::ReportEvent(const std::string& component, const std::string& category,
                                const std::string& event) {
  // A caller that skipped the IsReportingEnabled check still collects nothing.
  if (fEnabled) fRecords.push_back({component, category, event});
}
