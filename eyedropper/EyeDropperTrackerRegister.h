// EyeDropperTrackerRegister: installs EyeDropperToolTracker for the
// eyedropper tool in the host's tracker context. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/tool/ITrackerRegister.h"

class EyeDropperTrackerRegister : public CNxUnknown<ITrackerRegister> {
 public:
  explicit EyeDropperTrackerRegister(INxUnknown* boss) : CNxUnknown<ITrackerRegister>(boss) {}
  bool16 Register(ITrackerFactory* factory) override;
};
