// AttrGroupDialogController (on the eyedropper options dialog's boss, beside
// the ten working filters): opening copies the session filters into the
// working ones, confirming writes them back with one preferences command per
// filter, cancelling leaves the session alone. It also holds the busy guard
// that the dialog's two check-box observers share, so that a row refreshed by
// one observer is not taken for a click by the other. Main thread only.
#pragma once

#include "eyedropper/IEyeAttrFilter.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/widget/IDialog.h"

class ITreeViewNodeUpdate;

class AttrGroupDialogController : public CDialogController {
 public:
  explicit AttrGroupDialogController(INxUnknown* boss) : CDialogController(boss) {}
  ~AttrGroupDialogController() override = default;

  void InitializeDialogFields(IActiveContext* context) override;
  void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;
  void ResetDialogFields(IActiveContext* context) override;
  void UserCancelled(IActiveContext* context) override;

  // The working filter of a category (0 to 8); nil outside or when the boss lacks it.
  InterfacePtr<IEyeAttrFilter> QueryWorkingFilter(int32 category) const;

  // Held while an observer changes filters and refreshes rows.
  class BusyGuard {
   public:
    explicit BusyGuard(AttrGroupDialogController& c) : fController(c) { fController.fBusy = true; }
    ~BusyGuard() { fController.fBusy = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

   private:
    AttrGroupDialogController& fController;
  };
  bool IsBusy() const { return fBusy; }

 private:
  // The tree's node update, found in the dialog's panel; nil without one.
  InterfacePtr<ITreeViewNodeUpdate> QueryTree() const;

  bool fBusy = false;
};
