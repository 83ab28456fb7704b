// The usage events of the colour theme tool and the cloud client, and the one
// way they reach the host's usage reporter (91163 on the session). Each file
// that includes this header holds its own copy of the names, made when the
// module loads. Main thread only.
#pragma once

#include <string>

#include "host/sdk/IUsageReporter.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"

namespace {

const std::string kUsageCategoryColorThemeTool = "ColorThemeTool";
const std::string kUsageCategoryUploadToChromora = "UploadToChromora";
const std::string kUsageEventImageClick = "Image Click";
const std::string kUsageEventImageMarquee = "Image Marquee";
const std::string kUsageEventPrecisionClick = "Precision Click";
const std::string kUsageEventAddToSwatchButtonClick = "Add to Swatch Button Click";
const std::string kUsageEventColorDrop = "Color Drop";
const std::string kUsageEventDirectAddToSwatchesPanel = "Direct Add to Swatches Panel";
const std::string kUsageEventIncompleteColorWorkflow = "Incomplete Color Workflow";
const std::string kUsageEventActiveMoodChange = "Active Mood Change";
const std::string kUsageComponentTintoroPanel = "TintoroPanel";
const std::string kUsageCategoryTintoroPanel = "TintoroPanel";
const std::string kUsageEventGetActiveColor = "Get Active Color";
const std::string kUsageEventAddToSwatches = "Add to Swatches";
const std::string kUsageEventSetActiveColor = "Set Active Color";

}  // namespace

// Reports (component "ColorThemeTool", category, event) when the session has
// a reporter and reporting is on; otherwise does nothing.
inline void ReportUsageEvent(const std::string& category, const std::string& event) {
  ISession* session = GetExecutionContextSession();
  if (!session) return;
  InterfacePtr<IUsageReporter> reporter(session, kUsageReporterInterfaceID);
  if (reporter && reporter->IsReportingEnabled()) reporter->ReportEvent("ColorThemeTool", category, event);
}
