/*
 * Makes the panel's dialog at the first show, then hides and shows that same dialog until it is
 * closed. fPanel decides the path: while it is null ShowPanel builds a dialog, otherwise it only
 * reveals a hidden window. The position is worked out from the pick point in the app data and the
 * matrices of the front layout view. Hiding and closing both shut an open popup list first.
 */
#include "colortheme/ColorThemeToolPanelMgr.h"

#include "colortheme/ColorThemePanelGeometry.h"
#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "colortheme/IColorThemeAppData.h"
#include "host/sdk/IDialogMgr.h"
#include "host/sdk/WLocaleSetting.h"
#include "host/sdk/page/ILayoutUIUtils.h"
#include "host/sdk/widget/IDialog.h"
#include "host/sdk/widget/IWindow.h"
#include "plugin/ImplementationRegistration.h"
#include "plugin/PlugInIDs.h"

namespace {

InterfacePtr<IWindow> QueryWindowOf(IDialog* dialog) {
  return InterfacePtr<IWindow>(dialog, kWindowInterfaceID);
}

}  // namespace

bool ColorThemeToolPanelMgr::CreatePanel() {
  InterfacePtr<IDialogMgr> dialogs(this, kDialogMgrInterfaceID);
  if (!dialogs) return false;
  const RsrcSpec spec{WLocaleSetting::GetLocale(), kEyeDropperPluginID, kViewRsrcType, kColorThemeToolPanelRsrcID, 1};
  fPanel = dialogs->CreateNewDialog(spec, kWindowClassDialogKind, kColorThemeToolPanelWindowClass, nullptr, 0, 0);
  if (!fPanel) return false;
  fPanel->SetDefaultFocus(kInvalidWidgetID);
  fPanel->Open(nullptr, kTrue);
  fPanel->SetEndKeys(0);
  fPanel->SetPlacement(3);
  return true;
}

void ColorThemeToolPanelMgr::ShowPanel() {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  // With no active colours nothing is made or shown, but a panel that is already visible is not
  // hidden here either.
  if (!state || state->GetActiveColorCount() < 1) return;
  if (!fPanel) {
    // CreatePanel also opens the dialog, so this path needs no SetVisible and goes straight on to
    // placing and raising.
    if (!CreatePanel()) return;
    InterfacePtr<IWindow> window = QueryWindowOf(fPanel);
    if (window && state->GetToolMode() == kColorThemeModeApply) PlacePanel(window.get());
    BringPanelToFront();
    return;
  }
  InterfacePtr<IWindow> window = QueryWindowOf(fPanel);
  // A panel that is already visible is left alone: it is neither moved nor raised.
  if (!window || window->GetVisible() != IWindow::kHidden) return;
  window->SetVisible(IWindow::kShown, kTrue);
  InterfacePtr<IControlView> panel(fPanel->QueryDialogPanel());
  InterfacePtr<IDialogController> controller(panel, kDialogControllerInterfaceID);
  // Only a reused dialog is reset, as it may still show what it held before it was hidden.
  if (controller) controller->ResetDialog();
  if (state->GetToolMode() == kColorThemeModeApply) PlacePanel(window.get());
  BringPanelToFront();
}

void ColorThemeToolPanelMgr::PlacePanel(IWindow* window) {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  InterfacePtr<ILayoutUIUtils> layout = ColorThemePanelSupport::QueryUtils<ILayoutUIUtils>(kLayoutUIUtilsInterfaceID);
  InterfacePtr<IControlView> view(layout ? layout->QueryFrontView() : nullptr);
  if (!state || !view) return;  // no front layout view: the panel stays where it is
  const NxPoint pick = state->GetPickPoint();
  const NxMatrix toWindow = view->GetPasteboardToWindowMatrix();
  const NxMatrix toGlobal = view->GetWindowToGlobalMatrix();
  // The pick point goes from pasteboard to window and then to global coordinates; the two steps
  // cannot be swapped. The result only serves to find the screen, since the geometry code gets the
  // pick and both matrices itself.
  const NxPoint g0 = toGlobal.Transform(toWindow.Transform(pick));
  tagRECT screen{0, 0, 0, 0};
  InterfacePtr<IScreenBounds> screens(ColorThemeToolUtils::QueryApplication(), kScreenBoundsInterfaceID);
  if (screens) screen = screens->GetScreenContaining(static_cast<int32>(g0.x), static_cast<int32>(g0.y));
  const tagRECT frame = window->GetFrameBBox();
  const ColorThemePanelGeometry::PanelPosition at = ColorThemePanelGeometry::PlacePanel(
      pick, toWindow, toGlobal, screen, frame.right - frame.left, frame.bottom - frame.top);
  window->SetPosition(at.left, at.top, kTrue);
}

void ColorThemeToolPanelMgr::ClosePanel() {
  if (!fPanel) return;
  // Kept in a local because the dialog makes the manager forget it when it closes, which sets
  // fPanel to null during the Close call.
  IDialog* panel = fPanel;
  {
    // The inner scope lets go of the panel's view before the dialog is closed, so no reference to
    // it is held across Close.
    InterfacePtr<IControlView> root(panel->QueryDialogPanel());
    ColorThemePanelSupport::ClosePopupOfPanel(root.get());
  }
  panel->Close(kFalse);
  fPanel = nullptr;
}

void ColorThemeToolPanelMgr::HidePanel() {
  if (!fPanel) return;
  InterfacePtr<IWindow> window = QueryWindowOf(fPanel);
  if (!window) return;
  InterfacePtr<IControlView> root(fPanel->QueryDialogPanel());
  ColorThemePanelSupport::ClosePopupOfPanel(root.get());
  window->SetVisible(IWindow::kHidden, kTrue);
}

bool16 ColorThemeToolPanelMgr::IsPanelVisible() {
  if (!fPanel) return kFalse;
  InterfacePtr<IWindow> window = QueryWindowOf(fPanel);
  // A dialog that has no window counts as not visible.
  return window && window->GetVisible() != IWindow::kHidden ? kTrue : kFalse;
}

void ColorThemeToolPanelMgr::BringPanelToFront() {
  if (!fPanel) return;
  InterfacePtr<IWindow> window = QueryWindowOf(fPanel);
  if (window) window->BringToFront();
}

DEFINE_IMPLEMENTATION(ColorThemeToolPanelMgr, kColorThemeToolPanelMgrImpl)
