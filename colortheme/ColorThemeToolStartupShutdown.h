// ColorThemeToolStartupShutdown: attaches the colour theme tool's observer
// (on the same boss) when the host starts; shut-down leaves it to the host.
// Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IStartupShutdownService.h"

class ColorThemeToolStartupShutdown : public CNxUnknown<IStartupShutdownService> {
 public:
  explicit ColorThemeToolStartupShutdown(INxUnknown* boss) : CNxUnknown<IStartupShutdownService>(boss) {}
  void Startup() override;
  void Shutdown() override {}
};
