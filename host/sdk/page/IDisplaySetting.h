// IDisplaySetting (458): one display quality a view can be set to: three
// values (how images, how vector art are drawn, the transparency level).
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class IDisplaySetting : public INxUnknown {
 public:
  // index 0, 1 or 2; 0 for any other index.
  virtual int32 GetValue(int32 index) const = 0;
};
