// IColorThemeToolPanelMgr (on the application): the colour theme tool's
// floating panel. The tool, its key watcher and its observer call it; while
// the application carries no implementation those calls are skipped.
// Main thread only.
#pragma once

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "host/sdk/IApplication.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/InterfacePtr.h"

class IColorThemeToolPanelMgr : public INxUnknown {
 public:
  // Makes the panel when there is none, shows it again when hidden, raises it.
  virtual void ShowPanel() = 0;
  // Closes the panel's popup and dialog and forgets the panel.
  virtual void ClosePanel() = 0;
  // Forgets the panel without touching it (its dialog is closing).
  virtual void ForgetPanel() = 0;
  virtual void HidePanel() = 0;
  virtual bool16 IsPanelVisible() = 0;
  virtual void BringPanelToFront() = 0;
};

// The application's panel manager, or nil while it has none.
inline InterfacePtr<IColorThemeToolPanelMgr> QueryColorThemeToolPanelMgr() {
  return InterfacePtr<IColorThemeToolPanelMgr>(ColorThemeToolUtils::QueryApplication(),
                                               kColorThemeToolPanelMgrInterfaceID);
}
