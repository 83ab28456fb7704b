/*
 * Checks usage reporting against the records a TestHost keeps. Events have to arrive in call order
 * with the fixed component name, be dropped while reporting is off, and do no harm when there is
 * no session.
 */
#include "colortheme/ColorThemeUsage.h"

#include <gtest/gtest.h>

#include "host/app/testing/TestHost.h"

namespace {

TEST(ColorThemeUsage, EventsReachTheReporterWithTheToolAsComponent) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  ReportUsageEvent(kUsageCategoryColorThemeTool, kUsageEventImageMarquee);
  ReportUsageEvent(kUsageCategoryUploadToChromora, "success");
  const std::vector<UsageRecord> expected = {
      {"ColorThemeTool", "ColorThemeTool", "Image Marquee"},
      {"ColorThemeTool", "UploadToChromora", "success"},
  };
  EXPECT_EQ(host.UsageEvents(), expected);
}

TEST(ColorThemeUsage, NothingIsReportedWhileReportingIsOff) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  host.SetUsageReporting(false);
  ReportUsageEvent(kUsageCategoryColorThemeTool, kUsageEventColorDrop);
  EXPECT_TRUE(host.UsageEvents().empty());
  // Exactly one record afterwards shows that the event sent while reporting was off was discarded
  // and not held back for later.
  host.SetUsageReporting(true);
  ReportUsageEvent(kUsageCategoryColorThemeTool, kUsageEventColorDrop);
  ASSERT_EQ(host.UsageEvents().size(), 1u);
  EXPECT_EQ(host.UsageEvents()[0].event, "Color Drop");
  host.ClearRecords();
  EXPECT_TRUE(host.UsageEvents().empty());
}

TEST(ColorThemeUsage, WithoutASessionNothingHappens) {
  // No TestHost is made here, so there is no session; the call passes if it simply returns.
  ASSERT_EQ(GetExecutionContextSession(), nullptr);
  ReportUsageEvent(kUsageCategoryColorThemeTool, kUsageEventImageClick);
}

}  // namespace
