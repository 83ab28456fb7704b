// SetColorThemeToolPrefsCmdData: ISetColorThemeToolPrefsCmdData on the
// command boss of kSetColorThemeToolPrefsCmdClass; filled before the command runs.
#pragma once

#include "colortheme/ISetColorThemeToolPrefsCmdData.h"
#include "host/sdk/CNxUnknown.h"

class SetColorThemeToolPrefsCmdData : public CNxUnknown<ISetColorThemeToolPrefsCmdData> {
 public:
  explicit SetColorThemeToolPrefsCmdData(INxUnknown* boss) : CNxUnknown<ISetColorThemeToolPrefsCmdData>(boss) {}

  // Stores both values together and exactly as given: the mode is not checked against a range
  // here, so a reader gets back whatever number was passed.
  void Set(bool16 ignoreTransparency, int32 mode) override {
    fIgnoreTransparency = ignoreTransparency;
    fMode = mode;
  }
  bool16 GetIgnoreTransparency() const override { return fIgnoreTransparency; }
  int32 GetSwatchColorMode() const override { return fMode; }

 private:
  // Until Set is called, the getters answer kFalse and mode 0.
  bool16 fIgnoreTransparency = kFalse;
  int32 fMode = 0;
};
