// The application's IDialogMgr (kDialogMgrImpl): for now only the
// alert-suppression answer, which tests set. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IDialogMgr.h"

class DialogMgr : public CNxUnknown<IDialogMgr> {
 public:
  explicit DialogMgr(INxUnknown* boss) : CNxUnknown<IDialogMgr>(boss) {}

  bool16 IsAlertSuppressed() const override { return fAlertSuppressed ? kTrue : kFalse; }

  // Host side.
  void SetAlertSuppressed(bool suppressed) { fAlertSuppressed = suppressed; }

 private:
  bool fAlertSuppressed = false;
};
