/*
 * Runs a popup from its button: the panel built on opening is held by one reference in fPanel,
 * which doubles as the open flag. Closing takes down what opening set up: the observers, the owner
 * links on panel and window, and the open popup window in ToolState. A panel finds its button
 * again through the window's owner link.
 */
#include "host/app/ui/Popups.h"

#include "host/app/ui/Dialogs.h"
#include "host/app/ui/TreeView.h"
#include "host/app/ui/WidgetLayout.h"
#include "host/app/ui/WidgetObjects.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/runtime/ToolState.h"
#include "host/sdk/widget/IWindow.h"

PopupButton::~PopupButton() {
  if (fPanel) fPanel->Release();
}

void PopupButton::OpenPopup() {
  if (fPanel) return;
  const WidgetLayout* layout = WidgetLayouts::Find(fPlugin, fRsrcID);
  InterfacePtr<IControlView> panel(layout ? WidgetLayouts::Build(*layout, nullptr, fPlugin) : nullptr);
  InterfacePtr<IWindow> window(panel, kWindowInterfaceID);
  InterfacePtr<IControlView> button(fBoss, kControlViewInterfaceID);
  if (!panel || !window || !button) return;
  WidgetParentWidget::SetOwner(panel.get(), fBoss);
  static_cast<KwWindow*>(window.get())->SetOwnerWidget(button.get());
  InterfacePtr<IPopupPanelWidgetAttributes> attributes(panel, kPopupPanelWidgetAttributesInterfaceID);
  if (attributes) attributes->SizePopupPanel(panel.get());
  window->InitWindow(0);
  const NxRect f = panel->GetFrame();
  window->Resize(static_cast<int32>(f.Width()), static_cast<int32>(f.Height()));
  // The early returns above leave fPanel null, so a failed opening still counts as closed. From
  // here the member owns the panel and the local pointer is empty.
  fPanel = panel.forget();
  TreeViews::RebuildAll(fPanel);
  WidgetLayouts::AttachObservers(fPanel);
  window->SetVisible(IWindow::kShown, kTrue);
  ToolState::SetOpenPopupWindow(window.get());
  if (attributes) attributes->PopupPanelShown();
}

void PopupButton::ClosePopup(int32, int32) {
  if (!fPanel) return;
  IControlView* panel = fPanel;
  // Cleared before anything else runs, so a second close arriving from an observer or the window
  // returns at once instead of releasing the panel twice.
  fPanel = nullptr;
  WidgetLayouts::DetachObservers(panel);
  InterfacePtr<IWindow> window(panel, kWindowInterfaceID);
  // Another popup may have taken the slot since; its entry then stays.
  if (window && ToolState::GetOpenPopupWindow() == window.get()) ToolState::SetOpenPopupWindow(nullptr);
  if (window) {
    window->CloseWindow();
    static_cast<KwWindow*>(window.get())->SetOwnerWidget(nullptr);
  }
  WidgetParentWidget::SetOwner(panel, nullptr);
  DialogRegistry::ReleaseLater(panel);  // the close may come from inside the panel
}

IControlView* PopupButton::QueryPopupPanel() const {
  if (fPanel) fPanel->AddRef();
  return fPanel;
}

IControlView* PopupPanel::QueryPopupButton() const {
  InterfacePtr<IWindow> window(fBoss, kWindowInterfaceID);
  return window ? window->QueryOwnerWidget() : nullptr;
}
