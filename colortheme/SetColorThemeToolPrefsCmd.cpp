/*
 * Changes both tool preferences as one undoable command on the session. The new values travel on
 * the command's own boss, so they must be set before it runs: untouched data would write 0 to
 * both.
 */
#include "colortheme/SetColorThemeToolPrefsCmd.h"

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/IColorThemeToolPrefs.h"
#include "colortheme/ISetColorThemeToolPrefsCmdData.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "plugin/ImplementationRegistration.h"

void SetColorThemeToolPrefsCmd::Do() {
  InterfacePtr<ISetColorThemeToolPrefsCmdData> data(fBoss, kSetColorThemeToolPrefsCmdDataInterfaceID);
  // Missing data or preferences end the command quietly, with no error code set.
  if (!data) return;
  InterfacePtr<IColorThemeToolPrefs> prefs(
      static_cast<IColorThemeToolPrefs*>(QuerySessionPreferences(kColorThemeToolPrefsInterfaceID)));
  if (!prefs) return;
  prefs->SetIgnoreTransparency(data->GetIgnoreTransparency());
  // The cast checks no range; a mode outside 0 to 2 is passed on as it is.
  prefs->SetSwatchColorMode(static_cast<SwatchColorMode>(data->GetSwatchColorMode()));
}

NxString* SetColorThemeToolPrefsCmd::CreateName() { return new NxString("Set Color Theme Tool Preferences"); }

void SetColorThemeToolPrefsCmd::SetUpTarget() {
  SetTarget(kSessionTarget);
  SetUndoability(kRegularUndo);
}

DEFINE_IMPLEMENTATION(SetColorThemeToolPrefsCmd, kSetColorThemeToolPrefsCmdImpl)
