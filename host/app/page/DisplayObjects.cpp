/*
 * Fills the display preferences with one setting per quality, 0 to 2, and hands them out by that
 * number.
 */
#include "host/app/page/DisplayObjects.h"

#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ObjectModel.h"

DisplayPrefs::DisplayPrefs(INxUnknown* boss) : CNxUnknown<IDisplayPrefs>(boss) {
  static constexpr int32 kDefaults[3][3] = {{1, 1, 0}, {1, 1, 2}, {2, 2, 3}};
  for (int32 q = 0; q < 3; ++q) {
    fSettings[q].reset(static_cast<IDisplaySetting*>(::CreateObject(kDisplaySettingClass, kDisplaySettingInterfaceID)));
    // A setting that could not be made stays nil and is skipped.
    if (DisplaySetting* s = Setting(q)) s->SetValues(kDefaults[q][0], kDefaults[q][1], kDefaults[q][2]);
  }
}

// The caller owns the added reference and must release it.
IDisplaySetting* DisplayPrefs::QuerySetting(int32 quality) const {
  IDisplaySetting* setting = Setting(quality);
  if (setting) setting->AddRef();
  return setting;
}

DisplaySetting* DisplayPrefs::Setting(int32 quality) const {
  if (quality < 0 || quality > 2) return nullptr;
  return static_cast<DisplaySetting*>(fSettings[quality].get());
}
