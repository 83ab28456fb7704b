// IDialogMgr (284): the application's dialog manager, on the application boss:
// the alert-suppression answer and dialogs made from layouts.
// Main thread.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/widget/IDialog.h"

constexpr NxIID kDialogMgrInterfaceID{284};

class IDialogMgr : public INxUnknown {
 public:
  // kTrue while the host wants no alerts shown (for instance while it runs
  // without a user); callers then leave their alerts out.
  virtual bool16 IsAlertSuppressed() const = 0;
  // A dialog from the 'VIEW' layout: kModalDialogKind in the host's dialog
  // window, kWindowClassDialogKind in a window of windowClass. Owned by the
  // manager (not AddRef'd) until it is closed; nil when the layout or the
  // window class is missing.
  virtual IDialog* CreateNewDialog(const RsrcSpec& spec, int32 kind, const ClassID& windowClass = kInvalidClass,
                                   IWindow* owner = nullptr, int32 placement = 0, uint32 flags = 0) = 0;
};
