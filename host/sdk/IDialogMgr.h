// IDialogMgr (284): the application's dialog manager, on the application boss.
// Main thread.
#pragma once

#include "host/sdk/INxUnknown.h"

constexpr NxIID kDialogMgrInterfaceID{284};

class IDialogMgr : public INxUnknown {
 public:
  // kTrue while the host wants no alerts shown (for instance while it runs
  // without a user); callers then leave their alerts out.
  virtual bool16 IsAlertSuppressed() const = 0;
};
