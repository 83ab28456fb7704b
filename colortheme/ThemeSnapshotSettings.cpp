/*
 * Fills in a snapshot's settings, reducing switches to two fixed values and skipping tiny changes
 * of real numbers.
 */
#include "colortheme/ThemeSnapshotSettings.h"

#include <cmath>

namespace {

const std::u16string kSnapshotName = u"Snapshot";
constexpr NxReal kTolerance = 1e-8;

// NaN is ignored as well, since the comparison is then false. Over 72.0, 72.00000002 is stored.
void SetIfApart(NxReal& stored, NxReal value) {
  if (std::fabs(value - stored) >= kTolerance) stored = value;
}

}  // namespace

ThemeSnapshotSettings::ThemeSnapshotSettings() : fName(kSnapshotName) {}

void ThemeSnapshotSettings::SetColorSpaceSwitch(bool16 on) {
  fColorSpaceSwitch = on ? kTrue : kFalse;
}

void ThemeSnapshotSettings::SetViewOption(bool16 on) {
  fViewOption = on ? 1 : 0;
}

void ThemeSnapshotSettings::SetScale(NxReal scale) { SetIfApart(fScale, scale); }

void ThemeSnapshotSettings::SetResolution(NxReal resolution) { SetIfApart(fResolution, resolution); }
