// The settings drawing reads: the screen resolution (324, on the application),
// the display preferences (456, on the session workspace) and their three
// display settings (458, kDisplaySettingClass). ViewSettings sets them.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/page/IDisplayPrefs.h"
#include "host/sdk/page/IScreenResolution.h"

class ScreenResolution final : public CNxUnknown<IScreenResolution> {
 public:
  using CNxUnknown::CNxUnknown;
  NxReal GetResolution(IControlView*) const override { return fResolution; }
  void SetResolution(NxReal ppi) { fResolution = ppi; }

 private:
  NxReal fResolution = 72.0;
};

class DisplaySetting final : public CNxUnknown<IDisplaySetting> {
 public:
  using CNxUnknown::CNxUnknown;
  int32 GetValue(int32 index) const override { return index >= 0 && index < 3 ? fValues[index] : 0; }
  void SetValues(int32 first, int32 second, int32 third) {
    fValues[0] = first;
    fValues[1] = second;
    fValues[2] = third;
  }

 private:
  int32 fValues[3] = {0, 0, 0};
};

class DisplayPrefs final : public CNxUnknown<IDisplayPrefs> {
 public:
  explicit DisplayPrefs(INxUnknown* boss);
  bool16 GetFlag() const override { return fFlag; }
  IDisplaySetting* QuerySetting(int32 quality) const override;

  void SetFlag(bool16 flag) { fFlag = flag; }
  // Nil outside 0 .. 2, or when the settings could not be made.
  DisplaySetting* Setting(int32 quality) const;

 private:
  bool16 fFlag = kTrue;
  InterfacePtr<IDisplaySetting> fSettings[3];
};
