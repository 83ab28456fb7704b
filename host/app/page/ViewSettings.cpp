/*
 * Each setter looks up its object through the running session, makes one write and keeps nothing.
 * When a lookup gives nil, the write is dropped silently. The casts to concrete classes are there
 * because the setters called belong to the host's own classes, not to the interfaces.
 */
#include "host/app/page/ViewSettings.h"

#include "host/app/page/DisplayObjects.h"
#include "host/sdk/ObjectModel.h"

namespace {

DisplayPrefs* SessionDisplayPrefs() {
  InterfacePtr<IDisplayPrefs> prefs(static_cast<IDisplayPrefs*>(QuerySessionPreferences(kDisplayPrefsInterfaceID)));
  // The session workspace keeps it alive.
  return static_cast<DisplayPrefs*>(prefs.get());
}

}  // namespace

void ViewSettings::SetScreenResolution(NxReal pixelsPerInch) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
  InterfacePtr<IScreenResolution> resolution(application.get(), kScreenResolutionInterfaceID);
  if (resolution) static_cast<ScreenResolution*>(resolution.get())->SetResolution(pixelsPerInch);
}

void ViewSettings::SetDisplayPrefsFlag(bool16 flag) {
  if (DisplayPrefs* prefs = SessionDisplayPrefs()) prefs->SetFlag(flag);
}

void ViewSettings::SetDisplaySetting(int32 quality, int32 first, int32 second, int32 third) {
  DisplayPrefs* prefs = SessionDisplayPrefs();
  // prefs is tested before Setting is called on it, so both a missing object and a missing setting
  // end here.
  if (DisplaySetting* setting = prefs ? prefs->Setting(quality) : nullptr) setting->SetValues(first, second, third);
}
