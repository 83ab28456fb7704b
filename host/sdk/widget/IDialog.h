// Dialogs. The dialog manager (IDialogMgr, 284) makes a dialog from a 'VIEW'
// layout; the dialog's boss carries IDialog and IWindow, its panel (the
// layout's root widget) the controller and observer the layout names. Opening
// calls InitializeDialogFields and AutoAttach; the OK button fires the
// end-dialog command, whose Do calls ApplyDialogFields and closes; Cancel
// calls UserCancelled and closes; closing calls ClosingDialog and AutoDetach.
// The host owns every dialog until it is closed. Main thread only.
#pragma once

#include "host/sdk/CObserver.h"
#include "host/sdk/HostSdkApi.h"
#include "host/sdk/widget/RsrcSpec.h"
#include "host/sdk/widget/IPanelControlData.h"
#include "host/sdk/widget/IWidgetData.h"

class IActiveContext;
class IWindow;


// Widget ids of the dialog buttons a layout may hold.
constexpr WidgetID kOKButtonWidgetID{1};
constexpr WidgetID kCancelButtonWidgetID{2};

class IDialog : public INxUnknown {
 public:
  // The widget that has the keyboard when the dialog opens.
  virtual void SetDefaultFocus(const WidgetID& id) = 0;
  // Shows the dialog (owner may be nil): fields initialised, observers attached.
  virtual void Open(IWindow* owner = nullptr, bool16 activate = kTrue) = 0;
  virtual void SetEndKeys(uint32 keys) = 0;
  virtual void SetPlacement(int32 placement) = 0;
  // Closing: ClosingDialog, AutoDetach, the window closed; the dialog is gone
  // after the current event.
  virtual void Close(bool16 cancelled = kFalse) = 0;
  virtual bool16 IsOpen() const = 0;
  // The root widget (the panel with the controller), AddRef'd.
  virtual IControlView* QueryDialogPanel() const = 0;
};

// kDialogControllerInterfaceID, on a dialog's panel.
class IDialogController : public INxUnknown {
 public:
  virtual void InitializeDialogFields(IActiveContext* context) = 0;
  virtual WidgetID ValidateDialogFields(IActiveContext* context) = 0;
  virtual void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) = 0;
  virtual void ResetDialogFields(IActiveContext* context) = 0;
  virtual void UserCancelled(IActiveContext* context) = 0;
  virtual void ClosingDialog(IActiveContext* context) = 0;
  // Fields as on opening (ResetDialogFields).
  virtual void ResetDialog() = 0;
};

class HOST_SDK_API CDialogController : public CNxUnknown<IDialogController> {
 public:
  explicit CDialogController(INxUnknown* boss) : CNxUnknown<IDialogController>(boss) {}

  void InitializeDialogFields(IActiveContext*) override {}
  // kInvalidWidgetID: every field is fine.
  WidgetID ValidateDialogFields(IActiveContext*) override { return kInvalidWidgetID; }
  void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
  // InitializeDialogFields again.
  void ResetDialogFields(IActiveContext* context) override { InitializeDialogFields(context); }
  void UserCancelled(IActiveContext*) override {}
  void ClosingDialog(IActiveContext*) override {}
  void ResetDialog() override { ResetDialogFields(nullptr); }

  // The check box's state (panel nil: the dialog's panel, searched to depth 9999).
  void SetTriStateControlData(const WidgetID& id, bool16 selected, IPanelControlData* panel = nullptr,
                              bool16 invalidate = kTrue, bool16 notifyOfChange = kFalse);
  bool16 GetTriStateControlData(const WidgetID& id, IPanelControlData* panel = nullptr) const;
  void SetTextControlData(const WidgetID& id, const NxString& text, IPanelControlData* panel = nullptr);
  NxString GetTextControlData(const WidgetID& id, IPanelControlData* panel = nullptr) const;

 protected:
  // The dialog's panel (this boss's IPanelControlData); not AddRef'd.
  IPanelControlData* GetPanel() const;
  IControlView* FindWidget(const WidgetID& id, IPanelControlData* panel) const;
};

// An observer on a dialog's panel, with attachment to its widgets.
class HOST_SDK_API AbstractDialogObserver : public CObserver {
 public:
  explicit AbstractDialogObserver(INxUnknown* boss, const NxIID& attachIID = kObserverInterfaceID)
      : CObserver(boss, attachIID) {}
  // Attaches to (detaches from) the subject of the widget found in the panel.
  void AttachToWidget(const WidgetID& id, const NxIID& protocol, IPanelControlData* panel);
  void DetachFromWidget(const WidgetID& id, const NxIID& protocol, IPanelControlData* panel);
};

// The host's dialog observer: attaches to OK and Cancel; OK fires the
// end-dialog command, Cancel cancels. A subclass that overrides Update calls
// the base's for those two.
class HOST_SDK_API CDialogObserver : public AbstractDialogObserver {
 public:
  using AbstractDialogObserver::AbstractDialogObserver;
  void AutoAttach() override;
  void AutoDetach() override;
  void Update(const ClassID& theChange, ISubject* theSubject, const NxIID& protocol, void* changedBy) override;

  // The dialog this panel belongs to; not AddRef'd.
  IDialog* GetDialog() const;
  void CloseDialog(bool16 cancelled = kFalse);
  // Processes the end-dialog command for the widget (OK); its Do validates,
  // applies the fields and closes the dialog.
  virtual void FireOffEndDialogCmd(const WidgetID& widgetID = kOKButtonWidgetID);
};

// Dialog kinds of IDialogMgr::CreateNewDialog.
constexpr int32 kModalDialogKind = 1;
constexpr int32 kWindowClassDialogKind = 2;
