/*
 * Stores two session preferences, announcing each real change to the host before the field is
 * written, and moves both through one ReadWrite that serves loading and saving alike.
 */
#include "colortheme/ColorThemeToolPrefs.h"

#include "colortheme/ColorThemeIDs.h"
#include "host/sdk/PersistUtils.h"
#include "plugin/ImplementationRegistration.h"

ColorThemeToolPrefs::ColorThemeToolPrefs(INxUnknown* boss)
    : CPersistDontSnapshotInterface<IColorThemeToolPrefs>(boss) {}

void ColorThemeToolPrefs::SetIgnoreTransparency(const bool16& ignore) {
  // Both sides are reduced to true or false first, so a 5 set over a stored kTrue counts as no
  // change.
  if ((ignore != kFalse) == (fIgnoreTransparency != kFalse)) return;
  PreDirtyWithMonitorDisabled(fBoss, this, kColorThemeToolPrefsImpl);
  fIgnoreTransparency = ignore != kFalse ? kTrue : kFalse;
}

void ColorThemeToolPrefs::SetSwatchColorMode(const SwatchColorMode& mode) {
  if (mode == fMode) return;
  PreDirtyWithMonitorDisabled(fBoss, this, kColorThemeToolPrefsImpl);
  fMode = mode;
}

void ColorThemeToolPrefs::ReadWrite(INxStream* stream, const ImplementationID&) {
  if (stream == nullptr) return;
  // Locals take the transfer, so a failed load can't leave one field new and the other old.
  bool16 ignore = fIgnoreTransparency;
  int32 mode = fMode;
  stream->XferBool(ignore);
  stream->XferInt32(mode);
  // A short or bad stream keeps both values as they were.
  if (stream->IsReading() && !stream->IsGood()) return;
  fIgnoreTransparency = ignore;
  fMode = static_cast<SwatchColorMode>(mode);
}

DEFINE_PERSIST_IMPLEMENTATION(ColorThemeToolPrefs, kColorThemeToolPrefsImpl)
