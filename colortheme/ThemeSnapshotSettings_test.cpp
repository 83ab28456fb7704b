/*
 * Checks the defaults, the tolerance of the real setters and both positions of the switches.
 */
#include "colortheme/ThemeSnapshotSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(ThemeSnapshotSettings, ANewRecordPassesTheDefaults) {
  const ThemeSnapshotSettings settings;
  EXPECT_EQ(settings.GetScale(), 1.0);
  EXPECT_EQ(settings.GetResolution(), 72.0);
  EXPECT_EQ(settings.GetSecondResolution(), 72.0);
  EXPECT_EQ(settings.GetFifthValue(), 0.0);
  EXPECT_EQ(settings.GetColorSpaceFamily(), 1);
  EXPECT_EQ(settings.GetOption2(), 1);
  EXPECT_EQ(settings.GetViewOption(), 1);
  EXPECT_EQ(settings.GetName(), u"Snapshot");
}

TEST(ThemeSnapshotSettings, RealsMoveOnlyBy1e8OrMore) {
  struct Case {
    NxReal set;
    NxReal stored;
  };
  // The first two values are 5e-9 from the default, one on each side, and are dropped; the third
  // is 2e-8 away and is kept.
  const Case cases[] = {{72.000000005, 72.0}, {71.999999995, 72.0}, {72.00000002, 72.00000002}, {36.0, 36.0}};
  for (const Case& c : cases) {
    // A new record each time, so every value is compared with the defaults and not with the
    // previous case.
    ThemeSnapshotSettings settings;
    settings.SetResolution(c.set);
    // Subtracting 71 moves the same gaps to the default scale: 72 - 71 = 1.
    settings.SetScale(c.set - 71.0);
    EXPECT_EQ(settings.GetResolution(), c.stored) << c.set;
    EXPECT_EQ(settings.GetScale(), c.stored - 71.0) << c.set;
    // The second resolution is never set.
    EXPECT_EQ(settings.GetSecondResolution(), 72.0);
  }
}

TEST(ThemeSnapshotSettings, SwitchesForTheMaskSnapshot) {
  ThemeSnapshotSettings settings;
  settings.SetColorSpaceSwitch(kTrue);
  settings.SetViewOption(kFalse);
  EXPECT_EQ(settings.GetColorSpaceFamily(), 0);
  EXPECT_EQ(settings.GetViewOption(), 0);
  // Switched back to show that neither setter works in one direction only.
  settings.SetColorSpaceSwitch(kFalse);
  settings.SetViewOption(kTrue);
  EXPECT_EQ(settings.GetColorSpaceFamily(), 1);
  EXPECT_EQ(settings.GetViewOption(), 1);
}

}  // namespace
