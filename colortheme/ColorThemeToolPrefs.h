// ColorThemeToolPrefs: IColorThemeToolPrefs among the session preferences
// (the session workspace). Persistent, left out of the host's snapshots.
#pragma once

#include "colortheme/IColorThemeToolPrefs.h"
#include "host/sdk/CPersistDontSnapshotInterface.h"

class ColorThemeToolPrefs : public CPersistDontSnapshotInterface<IColorThemeToolPrefs> {
 public:
  explicit ColorThemeToolPrefs(INxUnknown* boss);

  void SetIgnoreTransparency(const bool16& ignore) override;
  bool16 GetIgnoreTransparency() const override { return fIgnoreTransparency; }
  void SetSwatchColorMode(const SwatchColorMode& mode) override;
  SwatchColorMode GetSwatchColorMode() const override { return fMode; }
  void ReadWrite(INxStream* stream, const ImplementationID& implID) override;

 private:
  bool16 fIgnoreTransparency = kFalse;
  SwatchColorMode fMode = kSwatchColorModeAuto;
};
