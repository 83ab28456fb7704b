// The application's IDialogMgr (kDialogMgrImpl): the alert-suppression
// answer, which tests set, and dialogs from layouts, made by the widget area
// (host/app/ui), which installs its maker at start-up; without one no dialog
// can be made. Main thread only.
#pragma once

#include <functional>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IDialogMgr.h"

class DialogMgr : public CNxUnknown<IDialogMgr> {
 public:
  using Maker = std::function<IDialog*(const RsrcSpec& spec, int32 kind, const ClassID& windowClass, IWindow* owner,
                                       int32 placement, uint32 flags)>;

  explicit DialogMgr(INxUnknown* boss) : CNxUnknown<IDialogMgr>(boss) {}

  bool16 IsAlertSuppressed() const override { return fAlertSuppressed ? kTrue : kFalse; }
  IDialog* CreateNewDialog(const RsrcSpec& spec, int32 kind, const ClassID& windowClass, IWindow* owner,
                           int32 placement, uint32 flags) override {
    return fMaker ? fMaker(spec, kind, windowClass, owner, placement, flags) : nullptr;
  }

  // Host side.
  void SetAlertSuppressed(bool suppressed) { fAlertSuppressed = suppressed; }
  void SetMaker(Maker maker) { fMaker = std::move(maker); }

 private:
  bool fAlertSuppressed = false;
  Maker fMaker;
};
