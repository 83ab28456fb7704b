// IColorThemeToolPrefs: the colour theme tool's session preferences
// (QuerySessionPreferences(kColorThemeToolPrefsInterfaceID)): whether
// snapshots leave out transparency, and in which colour space theme colours
// become swatches. Persistent; changed through SetColorThemeToolPrefsCmd.
// Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/INxStream.h"

// A stored value outside 0-2 stays representable; readers treat it as RGB.
enum SwatchColorMode : int32 {
  kSwatchColorModeAuto = 0,  // the document decides (its colour-space hint)
  kSwatchColorModeCMYK = 1,
  kSwatchColorModeRGB = 2,
};

class IColorThemeToolPrefs : public INxUnknown {
 public:
  // Setters announce (PreDirty, changes monitor off) only a real change.
  virtual void SetIgnoreTransparency(const bool16& ignore) = 0;
  virtual bool16 GetIgnoreTransparency() const = 0;
  virtual void SetSwatchColorMode(const SwatchColorMode& mode) = 0;
  virtual SwatchColorMode GetSwatchColorMode() const = 0;
  // The flag (one byte), then the mode (int32).
  virtual void ReadWrite(INxStream* stream, const ImplementationID& implID) = 0;
};
