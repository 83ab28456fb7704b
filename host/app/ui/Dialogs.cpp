/*
 * Takes a dialog from creation to release. DialogRegistry::Make builds the boss with its window
 * and panel and keeps one reference in a list; Open prepares the contents and shows the window;
 * Confirm validates, applies and then closes. Close hands the list's reference over to a second
 * list, which is emptied by a later ReleaseClosed, since the boss must outlive the call running
 * inside it.
 */
#include "host/app/ui/Dialogs.h"

#include <algorithm>

#include "host/app/ui/TreeView.h"
#include "host/app/ui/WidgetLayout.h"
#include "host/app/ui/WidgetObjects.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"

namespace {
std::vector<INxUnknown*>& Dialogs() {  // one reference each
  static std::vector<INxUnknown*> dialogs;
  return dialogs;
}
std::vector<INxUnknown*>& Closed() {
  static std::vector<INxUnknown*> closed;
  return closed;
}

InterfacePtr<IDialogController> ControllerOf(IControlView* panel) {
  return InterfacePtr<IDialogController>(panel, kDialogControllerInterfaceID);
}
}  // namespace

Dialog::~Dialog() {
  // Other references may keep the panel alive, so its link back to this boss is cut first.
  if (fPanel) {
    WidgetParentWidget::SetOwner(fPanel, nullptr);
    fPanel->Release();
  }
}

void Dialog::SetPanel(IControlView* panel) {
  // The new panel is referenced before the old one is released, so setting the same panel again
  // cannot drop its last reference.
  if (panel) panel->AddRef();
  if (fPanel) fPanel->Release();
  fPanel = panel;
  if (fPanel) WidgetParentWidget::SetOwner(fPanel, fBoss);
}

IControlView* Dialog::QueryDialogPanel() const {
  if (fPanel) fPanel->AddRef();
  return fPanel;
}

void Dialog::Open(IWindow*, bool16 activate) {
  if (fOpen || !fPanel) return;
  fOpen = true;
  // Fields and trees are filled before the observers are attached, and the window is shown last,
  // with its contents ready.
  if (auto controller = ControllerOf(fPanel)) controller->InitializeDialogFields(nullptr);
  TreeViews::RebuildAll(fPanel);
  WidgetLayouts::AttachObservers(fPanel);
  InterfacePtr<IWindow> window(fBoss, kWindowInterfaceID);
  if (window) window->SetVisible(IWindow::kShown, activate);
}

void Dialog::Close(bool16) {
  if (fOpen) {
    // Cleared first, so a Close called again from the controller skips these steps. A dialog that
    // was never opened skips them too, but still gives up its window and its place in the list.
    fOpen = false;
    if (auto controller = ControllerOf(fPanel)) controller->ClosingDialog(nullptr);
    WidgetLayouts::DetachObservers(fPanel);
  }
  InterfacePtr<IWindow> window(fBoss, kWindowInterfaceID);
  if (window) window->CloseWindow();
  auto& dialogs = Dialogs();
  const auto it = std::find(dialogs.begin(), dialogs.end(), fBoss);
  if (it == dialogs.end()) return;
  dialogs.erase(it);
  DialogRegistry::ReleaseLater(fBoss);  // this runs inside the dialog
}

void Dialog::Confirm(const WidgetID& widget) {
  auto controller = ControllerOf(fPanel);
  if (controller) {
    // A valid ID names a field that failed, so nothing is applied and the dialog stays open.
    if (controller->ValidateDialogFields(nullptr).IsValid()) return;
    controller->ApplyDialogFields(nullptr, widget);
  }
  Close(kFalse);
}

void EndDialogCmd::Do() {
  InterfacePtr<IEndDialogCmdData> data(fBoss, kEndDialogCmdDataInterfaceID);
  auto* end = static_cast<EndDialogCmdData*>(data.get());
  if (end && end->GetDialog()) static_cast<Dialog*>(end->GetDialog())->Confirm(end->GetWidget());
}

IDialog* DialogRegistry::Make(const RsrcSpec& spec, int32 kind, const ClassID& windowClass, IWindow*, int32 placement,
                              uint32 flags) {
  ReleaseClosed();
  const WidgetLayout* layout = spec.type == kViewRsrcType ? WidgetLayouts::Find(spec.plugin, spec.id) : nullptr;
  if (!layout) return nullptr;
  // Stays invalid for any other kind, which makes the call return nil.
  ClassID cls;
  if (kind == kModalDialogKind) cls = layout->window.IsValid() ? layout->window : kDialogWindowClass;
  else if (kind == kWindowClassDialogKind) cls = windowClass;
  if (!cls.IsValid()) return nullptr;
  InterfacePtr<IDialog> dialog(static_cast<IDialog*>(::CreateObject(cls, kDialogInterfaceID)));
  InterfacePtr<IWindow> window(dialog, kWindowInterfaceID);
  InterfacePtr<IControlView> panel(WidgetLayouts::Build(*layout, nullptr, spec.plugin));
  if (!dialog || !window || !panel) return nullptr;
  auto* host = static_cast<Dialog*>(dialog.get());
  host->SetPanel(panel.get());
  host->SetPlacement(placement);
  window->InitWindow(flags);
  const NxRect frame = panel->GetFrame();
  window->Resize(static_cast<int32>(frame.Width()), static_cast<int32>(frame.Height()));
  // This reference keeps the dialog alive; the returned pointer carries none of its own.
  Dialogs().push_back(dialog->QueryInterface(kNxUnknownInterfaceID));  // the boss
  return host;
}

std::vector<IDialog*> DialogRegistry::OpenDialogs() {
  std::vector<IDialog*> open;
  for (INxUnknown* boss : Dialogs()) {
    InterfacePtr<IDialog> dialog(boss, kDialogInterfaceID);
    if (dialog && dialog->IsOpen()) open.push_back(dialog.get());
  }
  return open;
}

void DialogRegistry::ReleaseLater(INxUnknown* object) { Closed().push_back(object); }

void DialogRegistry::ReleaseClosed() {
  // Releasing an object may queue further ones. Swapping keeps the vector being walked unchanged,
  // and the loop repeats until nothing new was added.
  while (!Closed().empty()) {
    std::vector<INxUnknown*> closed;
    closed.swap(Closed());
    for (INxUnknown* object : closed) object->Release();
  }
}

void DialogRegistry::CloseAll() {
  // Close erases the dialog from the list, so the front is taken anew each time instead of
  // iterating.
  while (!Dialogs().empty()) {
    InterfacePtr<IDialog> dialog(Dialogs().front(), kDialogInterfaceID);
    dialog->Close(kTrue);
  }
  ReleaseClosed();
}
