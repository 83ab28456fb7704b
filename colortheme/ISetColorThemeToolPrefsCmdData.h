// ISetColorThemeToolPrefsCmdData: the data of SetColorThemeToolPrefsCmd, the
// new values of both preferences. Both 0 until Set.
#pragma once

#include "host/sdk/INxUnknown.h"

class ISetColorThemeToolPrefsCmdData : public INxUnknown {
 public:
  virtual void Set(bool16 ignoreTransparency, int32 mode) = 0;
  virtual bool16 GetIgnoreTransparency() const = 0;
  virtual int32 GetSwatchColorMode() const = 0;
};
