/*
 * Climbs from session to application to dialog manager, where one check on the manager also covers
 * a missing session or application, then describes the layout and opens it.
 */
#include "plugin/ToolOptionsDialog.h"

#include "host/sdk/IApplication.h"
#include "host/sdk/IDialogMgr.h"
#include "host/sdk/ISession.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/WLocaleSetting.h"
#include "plugin/PlugInIDs.h"

void OpenToolOptionsDialog(uint32 layoutID) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
  InterfacePtr<IDialogMgr> dialogs(application, kDialogMgrInterfaceID);
  if (!dialogs) return;
  // Uses the constant plug-in id, not the one the host passes to SetPluginID.
  const RsrcSpec spec{WLocaleSetting::GetLocale(), kEyeDropperPluginID, kViewRsrcType, layoutID, 1};
  // Owned by the manager; nil when the layout is not there, and then nothing opens.
  IDialog* dialog = dialogs->CreateNewDialog(spec, kModalDialogKind);
  if (dialog) dialog->Open(nullptr, kTrue);
}
