// The host's dialogs: Dialog (IDialog on the dialog's boss, which is also its
// window), the dialog window of modal dialogs, the end-dialog command that
// confirming fires, and the registry that owns every dialog from
// CreateNewDialog until it is closed (the boss goes after the user action
// that closed it, so that code running in it may finish). Main thread only.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/Command.h"
#include "host/sdk/runtime/WidgetHooks.h"
#include "host/sdk/widget/IDialog.h"
#include "host/sdk/widget/IWindow.h"

class Dialog final : public CNxUnknown<IDialog> {
 public:
  using CNxUnknown::CNxUnknown;
  ~Dialog() override;

  void SetDefaultFocus(const WidgetID& id) override { fFocus = id; }
  void Open(IWindow* owner = nullptr, bool16 activate = kTrue) override;
  void SetEndKeys(uint32 keys) override { fEndKeys = keys; }
  void SetPlacement(int32 placement) override { fPlacement = placement; }
  void Close(bool16 cancelled = kFalse) override;
  bool16 IsOpen() const override { return fOpen ? kTrue : kFalse; }
  IControlView* QueryDialogPanel() const override;

  // Host side.
  void SetPanel(IControlView* panel);
  // Validates and applies the fields for the widget (OK), then closes; a
  // field that does not validate keeps the dialog open.
  void Confirm(const WidgetID& widget);
  int32 GetPlacement() const { return fPlacement; }
  WidgetID GetDefaultFocus() const { return fFocus; }

 private:
  IControlView* fPanel = nullptr;  // one reference
  WidgetID fFocus;
  uint32 fEndKeys = 0;
  int32 fPlacement = 0;
  bool fOpen = false;
};

// The host's plain controller and observer, for dialogs without code of their own.
class HostDialogController final : public CDialogController {
 public:
  using CDialogController::CDialogController;
};
class HostDialogObserver final : public CDialogObserver {
 public:
  using CDialogObserver::CDialogObserver;
};

// The window of a modal dialog (kDialogWindowClass).
class DialogWindow final : public KwModelessDialogWindow {
 public:
  using KwModelessDialogWindow::KwModelessDialogWindow;
};

class EndDialogCmdData final : public CNxUnknown<IEndDialogCmdData> {
 public:
  using CNxUnknown::CNxUnknown;
  void Set(IDialog* dialog, const WidgetID& widget) override {
    fDialog = dialog;
    fWidget = widget;
  }
  IDialog* GetDialog() const { return fDialog; }
  WidgetID GetWidget() const { return fWidget; }

 private:
  IDialog* fDialog = nullptr;  // the dialog manager keeps it
  WidgetID fWidget;
};

class EndDialogCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override;
  NxString* CreateName() override { return new NxString("End Dialog"); }
};

class DialogRegistry {
 public:
  // IDialogMgr::CreateNewDialog.
  static IDialog* Make(const RsrcSpec& spec, int32 kind, const ClassID& windowClass, IWindow* owner, int32 placement,
                       uint32 flags);
  // Open dialogs, oldest first (not AddRef'd).
  static std::vector<IDialog*> OpenDialogs();
  // Objects to release once the current user action is over.
  static void ReleaseLater(INxUnknown* object);
  static void ReleaseClosed();
  // Closes every open dialog and releases them all (host shut-down).
  static void CloseAll();
};
