// IDisplayPrefs (session preferences, 456): the display settings each view
// quality maps to, and whether drawing may leave out transparency effects.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/page/IDisplaySetting.h"

class IDisplayPrefs : public INxUnknown {
 public:
  virtual bool16 GetFlag() const = 0;
  // The setting of quality index (0 fast, 1 typical, 2 high), AddRef'd; nil outside them.
  virtual IDisplaySetting* QuerySetting(int32 quality) const = 0;
};
