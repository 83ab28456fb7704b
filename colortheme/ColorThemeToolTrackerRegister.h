// ColorThemeToolTrackerRegister: installs ColorThemeToolTracker for the
// colour theme tool in the host's tracker context. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/tool/ITrackerRegister.h"

class ColorThemeToolTrackerRegister : public CNxUnknown<ITrackerRegister> {
 public:
  explicit ColorThemeToolTrackerRegister(INxUnknown* boss) : CNxUnknown<ITrackerRegister>(boss) {}
  bool16 Register(ITrackerFactory* factory) override;
};
